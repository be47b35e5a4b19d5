#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "runtime/platform/Services.h"

namespace rt {

// Keeps each named store as one JSON file `<dir>/<name>.json`. The name is made safe
// first, so whatever the game calls a store, its file stays inside `dir`. Opening a
// store clears away the temporary files an earlier, killed run left while writing it.
class FileStorage : public StorageService {
public:
    explicit FileStorage(std::filesystem::path dir) : dir_(std::move(dir)) {}
    std::unique_ptr<KeyValueStore> open(const std::string& name) override;
    std::filesystem::path fileFor(const std::string& name) const;

private:
    std::filesystem::path dir_;
};

// One store file. A missing, cut-short or unreadable file reads as an empty store and is
// written whole at the next flush; what could not be understood is first kept aside as
// "<file>.damaged-N", never destroyed. Nothing is written while nothing changed, so a
// run that only reads leaves the file as it was. Opening it never throws.
class FileStore : public KeyValueStore {
public:
    explicit FileStore(std::filesystem::path file);
    std::optional<nlohmann::json> get(const std::string& key) const override;
    void set(const std::string& key, nlohmann::json value) override;
    bool flush() override;

private:
    std::filesystem::path file_;
    nlohmann::json data_ = nlohmann::json::object();
    bool dirty_ = false;
    bool damaged_ = false;  // the file holds bytes that could not be read as a store
};

}  // namespace rt
