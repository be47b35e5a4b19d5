/*
 * Tests FolderPictureLibrary, which takes bitmaps through add() and writes them as PNG files on a
 * worker. add() answers at once whether a picture was taken and traces the name chosen; the file
 * is only sure to be there after drain() or once the library is destroyed, so the tests look at
 * the folder after one of these. The cases cover naming, refusal, the bounded queue and the sweep
 * of leftovers. HeldPictures stops the worker so that the queue can be filled predictably.
 */
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "TempDir.h"
#include "TraceCapture.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/platform/FolderPictureLibrary.h"

namespace {

using test::TempDir;

// The pixel at (x, y) of a PNG file as 0xAARRGGBB, or nothing when it does not decode.
std::optional<std::uint32_t> pngPixel(const std::filesystem::path& file, int x, int y, int* w = nullptr,
                                      int* h = nullptr) {
    // On failure cairo returns a surface in an error state, not null, so the status decides and
    // the surface is destroyed either way.
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    std::optional<std::uint32_t> out;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        if (w) *w = cairo_image_surface_get_width(s);
        if (h) *h = cairo_image_surface_get_height(s);
        // Rows are stride bytes apart, which may be more than 4 * width. The position is not
        // checked, so x and y must lie inside the picture.
        auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
        std::uint32_t p;
        // Cairo stores a pixel as one 32-bit value in native byte order, so copying it whole gives
        // 0xAARRGGBB on any machine, with the colours premultiplied.
        std::memcpy(&p, row + 4 * x, 4);
        out = p;
    }
    cairo_surface_destroy(s);
    return out;
}

TEST(PlatformPictures, NamesAreFreshAndNeverReplaceAFile) {
    TempDir dir;
    auto folder = dir / "Pictures";
    std::filesystem::create_directories(folder);
    // Number 1 is taken by a file that is not the library's, so its own numbers must begin at 2.
    test::writeFile(folder / "snap-20260101-120000-1.png", "someone else's");
    test::TraceCapture trace;
    // The fixed clock gives all pictures the same second, leaving the number as the only thing
    // that tells their names apart.
    rt::FolderPictureLibrary pictures(folder, [] { return std::string("20260101-120000"); });

    rt::BitmapData red(8, 4, false, 0xFFFF0000);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(pictures.add(red, "snap"));
    pictures.drain();

    auto saved = trace.of("picture");
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0]["file"], "snap-20260101-120000-2.png");
    EXPECT_EQ(saved[1]["file"], "snap-20260101-120000-3.png");
    EXPECT_EQ(saved[2]["file"], "snap-20260101-120000-4.png");
    EXPECT_EQ(test::readFile(folder / "snap-20260101-120000-1.png"), "someone else's");
    // No hidden temporary file is left once the work is done.
    EXPECT_EQ(TempDir::list(folder).size(), 4u);
    for (auto& f : TempDir::list(folder)) EXPECT_NE(f[0], '.') << f;

    int w = 0, h = 0;
    // (7, 3) is the last pixel of an 8 by 4 picture, so a file cut short would show here.
    EXPECT_EQ(pngPixel(folder / "snap-20260101-120000-4.png", 7, 3, &w, &h), 0xFFFF0000u);
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 4);
}

