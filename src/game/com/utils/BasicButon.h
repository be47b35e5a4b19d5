#pragma once
#include "runtime/core/Handle.h"
#include "runtime/display/Clip.h"

namespace game {

// The placed buttons' common feel: a little give and a sound when pressed, and a
// move towards the real screen edge so the layout uses the spare room. The feel is
// switched on at every joining of the display and off at every leaving; the move
// happens at the first joining only.
class BasicButon : public rt::Clip {
public:
    BasicButon() : BasicButon(true) {}

protected:
    explicit BasicButon(bool arranged);

private:
    void join();
    bool arranged_;
    bool setUp_ = false;
    rt::Handles stageListeners_;
    rt::Handles feedback_;  // while on the display
};

// The same feel for buttons that belong to a picture (a sign on a house, a choice on
// a panel): they stay where they are drawn on every screen.
class FixedButon : public BasicButon {
public:
    FixedButon() : BasicButon(false) {}
};

// Pushes an object towards the nearer screen edge by the spare room, then raises it
// by 90 units when it lies in the upper half. Named exemptions stay put.
void autoArrangeButtons(rt::DisplayObject& button, bool honourExemptions = true);
bool isArrangementExempt(const std::string& instanceName);

// Plays an effect once; a sound the assets lack is skipped.
void playEffectOnce(const std::string& soundName);

}  // namespace game
