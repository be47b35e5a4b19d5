#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/graphics/DrawingSession.h"

namespace rt {

class SymbolNotFound : public std::runtime_error {
public:
    explicit SymbolNotFound(const std::string& name)
        : std::runtime_error("no symbol named \"" + name + "\""), symbol(name) {}
    std::string symbol;
};

// Symbols by name. The artwork registers how a symbol looks (its content, frames
// and labels, filled into a clip); the game may link a symbol to a class of its own,
// so that creating the symbol builds an object of that class with the art inside.
class Library {
public:
    using Art = std::function<void(Clip&)>;
    using ClassFactory = std::function<std::shared_ptr<Clip>()>;

    void defineArt(const std::string& symbol, Art art);
    void linkClass(const std::string& symbol, ClassFactory factory);
    template <class T>
    void linkClass(const std::string& symbol) {
        linkClass(symbol, [] { return std::make_shared<T>(); });
    }

    bool has(const std::string& symbol) const { return art_.count(symbol) != 0; }
    // Throws SymbolNotFound when the symbol has no art.
    std::shared_ptr<Clip> create(const std::string& symbol) const;
    template <class T>
    std::shared_ptr<T> create(const std::string& symbol) const {
        return std::dynamic_pointer_cast<T>(create(symbol));
    }
    // nullptr when the symbol has no art.
    std::shared_ptr<Clip> tryCreate(const std::string& symbol) const;
    // Fills an object the game made itself (a screen built with arguments) with the
    // symbol's art. Throws SymbolNotFound.
    void build(const std::string& symbol, Clip& into) const;
    std::vector<std::string> symbols() const;
    // The symbols linked to a class, with or without art (a check of the artwork
    // looks for links that would quietly fall back to a plain clip).
    std::vector<std::string> linkedSymbols() const;

    // Sound assets by name: the path of each file.
    void addSound(const std::string& name, std::string path) { sounds_[name] = std::move(path); }
    bool hasSound(const std::string& name) const { return sounds_.count(name) != 0; }
    const std::string* soundPath(const std::string& name) const;
    // Every *.ogg or *.wav file of a folder, named after its file name without extension.
    int addSoundFolder(const std::string& folder);

private:
    std::map<std::string, Art> art_;
    std::map<std::string, ClassFactory> classes_;
    std::map<std::string, std::string> sounds_;
    // What each symbol's art drew at its first build, shown by every later instance.
    mutable std::map<std::string, SharedDrawings> drawings_;
};

}  // namespace rt
