#include <ctime>

#include "runtime/Runtime.h"
#include "runtime/platform/BasicApplication.h"
#include "runtime/platform/FileStorage.h"
#include "runtime/platform/FolderPictureLibrary.h"
#include "runtime/platform/JsonLinesAnalytics.h"
#include "runtime/platform/MixerSound.h"
#include "runtime/platform/RecordingUrlOpener.h"
#include "runtime/platform/Services.h"
#include "runtime/platform/SilentSound.h"
#include "runtime/platform/SpawnUrlOpener.h"
#include "runtime/platform/XdgDirs.h"

namespace rt {

namespace {

// A scripted run names its pictures after the virtual clock (seconds since the run
// began, written as a time of day on the first day of 1970), so that one seed always
// gives the same names.
std::string virtualStamp() {
    std::uint64_t frame = Runtime::exists() ? Runtime::current().frameNumber() : 0;
    int fps = Runtime::exists() ? Runtime::current().fps() : 30;
    std::time_t seconds = static_cast<std::time_t>(frame / static_cast<std::uint64_t>(fps));
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &utc);
    return buf;
}

// The parts a scripted run shares with a real one: everything that lives in files.
Services filesOnDisk(const DesktopOptions& o, bool scripted) {
    std::filesystem::path data = o.dataDir.empty() ? xdg::dataHome() / o.dataFolder : std::filesystem::path(o.dataDir);
    std::filesystem::path log = o.dataDir.empty() ? xdg::stateHome() / o.dataFolder : std::filesystem::path(o.dataDir);
    std::filesystem::path pictures =
        (o.picturesDir.empty() ? xdg::picturesDir() : std::filesystem::path(o.picturesDir)) / o.picturesFolder;
    Services s;
    s.storage = std::make_unique<FileStorage>(data);
    if (scripted)
        s.pictures = std::make_unique<FolderPictureLibrary>(pictures, virtualStamp, PictureQueue{.waitWhenFull = true});
    else
        s.pictures = std::make_unique<FolderPictureLibrary>(pictures);
    s.analytics = std::make_unique<JsonLinesAnalytics>(log / "analytics.jsonl");
    s.app = std::make_unique<BasicApplication>(o.appId);
    return s;
}

}  // namespace

Services Services::desktop(const DesktopOptions& options) {
    Services s = filesOnDisk(options, false);
    s.sound = openSound();
    s.urls = std::make_unique<SpawnUrlOpener>();
    return s;
}

Services Services::headlessRun(const DesktopOptions& options) {
    Services s = filesOnDisk(options, true);
    s.sound = std::make_unique<SilentSound>();
    s.urls = std::make_unique<RecordingUrlOpener>();
    return s;
}

}  // namespace rt
