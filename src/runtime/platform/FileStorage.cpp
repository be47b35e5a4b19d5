#include "runtime/platform/FileStorage.h"

#include <fstream>
#include <iterator>

#include "runtime/platform/DurableFiles.h"
#include "runtime/platform/SafeFileName.h"

namespace rt {

std::filesystem::path FileStorage::fileFor(const std::string& name) const {
    return dir_ / (safeFileName(name) + ".json");
}

std::unique_ptr<KeyValueStore> FileStorage::open(const std::string& name) {
    return std::make_unique<FileStore>(fileFor(name));
}

FileStore::FileStore(std::filesystem::path file) : file_(std::move(file)) {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_object()) {
        data_ = std::move(parsed);
    } else {
        // Unreadable: start afresh and replace the damaged file at the next flush.
        dirty_ = true;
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
    if (!durable::replaceFile(file_, data_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n"))
        return false;
    dirty_ = false;
    return true;
}

}  // namespace rt