TEST(PlatformPictures, SavesThePixelsAsTheyWereWhenAdded) {
    TempDir dir;
    test::TraceCapture trace;
    // Neither folder level exists yet; the library must create both.
    rt::FolderPictureLibrary pictures(dir / "new" / "folder");
    rt::BitmapData picture(64, 64, true, 0x800000FF);
    ASSERT_TRUE(pictures.add(picture, "../odd/hint"));
    // The frame goes on drawing into the same bitmap while the worker encodes.
    picture.fillRect({0, 0, 64, 64}, 0xFF00FF00);
    // Announced when taken; nothing more once it was written under that name.
    ASSERT_EQ(trace.of("picture").size(), 1u);
    pictures.drain();

    auto saved = trace.of("picture");
    ASSERT_EQ(saved.size(), 1u);
    std::string name = saved[0]["file"];
    // Both slashes and the leading dot of "../odd/hint" became underscores, so the hint can
    // neither lead out of the folder nor make a hidden file.
    EXPECT_EQ(name.rfind("_._odd_hint-", 0), 0u) << name;
    auto pixel = pngPixel(dir / "new" / "folder" / name, 10, 10);
    ASSERT_TRUE(pixel);
    // Half-transparent blue, premultiplied as cairo reads it back.
    EXPECT_EQ(*pixel >> 24, 0x80u);
    // Red and green must be zero: the green fill made after add() would show up here if the worker
    // read the live bitmap.
    EXPECT_EQ(*pixel & 0xFFFF00u, 0u);
}

