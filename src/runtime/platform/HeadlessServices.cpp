/*
 * Builds a Services set whose storage lives in memory and whose pictures and analytics leave
 * nothing but trace records. Services::headless() creates the parts and hands over ownership.
 * Stores opened under one name share the same JSON value, so what one sets the next one reads, for
 * as long as the storage service exists.
 */
#include <map>

#include "runtime/core/Trace.h"
#include "runtime/platform/BasicApplication.h"
#include "runtime/platform/RecordingUrlOpener.h"
#include "runtime/platform/Services.h"
#include "runtime/platform/SilentSound.h"

namespace rt {

namespace {

class MemoryStore : public KeyValueStore {
public:
    // Refers to a value owned by MemoryStorage, so a store must not outlive the service that
    // opened it.
    explicit MemoryStore(nlohmann::json& data) : data_(data) {}
    std::optional<nlohmann::json> get(const std::string& key) const override {
        // Indexing a const JSON object with an absent key is undefined behaviour, hence the test
        // first.
        if (!data_.contains(key)) return std::nullopt;
        return data_[key];
    }
    void set(const std::string& key, nlohmann::json value) override { data_[key] = std::move(value); }
    bool flush() override { return true; }

private:
    nlohmann::json& data_;
};

class MemoryStorage : public StorageService {
public:
    std::unique_ptr<KeyValueStore> open(const std::string& name) override {
        // A std::map keeps its elements in place as others are added, so references held by stores
        // opened earlier stay valid.
        auto& data = stores_[name];
        if (data.is_null()) data = nlohmann::json::object();
        return std::make_unique<MemoryStore>(data);
    }

private:
    std::map<std::string, nlohmann::json> stores_;
};

class CountingPictures : public PictureLibrary {
public:
    bool add(const BitmapData&, const std::string& nameHint) override {
        // One counter serves both methods and all hints: "cat" then "dog" gives "cat-1.png" and
        // "dog-2.png".
        trace("picture", {{"file", nameHint + "-" + std::to_string(++count_) + ".png"}});
        return true;
    }
    // Nobody looks at the pixels here, so they are never filled.
    bool addRecorded(std::shared_ptr<const RecordedPicture>, const std::string& nameHint) override {
        trace("picture", {{"file", nameHint + "-" + std::to_string(++count_) + ".png"}});
        return true;
    }

private:
    int count_ = 0;
};

class RecordingAnalytics : public Analytics {
public:
    void start(const std::string&) override {}
    void screenView(const std::string& name) override { trace("screenView", {{"name", name}}); }
    void event(const std::string& category, const std::string& action) override {
        trace("event", {{"category", category}, {"action", action}});
    }
};

}  // namespace

Services Services::headless(const std::string& appId) {
    Services s;
    s.sound = std::make_unique<SilentSound>();
    s.storage = std::make_unique<MemoryStorage>();
    s.pictures = std::make_unique<CountingPictures>();
    s.urls = std::make_unique<RecordingUrlOpener>();
    s.analytics = std::make_unique<RecordingAnalytics>();
    s.app = std::make_unique<BasicApplication>(appId);
    return s;
}

}  // namespace rt
