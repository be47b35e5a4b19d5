#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "runtime/display/Shape.h"
#include "runtime/headless/SessionDriver.h"
#include "support/TestRuntime.h"

using namespace rt;

namespace {

// What random play did, as the stage saw it, and how often each kind of input came.
struct Played {
    std::vector<std::string> log;
    std::map<std::string, int> counts;
    int downsOnNamedCentres = 0;
    int downsInSpareRoom = 0;
};

// Random play on a small scene of named boxes over a tall phone's screen. The game
// side may draw from its own random source each frame; that must not change the play.
Played play(std::uint64_t seed, int frames, bool gameUsesRandom = false) {
    rt::RuntimeConfig config;
    config.deviceWidth = 1080;
    config.deviceHeight = 2340;
    config.seed = seed;
    test::TestRuntime t(config);
    Played out;
    Handles handles;
    std::vector<Point> centres;
    auto launch = [&] {
        centres.clear();
        for (int i = 0; i < 4; ++i) {
            auto s = std::make_shared<Shape>();
            s->setName("box" + std::to_string(i));
            s->graphics().beginFill(0x336699).drawRect(0, 0, 100, 60).endFill();
            s->setPosition(100 + 120 * i, 200 + 250 * i);
            stage().addChild(s);
            centres.push_back(s->bounds().centre());
        }
        auto note = [&](const std::string& type, double x, double y) {
            std::ostringstream s;
            s << Runtime::current().frameNumber() << " " << type << " " << x << "," << y;
            out.log.push_back(s.str());
            ++out.counts[type];
        };
        for (const char* type : {events::PointerDown, events::PointerMove, events::PointerUp})
            handles += stage().on<PointerEvent>(type, [&, note, type](PointerEvent& e) {
                note(type, e.stageX, e.stageY);
                if (std::string(type) != events::PointerDown) return;
                for (auto c : centres)
                    if (c.x == e.stageX && c.y == e.stageY) ++out.downsOnNamedCentres;
                if (e.stageY < 0 || e.stageY > 1280) ++out.downsInSpareRoom;
            });
        for (const char* type : {events::Pinch, events::Rotate})
            handles +=
                stage().on<GestureEvent>(type, [note, type](GestureEvent& e) { note(type, e.scale, e.rotation); });
        handles += stage().on<KeyEvent>(events::KeyDown, [note](KeyEvent& e) {
            note("back", 0, 0);
            e.preventDefault();  // stay on: this scene has nowhere to go back to
        });
        handles += stage().on(events::Deactivate, [note](Event&) { note("deactivate", 0, 0); });
        handles += stage().on(events::Activate, [note](Event&) { note("activate", 0, 0); });
        if (gameUsesRandom)
            handles += onEnterFrame([] {
                for (int i = 0; i < 7; ++i) rt::random().next();
            });
    };
    SessionDriver driver(t.runtime(), {launch, {}}, seed);
    driver.run({Command{Op::Monkey, 1, {}, frames, 0, {}}});
    return out;
}

}  // namespace

TEST(MonkeyReplay, SameSeedSamePlayOtherSeedOtherPlay) {
    Played a = play(42, 3000), b = play(42, 3000), c = play(43, 3000);
    ASSERT_FALSE(a.log.empty());
    EXPECT_EQ(a.log, b.log);
    EXPECT_NE(a.log, c.log);
    // The game's own random numbers are a separate source.
    EXPECT_EQ(a.log, play(42, 3000, true).log);
}

TEST(MonkeyReplay, PlaysEveryKindOfInputAllOverTheScreen) {
    Played p = play(9, 12000);
    for (const char* kind : {"pointerDown", "pointerMove", "pointerUp", "pinch", "rotate", "back"})
        EXPECT_GT(p.counts[kind], 0) << kind;
    // Back key about once in 200 frames, the background about once in 1000.
    EXPECT_GT(p.counts["back"], 12000 / 200 / 2);
    EXPECT_LT(p.counts["back"], 12000 / 200 * 2);
    EXPECT_GT(p.counts["deactivate"], 2);
    EXPECT_LT(p.counts["deactivate"], 30);
    EXPECT_LE(p.counts["activate"], p.counts["deactivate"]);
    EXPECT_GE(p.counts["activate"], p.counts["deactivate"] - 1);
    // Presses go to named objects about half of the time, the rest anywhere, spare room too.
    EXPECT_GT(p.downsOnNamedCentres, p.counts["pointerDown"] / 4);
    EXPECT_LT(p.downsOnNamedCentres, p.counts["pointerDown"] * 3 / 4);
    EXPECT_GT(p.downsInSpareRoom, 0);
    // Every press is let go again before the next one.
    EXPECT_GE(p.counts["pointerUp"], p.counts["pointerDown"] - 1);
}