TEST(PlatformPictures, AFolderThatCannotBeWrittenIsRefusedAtOnce) {
    TempDir dir;
    test::writeFile(dir / "plain-file", "x");
    std::filesystem::create_directories(dir / "read-only");
    std::filesystem::permissions(dir / "read-only",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);

    struct Case {
        const char* what;
        std::filesystem::path folder;
        bool needsNonRoot;
    };
    // The first case fails for any user, as a path cannot go through a regular file; the other two
    // rest on permissions.
    const Case cases[] = {
        {"under a regular file", dir / "plain-file" / "Pictures", false},
        {"read-only folder", dir / "read-only", true},
        {"inside a read-only folder", dir / "read-only" / "Pictures", true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The superuser may write anywhere, so a read-only folder refuses nothing there.
        if (c.needsNonRoot && geteuid() == 0) continue;
        test::TraceCapture trace;
        rt::FolderPictureLibrary pictures(c.folder);
        rt::BitmapData picture(4, 4);
        // The refusal comes from add() itself, with no need to wait for the worker.
        EXPECT_FALSE(pictures.add(picture, "snap"));
        EXPECT_EQ(trace.of("pictureRefused").size(), 1u);
        // Nothing was queued, so this must return at once and leave no late "picture" record.
        pictures.drain();
        EXPECT_TRUE(trace.of("picture").empty());
    }
    // A refused picture leaves neither a temporary file nor a half-made "Pictures" folder.
    EXPECT_TRUE(TempDir::list(dir / "read-only").empty());
}

TEST(PlatformPictures, PendingPicturesAreFinishedWhenTheLibraryCloses) {
    TempDir dir;
    {
        rt::FolderPictureLibrary pictures(dir.path());
        // Large enough that some of the four are likely still waiting when the block ends without
        // a drain().
        rt::BitmapData picture(256, 256, true, 0xFF336699);
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(pictures.add(picture, "p"));
    }
    auto files = TempDir::list(dir.path());
    ASSERT_EQ(files.size(), 4u);
    // Decoding each file, not just counting it, shows that none was abandoned halfway.
    for (auto& f : files) EXPECT_TRUE(pngPixel(dir / f, 0, 0)) << f;
}

// Holds the worker before each picture until the test lets it go.
class HeldPictures : public rt::FolderPictureLibrary {
public:
    using FolderPictureLibrary::FolderPictureLibrary;
    // The library finishes its pending pictures when it closes, which a worker still held at the
    // gate could never do. Opening it here also covers a test that ends early on a failed ASSERT.
    ~HeldPictures() override { release(); }
    void release() {
        // A promise may be set only once and a second set_value() throws, yet both the test and
        // the destructor call this.
        std::call_once(released_, [this] { gate_.set_value(); });
    }

protected:
    // Runs before each picture. The shared future can be waited on again and again, and once the
    // gate is open it returns at once.
    void beforeWriting() override { opened_.wait(); }

private:
    std::promise<void> gate_;
    // Initialised from gate_, which must therefore stay declared before it.
    std::shared_future<void> opened_ = gate_.get_future().share();
    std::once_flag released_;
};

TEST(PlatformPictures, PicturesWaitingForTheWorkerAreBounded) {
    TempDir dir;
    test::TraceCapture trace;
    rt::BitmapData picture(32, 32, false, 0xFF00FF00);
    {
        HeldPictures pictures(
            dir.path(), [] { return std::string("20260101-120000"); }, rt::PictureQueue{.limit = 3});
        std::vector<bool> taken;
        // The gate is shut, so no place frees up during the loop and the answers do not depend on
        // the worker's speed.
        for (int i = 0; i < 10; ++i) taken.push_back(pictures.add(picture, "snap"));
        // Three wait (one of them with the worker), the rest are refused at once and say so.
        EXPECT_EQ(taken, (std::vector<bool>{true, true, true, false, false, false, false, false, false, false}));
        EXPECT_EQ(trace.of("pictureRefused").size(), 7u);
        EXPECT_EQ(trace.of("picture").size(), 3u);
        // Has to come before drain(), which would otherwise wait for a worker that cannot move.
        pictures.release();
        pictures.drain();
        // Room again once the worker caught up.
        EXPECT_TRUE(pictures.add(picture, "snap"));
        pictures.drain();
    }
    // The picture added last is number 4: the seven refused ones used up no numbers.
    auto files = TempDir::list(dir.path());
    EXPECT_EQ(files, (std::vector<std::string>{"snap-20260101-120000-1.png", "snap-20260101-120000-2.png",
                                               "snap-20260101-120000-3.png", "snap-20260101-120000-4.png"}));
}

TEST(PlatformPictures, AFullQueueCanWaitForRoomInstead) {
    TempDir dir;
    test::TraceCapture trace;
    rt::BitmapData picture(32, 32, false, 0xFF00FF00);
    {
        // With room for one, add() has to block until the worker catches up, so all six are taken
        // and none is refused.
        rt::FolderPictureLibrary pictures(dir.path(), {}, rt::PictureQueue{.limit = 1, .waitWhenFull = true});
        for (int i = 0; i < 6; ++i) EXPECT_TRUE(pictures.add(picture, "snap"));
    }
    EXPECT_TRUE(trace.of("pictureRefused").empty());
    EXPECT_EQ(TempDir::list(dir.path()).size(), 6u);
}

TEST(PlatformPictures, OpeningTheAlbumSweepsTheStaleTemporaryFilesOfAKilledSave) {
    TempDir dir;
    auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // Writes a small file and, if old is set, moves its modification time back an hour, past the
    // age at which a leftover counts as stale.
    auto file = [&](const std::string& name, bool old) {
        test::writeFile(dir / name, "\x89PNG half");
        if (old) std::filesystem::last_write_time(dir / name, hourAgo);
    };
    file(".glimmerglade-20260101-120000.Ab12Cd", true);                       // ours, left by a kill: goes
    file(".snap-19700101-000012.x9Y8z7", true);                               // ours, from a scripted run: goes
    file(".glimmerglade-20260101-120000.Zz9Yy8", false);                      // being written by a copy running now
    file(".glimmerglade-2026-01-01.Ab12Cd", true);                            // not a name we make
    file(".hidden-notes.txt", true);                                          // the user's own
    file("glimmerglade-20260101-120000-1.png", true);                         // a saved picture
    std::filesystem::create_directory(dir / ".snap-20260101-120000.Qq1Ww2");  // not a file

    // The constructor alone does the sweep; no picture is added. An entry goes only if it is a
    // file, is old and has a temporary name of the library's form, and each of the five that stay
    // misses at least one of these.
    rt::FolderPictureLibrary pictures(dir.path());
    EXPECT_EQ(TempDir::list(dir.path()),
              (std::vector<std::string>{".glimmerglade-2026-01-01.Ab12Cd", ".glimmerglade-20260101-120000.Zz9Yy8",
                                        ".hidden-notes.txt", ".snap-20260101-120000.Qq1Ww2",
                                        "glimmerglade-20260101-120000-1.png"}));
}

}  // namespace
