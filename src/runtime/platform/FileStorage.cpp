#include "runtime/platform/FileStorage.h"

#include "runtime/platform/DurableFiles.h"
#include "runtime/platform/SafeFileName.h"

namespace rt {

std::filesystem::path FileStorage::fileFor(const std::string& name) const {
    return dir_ / (safeFileName(name) + ".json");
}

std::unique_ptr<KeyValueStore> FileStorage::open(const std::string& name) {
    auto file = fileFor(name);
    // A run killed while writing this store left its temporary file behind.
    std::string stem = file.filename().string();
    durable::sweepStaleTemps(dir_, [&stem](const std::string& n) { return durable::isTempName(n, stem); });
    return std::make_unique<FileStore>(file);
}

FileStore::FileStore(std::filesystem::path file) : file_(std::move(file)) {
    std::string text;
    switch (durable::readWhole(file_, text)) {
        case durable::ReadResult::Missing: return;
        case durable::ReadResult::Failed:
            // A folder in its place, no permission, a failing device: as good as damaged.
            damaged_ = dirty_ = true;
            return;
        case durable::ReadResult::Read: break;
    }
    auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_object()) {
        data_ = std::move(parsed);
    } else {
        // Start afresh; the next flush keeps the damaged bytes aside and writes anew.
        damaged_ = dirty_ = true;
        // An empty file holds nothing worth keeping.
        if (text.empty()) damaged_ = false;
    }
}

std::optional<nlohmann::json> FileStore::get(const std::string& key) const {
    auto it = data_.find(key);
    if (it == data_.end()) return std::nullopt;
    return *it;
}

void FileStore::set(const std::string& key, nlohmann::json value) {
    auto it = data_.find(key);
    if (it != data_.end() && *it == value) return;
    data_[key] = std::move(value);
    dirty_ = true;
}

bool FileStore::flush() {
    if (!dirty_) return true;
    // What cannot be read is never written over: it moves aside first, or stays and
    // the store is not written at all (a folder where the file belongs, say).
    if (damaged_) {
        if (!durable::setAside(file_)) return false;
        damaged_ = false;
    }
    if (!durable::replaceFile(file_, data_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n"))
        return false;
    dirty_ = false;
    return true;
}

}  // namespace rt
