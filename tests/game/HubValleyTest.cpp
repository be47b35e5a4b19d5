/*
 * Checks that the hub looks and answers taps the same whether its valley is shown as a bitmap of
 * painted pixels or as its own drawing. Each Screen gives a device size and, optionally, a second
 * size set before the play button is tapped. The test opens the hub, finds the valley and its
 * bitmap side by side under one parent, and compares renderings made by swapping their alphas. It
 * then probes a grid of taps with the bitmap in place and again without it. That last step takes
 * the bitmap off the hub, so the renderings must come first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "art/SymbolNames.h"
#include "com/data/Repository.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/graphics/BitmapData.h"
#include "support/GameSession.h"

namespace {

struct Screen {
    int width, height;
    // A window resized after the start-up: the valley painted ahead no longer fits.
    int resizedWidth = 0, resizedHeight = 0;
};

std::string nameOf(const Screen& s) {
    std::string name = std::to_string(s.width) + "x" + std::to_string(s.height);
    // A resizedWidth of zero means the window keeps its first size.
    if (s.resizedWidth) name += "_then_" + std::to_string(s.resizedWidth) + "x" + std::to_string(s.resizedHeight);
    return name;
}
// GoogleTest finds this by its name and argument type, and prints a readable size when a case
// fails.
void PrintTo(const Screen& s, std::ostream* os) { *os << nameOf(s); }

class HubValley : public ::testing::TestWithParam<Screen> {};

// The largest channel difference between two drawings of the hub, and how many pixels
// differ at all.
std::pair<int, int> difference(const rt::BitmapData& a, const rt::BitmapData& b) {
    // Both pictures must have the same size, as only a's bounds are used. For 0xFF102030 against
    // 0xFF112030 one pixel differs and the largest difference is 1.
    int largest = 0, differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            std::uint32_t p = a.getPixel32(x, y), q = b.getPixel32(x, y);
            differing += p != q;
            for (int shift = 0; shift < 32; shift += 8)
                largest = std::max(largest, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
        }
    return {largest, differing};
}

TEST_P(HubValley, ShowsAsItsPaintedPixelsExactlyAsItsDrawingAndKeepsItsTaps) {
    const Screen screen = GetParam();
    test::GameSession game({.deviceWidth = screen.width, .deviceHeight = screen.height});
    if (screen.resizedWidth) game.stage().setDeviceSize(screen.resizedWidth, screen.resizedHeight);
    game.tap("playBtn");
    game.frames(85);
    ASSERT_EQ(game::Repository::GAME_STATE, "villageScreen");

    auto valley = game.stage().findByName(art::names::VillageValley);
    ASSERT_TRUE(valley);
    auto* hub = valley->parent();
    ASSERT_TRUE(hub);
    int at = hub->childIndex(valley.get());
    // The painted pixels must be the very next child after the valley; at() throws if the valley
    // is the last.
    auto pixels = std::dynamic_pointer_cast<rt::Container>(hub->children().at(std::size_t(at) + 1));
    ASSERT_TRUE(pixels);
    ASSERT_EQ(pixels->children().size(), 1u);
    auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(pixels->children().front());
    ASSERT_TRUE(bitmap);
    const rt::Stage& stage = game.stage();
    EXPECT_EQ(bitmap->bitmapData()->width(), stage.deviceWidth());
    EXPECT_EQ(bitmap->bitmapData()->height(), stage.deviceHeight());

    // The whole hub drawn at the device's pixels through the painted valley, and
    // through the valley's own drawing.
    auto drawn = [&](bool throughPixels) {
        pixels->setAlpha(throughPixels ? 1 : 0);
        valley->setAlpha(throughPixels ? 0 : 1);
        auto out = std::make_unique<rt::BitmapData>(stage.deviceWidth(), stage.deviceHeight(), false, 0);
        out->draw(*hub, stage.deviceMatrix() * hub->globalMatrix());
        return out;
    };
    auto viaDrawing = drawn(false), viaPixels = drawn(true);
    auto [largest, differing] = difference(*viaPixels, *viaDrawing);
    EXPECT_LE(largest, 1);
    // At 720x1280 this allows 921 of 921600 pixels to differ.
    EXPECT_LE(differing, stage.deviceWidth() * stage.deviceHeight() / 1000);

    // Every tap lands on what it landed on when the valley was its drawing alone.
    auto tapTargets = [&] {
        std::vector<std::shared_ptr<rt::DisplayObject>> found;
        // 22 rows of 12 points, 264 taps in stage units, whatever the device size.
        for (double y = 10; y < 1280; y += 60)
            for (double x = 10; x < 720; x += 60) found.push_back(game.stage().pointerTargetAt(x, y));
        return found;
    };
    pixels->setAlpha(1);
    valley->setAlpha(0);
    auto withPixels = tapTargets();
    pixels->removeFromParent();
    valley->setAlpha(1);
    auto withDrawing = tapTargets();
    ASSERT_EQ(withPixels.size(), withDrawing.size());
    int onValley = 0;
    for (std::size_t i = 0; i < withPixels.size(); ++i) {
        // Compares object identity; a tap that hits nothing both times also matches.
        EXPECT_EQ(withPixels[i], withDrawing[i]) << "tap " << i;
        // Climbs from the target to the root, so a hit on anything inside the valley counts, once
        // per tap.
        for (auto* o = withDrawing[i].get(); o; o = o->parent()) onValley += o == valley.get();
    }
    EXPECT_GT(onValley, int(withPixels.size()) / 3) << "the valley takes next to no taps";
}

// The last case starts at 720x1280 and becomes 1536x2048. Names join sizes with underscores
// because GoogleTest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Screens, HubValley,
                         ::testing::Values(Screen{720, 1280}, Screen{1080, 2340}, Screen{1536, 2048},
                                           Screen{720, 1280, 1536, 2048}),
                         [](const ::testing::TestParamInfo<Screen>& info) { return nameOf(info.param); });

}  // namespace
