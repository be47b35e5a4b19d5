#include "runtime/library/Library.h"

#include <filesystem>

namespace rt {

void Library::defineArt(const std::string& symbol, Art art) {
    art_[symbol] = std::move(art);
    drawings_.erase(symbol);
}

void Library::linkClass(const std::string& symbol, ClassFactory factory) { classes_[symbol] = std::move(factory); }

std::shared_ptr<Clip> Library::tryCreate(const std::string& symbol) const {
    auto art = art_.find(symbol);
    if (art == art_.end()) return nullptr;
    auto cls = classes_.find(symbol);
    auto& shared = drawings_[symbol];
    for (;;) {
        std::shared_ptr<Clip> object;
        {
            // What a game class makes for itself is its own, not the symbol's art.
            DrawingSession own(nullptr);
            object = cls != classes_.end() ? cls->second() : std::make_shared<Clip>();
        }
        // Every instance still runs the art, for its own children, frames and actions;
        // only the drawings come from the first build.
        DrawingSession session(shared.shareable ? &shared : nullptr);
        art->second(*object);
        if (session.finish()) return object;
        // This instance came out drawn differently from the first: the art depends on
        // more than the symbol, so each instance is built on its own from now on.
    }
}

std::shared_ptr<Clip> Library::create(const std::string& symbol) const {
    auto object = tryCreate(symbol);
    if (!object) throw SymbolNotFound(symbol);
    return object;
}

void Library::build(const std::string& symbol, Clip& into) const {
    auto art = art_.find(symbol);
    if (art == art_.end()) throw SymbolNotFound(symbol);
    // An object the game made itself is built once, with its own drawings.
    DrawingSession own(nullptr);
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
