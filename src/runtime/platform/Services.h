#pragma once
#include <climits>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace rt {

class BitmapData;
class RecordedPicture;

// Plays sound assets (files named by the library). Each play gets a channel id.
class SoundService {
public:
    static constexpr int Endless = INT_MAX;
    virtual ~SoundService() = default;
    // Plays `name` (a library sound) `repeats` times in a row (Endless: until stopped)
    // at `volume` on the given bus. Returns a channel id, or -1 when it cannot play.
    virtual int play(const std::string& name, const std::string& path, int repeats, double volume,
                     const std::string& bus) = 0;
    virtual void stop(int channel) = 0;
    virtual void stopAll() = 0;
    virtual void setChannelVolume(int channel, double volume) = 0;
    // A bus's volume was set (reported for the record; channels are set one by one).
    virtual void busVolume(const std::string& bus, double volume) = 0;
    virtual bool playing(int channel) const = 0;
};

// A small named store of JSON values, kept in one file.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual std::optional<nlohmann::json> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, nlohmann::json value) = 0;
    // Writes the store to the device now; false when that failed.
    virtual bool flush() = 0;
};

class StorageService {
public:
    virtual ~StorageService() = default;
    virtual std::unique_ptr<KeyValueStore> open(const std::string& name) = 0;
};

// Pictures the player keeps, in the device's picture library.
class PictureLibrary {
public:
    virtual ~PictureLibrary() = default;
    // Takes a copy and stores it in the background. False when refused at once
    // (for instance, the folder cannot be written).
    virtual bool add(const BitmapData& picture, const std::string& nameHint) = 0;
    // The same for a picture taken but not yet turned into pixels: a library with a
    // worker of its own fills it there, off the frame. By default it is filled now.
    virtual bool addRecorded(std::shared_ptr<const RecordedPicture> picture, const std::string& nameHint);
    // Delivers what the background work finished (on the frame thread).
    virtual void poll() {}
    // Waits for every pending picture (at exit).
    virtual void drain() {}
};

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool open(const std::string& address) = 0;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void start(const std::string& trackingId) = 0;
    virtual void screenView(const std::string& name) = 0;
    virtual void event(const std::string& category, const std::string& action) = 0;
};

class Application {
public:
    virtual ~Application() = default;
    virtual std::string id() const = 0;
    virtual void requestExit() = 0;
    virtual bool exitRequested() const = 0;
    virtual void clearExitRequest() = 0;
};

// Where a run on a real device keeps its files; empty means the XDG default.
struct DesktopOptions {
    std::string appId = "org.example.app";
    std::string dataDir;      // the local store and the analytics log
    std::string picturesDir;  // the root of the picture library; pictures go to `picturesFolder` in it
    // The program's folder under the XDG data and state directories, and its album in
    // the pictures directory: the program names them.
    std::string dataFolder = "app";
    std::string picturesFolder = "App";
};

struct Services {
    std::unique_ptr<SoundService> sound;
    std::unique_ptr<StorageService> storage;
    std::unique_ptr<PictureLibrary> pictures;
    std::unique_ptr<UrlOpener> urls;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Application> app;

    // Everything silent, in memory and recorded to the trace: for tests.
    static Services headless(const std::string& appId = "org.example.test");
    // The real thing: the sound device (silent when there is none), files on disk,
    // the picture library, the analytics log and a browser for addresses.
    static Services desktop(const DesktopOptions& options);
    // A scripted run: silent recorded sound and addresses that are only recorded, but
    // the real store, picture library and analytics log.
    static Services headlessRun(const DesktopOptions& options);
};

}  // namespace rt
