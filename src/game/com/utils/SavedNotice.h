#pragma once
#include <memory>

#include "runtime/core/Handle.h"
#include "runtime/display/Clip.h"

namespace game {

// The "picture saved" notice over a screen: shown at once, faded out after three
// seconds, then taken off. Whoever shows it keeps this object; dropping it ends the
// pending fade and removal, and a screen that goes first takes the notice with it.
class SavedNotice {
public:
    static constexpr double ShownMs = 3000;
    static constexpr double FadeSeconds = 1;

    explicit SavedNotice(rt::Container& screen);
    SavedNotice(const SavedNotice&) = delete;
    SavedNotice& operator=(const SavedNotice&) = delete;

    // The notice on the screen, while it is there.
    std::shared_ptr<rt::Clip> clip() const { return savingScreen.lock(); }
    // Faded and removed, or never shown (no artwork, or the screen is gone).
    bool finished() const { return done_ || savingScreen.expired(); }

private:
    void fadeOut();

    std::weak_ptr<rt::Clip> savingScreen;
    rt::Handle myTimer;
    rt::Handle fading_;
    bool done_ = false;
};

// Puts a saved notice on top of `screen`.
std::unique_ptr<SavedNotice> showPictureSaved(rt::Container& screen);

}  // namespace game
