#include "runtime/library/Library.h"

#include <filesystem>

namespace rt {

void Library::defineArt(const std::string& symbol, Art art) { art_[symbol] = std::move(art); }

void Library::linkClass(const std::string& symbol, ClassFactory factory) { classes_[symbol] = std::move(factory); }

std::shared_ptr<Clip> Library::tryCreate(const std::string& symbol) const {
    auto art = art_.find(symbol);
    if (art == art_.end()) return nullptr;
    auto cls = classes_.find(symbol);
    std::shared_ptr<Clip> object = cls != classes_.end() ? cls->second() : std::make_shared<Clip>();
    art->second(*object);
    return object;
}

std::shared_ptr<Clip> Library::create(const std::string& symbol) const {
    auto object = tryCreate(symbol);
    if (!object) throw SymbolNotFound(symbol);
    return object;
}

void Library::build(const std::string& symbol, Clip& into) const {
    auto art = art_.find(symbol);
    if (art == art_.end()) throw SymbolNotFound(symbol);
    art->second(into);
}

std::vector<std::string> Library::symbols() const {
    std::vector<std::string> out;
    for (const auto& [name, art] : art_) out.push_back(name);
    return out;
}

std::vector<std::string> Library::linkedSymbols() const {
    std::vector<std::string> out;
    for (const auto& [name, factory] : classes_) out.push_back(name);
    return out;
}

const std::string* Library::soundPath(const std::string& name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : &it->second;
}

int Library::addSoundFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    int added = 0;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        auto ext = entry.path().extension().string();
        if (ext != ".ogg" && ext != ".wav") continue;
        addSound(entry.path().stem().string(), entry.path().string());
        ++added;
    }
    return added;
}

}  // namespace rt
