#pragma once
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/platform/DurableFiles.h"
#include "runtime/platform/Services.h"

namespace rt {

// Saves pictures as PNG files in one folder. The frame thread only copies the pixels and
// claims a hidden temporary file (so a folder that cannot be written is refused at once);
// a worker encodes and writes, then gives the file a fresh name of its own without ever
// replacing an existing file. poll() reports what finished, on the frame thread.
class FolderPictureLibrary : public PictureLibrary {
public:
    // `stamp` names the moment of a picture (default: local time as YYYYMMDD-HHMMSS).
    explicit FolderPictureLibrary(std::filesystem::path folder, std::function<std::string()> stamp = {});
    ~FolderPictureLibrary() override;
    FolderPictureLibrary(const FolderPictureLibrary&) = delete;
    FolderPictureLibrary& operator=(const FolderPictureLibrary&) = delete;

    bool add(const BitmapData& picture, const std::string& nameHint) override;
    void poll() override;
    void drain() override;

    const std::filesystem::path& folder() const { return folder_; }

private:
    struct Job {
        durable::TempFile temp;
        std::string stem;
        int width, height, stride, format;
        std::vector<unsigned char> pixels;
    };
    struct Finished {
        bool ok;
        std::string file;
    };

    void work();
    Finished save(Job& job);

    std::filesystem::path folder_;
    std::function<std::string()> stamp_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    std::vector<Finished> finished_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace rt
