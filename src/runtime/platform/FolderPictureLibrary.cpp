#include "runtime/platform/FolderPictureLibrary.h"

#include <cairo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "runtime/core/Trace.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/platform/SafeFileName.h"

namespace rt {

namespace {

std::string localStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

cairo_status_t writeToFd(void* closure, const unsigned char* data, unsigned int length) {
    int fd = *static_cast<int*>(closure);
    return durable::writeAll(fd, data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// Gives the finished temporary file its final name, failing rather than replacing a file
// that is already there (another picture of the same second, or another program's file).
// Returns 0, EEXIST when the name is taken, or another errno.
int claimName(const std::filesystem::path& temp, const std::filesystem::path& target) {
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the no-replace rename: a hard link cannot replace either.
    if (::link(temp.c_str(), target.c_str()) != 0) return errno;
    ::unlink(temp.c_str());
    return 0;
}

}  // namespace

FolderPictureLibrary::FolderPictureLibrary(std::filesystem::path folder, std::function<std::string()> stamp)
    : folder_(std::move(folder)), stamp_(stamp ? std::move(stamp) : localStamp) {}

FolderPictureLibrary::~FolderPictureLibrary() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // The worker finishes what it was given before it ends.
    if (worker_.joinable()) worker_.join();
}

bool FolderPictureLibrary::add(const BitmapData& picture, const std::string& nameHint) {
    std::string stem = safeFileName(nameHint, "picture") + "-" + stamp_();
    durable::TempFile temp = durable::createTemp(folder_, stem);
    if (!temp.ok()) {
        trace("pictureRefused");
        return false;
    }
    Job job{temp, stem, picture.width(), picture.height(), 0, 0, {}};
    cairo_surface_t* s = picture.surface();
    cairo_surface_flush(s);
    job.stride = cairo_image_surface_get_stride(s);
    job.format = cairo_image_surface_get_format(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    job.pixels.assign(data, data + static_cast<std::size_t>(job.stride) * job.height);
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
    return true;
}

void FolderPictureLibrary::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Pictures already handed over are finished even at exit: the player was told
        // they were taken.
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        Finished result = save(job);
        lock.lock();
        finished_.push_back(std::move(result));
        busy_ = false;
        idle_.notify_all();
    }
}

FolderPictureLibrary::Finished FolderPictureLibrary::save(Job& job) {
    auto fail = [&job]() {
        ::unlink(job.temp.path.c_str());
        return Finished{false, {}};
    };
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        job.pixels.data(), static_cast<cairo_format_t>(job.format), job.width, job.height, job.stride);
    cairo_status_t status = cairo_surface_write_to_png_stream(surface, writeToFd, &job.temp.fd);
    cairo_surface_destroy(surface);
    // Readable by the user's other programs (a gallery, a file manager).
    ::fchmod(job.temp.fd, 0644);
    bool synced = durable::syncAndClose(job.temp.fd);
    if (status != CAIRO_STATUS_SUCCESS || !synced) return fail();

    for (int n = 1; n < 100000; ++n) {
        std::string name = job.stem + "-" + std::to_string(n) + ".png";
        int err = claimName(job.temp.path, folder_ / name);
        if (err == EEXIST) continue;
        if (err != 0) return fail();
        durable::syncDirectory(folder_);
        return {true, name};
    }
    return fail();
}

void FolderPictureLibrary::poll() {
    std::vector<Finished> done;
    {
        std::lock_guard lock(mutex_);
        done.swap(finished_);
    }
    for (auto& f : done) {
        if (f.ok)
            trace("picture", {{"file", f.file}});
        else
            trace("pictureRefused");
    }
}

void FolderPictureLibrary::drain() {
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    }
    poll();
}

}  // namespace rt
