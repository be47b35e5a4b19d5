// A symbol linked to a game class without art, or art that lost a child the game looks
// up, does not fail loudly by itself: the button is a plain clip and never answers.
// The library check turns every such break into a line that fails here.
#include <gtest/gtest.h>

#include "GameClasses.h"
#include "LibraryCheck.h"
#include "SymbolContracts.h"
#include "art/Art.h"
#include "runtime/Runtime.h"
#include "support/TestRuntime.h"
#include "tranzitionAnim.h"

namespace {

using game::checkLibrary;
using game::SymbolContract;

// Each problem ends in a newline, so a failure message shows one per line, and an empty list gives
// an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

TEST(LibraryCheck, TheGamesArtworkKeepsEveryContract) {
    test::TestRuntime t;
    game::registerGameClasses(rt::library());
    art::registerAll(rt::library());
    auto problems = checkLibrary(rt::library(), game::gameContracts());
    EXPECT_TRUE(problems.empty()) << joined(problems);
    // The start-up entry is called on the same library, so a sound library is shown to pass there
    // as well as in the direct check.
    EXPECT_NO_THROW(game::checkLibraryInDebugBuilds(rt::library()));
}

// A small library with one good cover and one good screen; each case breaks one thing.
struct BreakCase {
    const char* what;
    // Runs on a library that goodLibrary has already filled. A case therefore redefines just the
    // symbol it breaks, and relies on a second defineArt under the same name taking the place of
    // the first.
    void (*breakIt)(rt::Library&);
    const char* expected;  // a part of the line that must tell it
};

// The clip rests at frame 1. Playing "close" enters at 2 and stops at 3, where "closed" is sent;
// playing "open" enters at 4 and sends "opened" at 5. A contract's label and event pair holds only
// if the event lies on the frames played from that label.
void coverArt(rt::Clip& c) {
    c.addLabel("close", 2);
    c.addLabel("open", 4);
    c.stopAt(1);
    c.stopAt(3);
    c.dispatchAt(3, "closed");
    c.dispatchAt(5, "opened");
}

// Fills a library owned by the caller instead of returning one, because the screen's art keeps a
// reference to `lib` and uses it whenever a screen is created. The library must stay in place for
// as long as that art can run.
void goodLibrary(rt::Library& lib) {
    lib.defineArt("cover", coverArt);
    lib.linkClass<game::tranzitionAnim>("cover");
    lib.defineArt("screen", [&lib](rt::Clip& c) {
        auto button = std::make_shared<rt::Clip>(2);
        button->setName("okBtn");
        c.addChild(button);
        // Created through the library so that the linked class is built; a clip made directly
        // would be a plain one and break the screen's contract.
        auto cover = lib.create("cover");
        cover->setName("tranzition_mc");
        c.addChild(cover);
    });
}

// The cover promises no children but two label and event pairs. The screen promises a two-frame
// okBtn and a child of a given class.
const std::vector<SymbolContract> kContracts{
    {"cover", 0, {}, {{"close", "closed"}, {"open", "opened"}}},
    {"screen", 0, {{"okBtn", 2}, game::childOfClass<game::tranzitionAnim>("tranzition_mc", "tranzitionAnim")}},
};

const BreakCase kBreaks[] = {
    {"a link without art", [](rt::Library& lib) { lib.linkClass<rt::Clip>("ghostBtn"); },
     "ghostBtn: linked to a game class but has no art"},
    {"a renamed child",
     [](rt::Library& lib) {
         // This art leaves out the cover too, so more than one line may be told. The test searches
         // the joined text for the expected part and does not mind the others.
         lib.defineArt("screen", [](rt::Clip& c) {
             auto b = std::make_shared<rt::Clip>(2);
             b->setName("okButton");
             c.addChild(b);
         });
     },
     "screen: no child named \"okBtn\""},
    {"a one-look button where two are shown",
     [](rt::Library& lib) {
         lib.defineArt("screen", [](rt::Clip& c) {
             auto b = std::make_shared<rt::Clip>(1);
             b->setName("okBtn");
             c.addChild(b);
         });
     },
     "child \"okBtn\" needs 2 frames, has 1"},
    {"a cover that is a plain clip",
     [](rt::Library& lib) {
         lib.defineArt("screen", [](rt::Clip& c) {
             auto b = std::make_shared<rt::Clip>(2);
             b->setName("okBtn");
             c.addChild(b);
             auto cover = std::make_shared<rt::Clip>();
             // The same timeline as the good cover, so just the class of the child is wrong.
             coverArt(*cover);
             cover->setName("tranzition_mc");
             c.addChild(cover);
         });
     },
     "child \"tranzition_mc\" is not a tranzitionAnim"},
    {"a lost label",
     [](rt::Library& lib) {
         lib.defineArt("cover", [](rt::Clip& c) {
             c.addLabel("close", 2);
             c.stopAt(3);
             c.dispatchAt(3, "closed");
         });
     },
     "cover: no frame label \"open\""},
    {"an event that never comes",
     [](rt::Library& lib) {
         // The same timeline, the wrong word.
         lib.defineArt("cover", [](rt::Clip& c) {
             c.addLabel("close", 2);
             c.addLabel("open", 4);
             c.stopAt(1);
             c.stopAt(3);
             // Playing "close" runs from 2 to the stop at 3 and has sent nothing but "shut" by
             // then.
             c.dispatchAt(3, "shut");
             c.dispatchAt(5, "opened");
         });
     },
     "cover: playing \"close\" never sends \"closed\""},
    {"a symbol the game asks for that has no art", [](rt::Library& lib) { lib = rt::Library{}; },
     "screen: the game asks for it but it has no art"},
};

TEST(LibraryCheck, EveryBreakOfAContractIsTold) {
    test::TestRuntime t;
    {
        // The unbroken library has to come out empty first; otherwise a line that was there anyway
        // could pass for the answer to a break.
        rt::Library good;
        goodLibrary(good);
        EXPECT_TRUE(checkLibrary(good, kContracts).empty()) << joined(checkLibrary(good, kContracts));
    }
    for (const auto& c : kBreaks) {
        rt::Library lib;
        // A fresh library for each case keeps one break from showing up in the next.
        goodLibrary(lib);
        c.breakIt(lib);
        auto text = joined(checkLibrary(lib, kContracts));
        EXPECT_NE(text.find(c.expected), std::string::npos) << c.what << ":\n" << text;
    }
}

TEST(LibraryCheck, TheDebugStartUpRefusesABrokenLibrary) {
#ifdef NDEBUG
    GTEST_SKIP() << "the start-up check is part of debug builds only";
#else
    test::TestRuntime t;
    game::registerGameClasses(rt::library());
    art::registerAll(rt::library());
    rt::library().linkClass<rt::Clip>("ghostBtn");
    EXPECT_THROW(game::checkLibraryInDebugBuilds(rt::library()), std::logic_error);
#endif
}

}  // namespace
