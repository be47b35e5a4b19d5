#pragma once
#include <memory>
#include <string>
#include <vector>

#include "com/utils/SavedNotice.h"
#include "runtime/core/Handle.h"
#include "runtime/display/Clip.h"
#include "runtime/events/Event.h"
#include "runtime/library/Library.h"

namespace game {

// The in-game menu bar: one button that unfolds rate, sound and save (and the back
// button of the hosting screen, which sits beside it while folded), over a dark
// layer that folds it again. Its artwork comes from the symbol it is linked to.
class menuButtons : public rt::Clip {
public:
    static constexpr double FoldSeconds = 0.5;

    menuButtons();
    ~menuButtons() override;

    void toggleMenu();
    void openMenu();
    void closeMenu() { fold(FoldSeconds); }
    void rateGame();
    void toggleSound();
    // A picture of the hosting screen without the bar and the screen's own controls.
    void saveScreen();

    // Whether the wardrobe's background strip was shown when the last picture was taken.
    bool bgSliderWasVisible = false;
    // The saved notices this bar has shown and may still fade out.
    const std::vector<std::unique_ptr<SavedNotice>>& notices() const { return notices_; }

private:
    void setUpOnce();
    void join();
    void tearDown();
    void fold(double seconds);
    void unfold(double seconds);
    void rememberAuthoredPosition(rt::DisplayObject* button);
    void raiseOnHost();
    void pressed(rt::Event& e, double scale);
    rt::DisplayObject* feedbackTarget(rt::Event& e) const;
    bool isOnDarkLayer(const rt::PointerEvent& e) const;

    std::shared_ptr<rt::DisplayObject> menuBtn_, rateBtn_, soundBtn_, saveBtn_, backBtn_, blackScreen_;
    std::vector<std::unique_ptr<SavedNotice>> notices_;
    bool setUp_ = false;
    rt::Handles stageListeners_;
    rt::Handles listeners_;  // while on the display
    rt::Handle blackScreenTap_;
    rt::Handle blackScreenFade_;
};

// Links the bar's artwork symbol to the class above.
void registerMenuBarClasses(rt::Library& lib);

}  // namespace game
