#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "runtime/platform/DurableFiles.h"
#include "runtime/platform/Services.h"

namespace rt {

// How many pictures may wait for the picture library's worker. Each holds a copy of its
// pixels, so a child tapping "save" without end must not be able to fill the memory.
struct PictureQueue {
    std::size_t limit = 6;
    // Past the limit: refuse the picture (a player's run), or wait for room (a scripted
    // run, where what is refused must not depend on the worker's speed).
    bool waitWhenFull = false;
};

// Saves pictures as PNG files in one folder. The frame thread only copies the pixels
// (or hands over a recorded picture, which the worker fills),
// claims a hidden temporary file (so a folder that cannot be written is refused at once)
// and picks the picture's name, which it reports at once; a worker encodes and writes,
// then gives the file that name without ever replacing an existing file. poll() reports,
// on the frame thread, what went otherwise than announced.
class FolderPictureLibrary : public PictureLibrary {
public:
    // `stamp` names the moment of a picture (default: local time as YYYYMMDD-HHMMSS).
    // The album is the program's own: stale temporary files of earlier, killed runs are
    // swept from it here.
    explicit FolderPictureLibrary(std::filesystem::path folder, std::function<std::string()> stamp = {},
                                  PictureQueue queue = {});
    ~FolderPictureLibrary() override;
    FolderPictureLibrary(const FolderPictureLibrary&) = delete;
    FolderPictureLibrary& operator=(const FolderPictureLibrary&) = delete;

    bool add(const BitmapData& picture, const std::string& nameHint) override;
    // Filled on the worker, before it is encoded.
    bool addRecorded(std::shared_ptr<const RecordedPicture> picture, const std::string& nameHint) override;
    void poll() override;
    void drain() override;

    const std::filesystem::path& folder() const { return folder_; }

    // True for the hidden names this library gives its temporary files.
    static bool isOwnTempName(const std::string& name);

protected:
    // Runs on the worker before each picture is written (lets a test hold the worker).
    virtual void beforeWriting() {}

private:
    struct Job {
        durable::TempFile temp;
        std::string stem;
        std::string name;  // announced when the picture was taken
        int width, height, stride, format;
        std::vector<unsigned char> pixels;
        std::shared_ptr<const RecordedPicture> recorded;  // fills `pixels` on the worker
    };
    struct Finished {
        bool ok;
        std::string file;
        std::string announced;
    };

    bool enqueue(Job job);
    void work();
    Finished save(Job& job);
    std::string freshName(const std::string& stem);
    std::size_t pendingLocked() const { return jobs_.size() + (busy_ ? 1 : 0); }

    std::filesystem::path folder_;
    std::function<std::string()> stamp_;
    PictureQueue queue_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    std::set<std::string> reserved_;  // names announced but not yet on disk
    std::vector<Finished> finished_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace rt
