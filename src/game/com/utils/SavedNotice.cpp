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
