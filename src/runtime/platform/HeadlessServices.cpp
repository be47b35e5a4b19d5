#include <map>
#include <set>

#include "runtime/core/Trace.h"
#include "runtime/platform/Services.h"

namespace rt {

namespace {

class SilentSound : public SoundService {
public:
    int play(const std::string& name, const std::string&, int repeats, double volume, const std::string&) override {
        int id = next_++;
        names_[id] = name;
        live_.insert(id);
        trace("sound", {{"name", name}, {"repeats", repeats}, {"volume", volume}});
        return id;
    }
    void stop(int channel) override {
        auto it = names_.find(channel);
        if (it == names_.end()) return;
        live_.erase(channel);
        trace("soundStop", {{"name", it->second}});
    }
    void stopAll() override {
        live_.clear();
        trace("soundStop");
    }
    void setChannelVolume(int, double) override {}
    void busVolume(const std::string& bus, double volume) override {
        trace("volume", {{"player", bus}, {"value", volume}});
    }
    bool playing(int channel) const override { return live_.count(channel) != 0; }

private:
    int next_ = 1;
    std::map<int, std::string> names_;
    std::set<int> live_;
};

class MemoryStore : public KeyValueStore {
public:
    explicit MemoryStore(nlohmann::json& data) : data_(data) {}
    std::optional<nlohmann::json> get(const std::string& key) const override {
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
        trace("picture", {{"file", nameHint + "-" + std::to_string(++count_) + ".png"}});
        return true;
    }

private:
    int count_ = 0;
};

class RecordingUrls : public UrlOpener {
public:
    bool open(const std::string& address) override {
        trace("url", {{"address", address}});
        return true;
    }
};

class RecordingAnalytics : public Analytics {
public:
    void start(const std::string&) override {}
    void screenView(const std::string& name) override { trace("screenView", {{"name", name}}); }
    void event(const std::string& category, const std::string& action) override {
        trace("event", {{"category", category}, {"action", action}});
    }
};

class HeadlessApp : public Application {
public:
    explicit HeadlessApp(std::string id) : id_(std::move(id)) {}
    std::string id() const override { return id_; }
    void requestExit() override {
        exit_ = true;
        trace("exit");
    }
    bool exitRequested() const override { return exit_; }
    void clearExitRequest() override { exit_ = false; }

private:
    std::string id_;
    bool exit_ = false;
};

}  // namespace

Services Services::headless(const std::string& appId) {
    Services s;
    s.sound = std::make_unique<SilentSound>();
    s.storage = std::make_unique<MemoryStorage>();
    s.pictures = std::make_unique<CountingPictures>();
    s.urls = std::make_unique<RecordingUrls>();
    s.analytics = std::make_unique<RecordingAnalytics>();
    s.app = std::make_unique<HeadlessApp>(appId);
    return s;
}

}  // namespace rt
