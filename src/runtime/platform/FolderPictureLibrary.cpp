/*
 * Takes pictures on the calling thread and saves them as PNG files on one worker thread. add() and
 * addRecorded() build a Job, and enqueue() checks for room, claims a temporary file, reserves a
 * name and queues the Job. work() takes Jobs in order and runs save() on each without holding the
 * lock, leaving a Finished record that poll() later turns into trace lines. mutex_ guards the
 * queue, the reserved names, the finished list and the busy and stopping flags; wake_ signals the
 * worker and idle_ signals callers waiting for room or for the end.
 */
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
#include "runtime/render/Capture.h"
#include "runtime/render/Png.h"

namespace rt {

namespace {

// Gives 15 characters such as 20260501-093012. isOwnTempName() relies on this shape to recognise
// leftovers, so the two must change together.
std::string localStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

}  // namespace

bool FolderPictureLibrary::isOwnTempName(const std::string& name) {
    // ".<hint>-YYYYMMDD-HHMMSS.<six letters or digits>", as add() makes them.
    constexpr std::size_t kStamp = 16, kRandom = 7;
    // The shortest accepted name has a dot, one stem character, 16 for the stamp with its leading
    // dash, and 7 for the dot and random part: 25 in all, as in ".a-20260501-093012.Ab3xYz". This
    // check also keeps the subtractions below from wrapping around.
    if (name.size() < 1 + 1 + kStamp + kRandom || name[0] != '.') return false;
    std::size_t stampAt = name.size() - kRandom - kStamp;
    std::string stem = name.substr(1, name.size() - 1 - kRandom);
    if (!durable::isTempName(name, stem)) return false;
    for (std::size_t i = 0; i < kStamp; ++i) {
        char c = name[stampAt + i];
        // Index 0 is the dash before the date and index 9 the one between date and time; the other
        // fourteen places must be digits.
        bool dash = i == 0 || i == 9;
        if (dash ? c != '-' : (c < '0' || c > '9')) return false;
    }
    return true;
}

FolderPictureLibrary::FolderPictureLibrary(std::filesystem::path folder, std::function<std::string()> stamp,
                                           PictureQueue queue)
    : folder_(std::move(folder)), stamp_(stamp ? std::move(stamp) : localStamp), queue_(queue) {
    // With a limit of zero even an empty queue would count as full, so each picture would be
    // refused or would wait forever.
    if (queue_.limit == 0) queue_.limit = 1;
    durable::sweepStaleTemps(folder_, isOwnTempName);
}

FolderPictureLibrary::~FolderPictureLibrary() {
    {
        // Set under the lock, so the worker cannot miss the change between testing its condition
        // and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // The worker finishes what it was given before it ends.
    if (worker_.joinable()) worker_.join();
}

// The lowest "<stem>-N.png" neither on disk nor promised to a picture still waiting.
std::string FolderPictureLibrary::freshName(const std::string& stem) {
    // Call with mutex_ held, since reserved_ is read here. If "a-1.png" is on disk and "a-2.png"
    // is reserved, the result is "a-3.png". The link itself is examined, not its target, so a
    // dangling link also counts as taken.
    for (int n = 1;; ++n) {
        std::string name = stem + "-" + std::to_string(n) + ".png";
        std::error_code ec;
        if (reserved_.count(name) || std::filesystem::exists(std::filesystem::symlink_status(folder_ / name, ec)))
            continue;
        return name;
    }
}

bool FolderPictureLibrary::add(const BitmapData& picture, const std::string& nameHint) {
    Job job{{}, safeFileName(nameHint, "picture"), {}, picture.width(), picture.height(), 0, 0, {}, nullptr};
    cairo_surface_t* s = picture.surface();
    // Cairo may still hold pending drawing; it must be flushed before the pixels are read
    // directly.
    cairo_surface_flush(s);
    job.stride = cairo_image_surface_get_stride(s);
    job.format = cairo_image_surface_get_format(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    job.pixels.assign(data, data + static_cast<std::size_t>(job.stride) * job.height);
    return enqueue(std::move(job));
}

bool FolderPictureLibrary::addRecorded(std::shared_ptr<const RecordedPicture> picture, const std::string& nameHint) {
    if (!picture) return false;
    // Stride stays 0 and the pixels empty until save() allocates them, so a waiting recorded
    // picture holds no pixel buffer.
    Job job{{},
            safeFileName(nameHint, "picture"),
            {},
            picture->width(),
            picture->height(),
            0,
            CAIRO_FORMAT_ARGB32,
            {},
            std::move(picture)};
    return enqueue(std::move(job));
}

bool FolderPictureLibrary::enqueue(Job job) {
    {
        std::unique_lock lock(mutex_);
        // The picture being written counts too: with a limit of 6, five queued and one in progress
        // are already full.
        if (pendingLocked() >= queue_.limit) {
            if (!queue_.waitWhenFull) {
                lock.unlock();
                trace("pictureRefused");
                return false;
            }
            idle_.wait(lock, [this] { return pendingLocked() < queue_.limit; });
        }
    }
    // The stamp joins the stem before the temporary file is made, so that file's name carries it
    // and a later sweep can recognise it.
    job.stem += '-';
    job.stem += stamp_();
    job.temp = durable::createTemp(folder_, job.stem);
    if (!job.temp.ok()) {
        trace("pictureRefused");
        return false;
    }
    std::string name;
    {
        std::lock_guard lock(mutex_);
        // Choosing and reserving happen under one lock, and the name is copied out because the Job
        // is moved away before it is traced.
        name = job.name = freshName(job.stem);
        reserved_.insert(name);
        jobs_.push_back(std::move(job));
        if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
    // Reported at the request, so a scripted run's record does not depend on how fast
    // the worker was; a later failure is reported by poll().
    trace("picture", {{"file", name}});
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
        // Set under the same lock as the pop, so the picture never drops out of pendingLocked()
        // and drain() cannot return too early.
        busy_ = true;
        lock.unlock();
        beforeWriting();
        Finished result = save(job);
        lock.lock();
        // Released only after save() is done: until the file is on disk, the reservation is what
        // keeps freshName() from giving the name out again.
        reserved_.erase(job.name);
        finished_.push_back(std::move(result));
        busy_ = false;
        idle_.notify_all();
    }
}

FolderPictureLibrary::Finished FolderPictureLibrary::save(Job& job) {
    auto fail = [&job]() {
        ::unlink(job.temp.path.c_str());
        return Finished{false, {}, job.name};
    };
    if (job.recorded) {
        // Cairo dictates the row length for a format, and the zeroed buffer makes the picture
        // start out fully transparent.
        job.stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, job.width);
        job.pixels.assign(static_cast<std::size_t>(job.stride) * std::size_t(job.height), 0);
    }
    // The surface borrows job.pixels without copying, so the buffer must stay in place until the
    // surface is destroyed.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        job.pixels.data(), static_cast<cairo_format_t>(job.format), job.width, job.height, job.stride);
    if (job.recorded) {
        job.recorded->drawInto(surface);
        job.recorded.reset();
    }
    std::vector<std::uint8_t> png = encodePng(surface);
    cairo_surface_destroy(surface);
    bool written = !png.empty() && durable::writeAll(job.temp.fd, png.data(), png.size());
    // Readable by the user's other programs (a gallery, a file manager).
    ::fchmod(job.temp.fd, 0644);
    // Runs even after a failed write, because it is also what closes the descriptor.
    bool synced = durable::syncAndClose(job.temp.fd);
    if (!written || !synced) return fail();

    // The rename comes after the sync, so the final name is not given to a file whose bytes have
    // yet to reach the device.
    int err = durable::renameNoReplace(job.temp.path, folder_ / job.name);
    // Another program took the name meanwhile: the next free number will do.
    for (int n = 1; err == EEXIST && n < 100000; ++n) {
        std::string name = job.stem + "-" + std::to_string(n) + ".png";
        err = durable::renameNoReplace(job.temp.path, folder_ / name);
        if (err == 0) {
            durable::syncDirectory(folder_);
            return {true, name, job.name};
        }
    }
    if (err != 0) return fail();
    durable::syncDirectory(folder_);
    return {true, job.name, job.name};
}

void FolderPictureLibrary::poll() {
    std::vector<Finished> done;
    {
        // The list is swapped out so that tracing happens without the lock and the worker is not
        // held up.
        std::lock_guard lock(mutex_);
        done.swap(finished_);
    }
    for (auto& f : done) {
        if (!f.ok)
            trace("pictureRefused", {{"file", f.announced}});
        else if (f.file != f.announced)
            trace("picture", {{"file", f.file}});
    }
}

void FolderPictureLibrary::drain() {
    {
        std::unique_lock lock(mutex_);
        // Both tests are needed: the last picture leaves jobs_ before it has been written.
        idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    }
    poll();
}

}  // namespace rt
