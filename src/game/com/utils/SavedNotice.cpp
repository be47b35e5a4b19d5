#include "com/utils/SavedNotice.h"

#include "runtime/Runtime.h"

namespace game {

SavedNotice::SavedNotice(rt::Container& screen) {
    auto notice = rt::library().tryCreate("pictureSavedScreen");
    if (!notice) {
        done_ = true;
        return;
    }
    // Only there to be seen: a tap on it goes to whatever lies beneath.
    notice->setMouseEnabled(false);
    notice->setMouseChildren(false);
    screen.addChild(notice);
    // Frame 2 is the "saved" look of the notice.
    notice->gotoAndStop(2);
    // It then rests for seconds over a screen that goes on moving (the menu folding
    // away): its pieces are made into pictures in its first frame rather than drawn
    // from the vectors first. Its glow makes it too big for one picture of the whole
    // notice in a frame, and such a picture, made in bands over the next frames, would
    // cost more than blitting its few pieces does for as long as it shows.
    auto& runtime = rt::Runtime::current();
    runtime.prepareDrawing(notice);
    runtime.drawApart(notice);
    for (const auto& look : notice->children()) runtime.drawApart(look);
    savingScreen = notice;
    myTimer = rt::timers().timeout(ShownMs, [this] { fadeOut(); });
}

void SavedNotice::fadeOut() {
    auto notice = savingScreen.lock();
    if (!notice) return;
    fading_ = rt::tweens().to(notice, FadeSeconds, {{"alpha", 0}}, [this] {
        done_ = true;
        if (auto shown = savingScreen.lock()) shown->removeFromParent();
    });
}

std::unique_ptr<SavedNotice> showPictureSaved(rt::Container& screen) { return std::make_unique<SavedNotice>(screen); }

}  // namespace game
