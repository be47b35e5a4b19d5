#include "com/utils/BasicButon.h"

#include <array>
#include <string_view>

#include "DocumentClass.h"
#include "com/data/Repository.h"
#include "com/sounds/FxSound.h"
#include "runtime/Runtime.h"
#include "runtime/events/Event.h"

namespace game {

namespace {
constexpr std::array<std::string_view, 12> Exempt{"privacyBtn", "okBtn",    "yesBtn",       "princeBtn",
                                                  "noBtn",      "playBtn",  "playBtnIntro", "pers1Btn",
                                                  "pers2Btn",   "pers3Btn", "bgBtn",        "nextGameBtn"};
}

bool isArrangementExempt(const std::string& instanceName) {
    for (auto name : Exempt)
        if (name == instanceName) return true;
    return false;
}

void autoArrangeButtons(rt::DisplayObject& button, bool honourExemptions) {
    if (honourExemptions && isArrangementExempt(button.name())) return;
    if (DocumentClass::arrangeByWidth) {
        double room = Repository::horizontalOffset();
        button.setX(button.x() < Repository::STAGE_WIDTH / 2 ? button.x() - room : button.x() + room);
    } else {
        double room = Repository::verticalOffset();
        button.setY(button.y() < Repository::STAGE_HEIGHT / 2 ? button.y() - room : button.y() + room);
    }
    if (button.y() < Repository::STAGE_HEIGHT / 2) button.setY(button.y() - 90);
}

void playEffectOnce(const std::string& soundName) {
    try {
        FxSound::PlaySound(soundName, 1);
    } catch (const SoundNotFound&) {
    }
}

BasicButon::BasicButon(bool arranged) : arranged_(arranged) {
    // Joining and leaving are answered alike every time, so a button moved to another
    // parent (a strip that recycles its thumbnails) still answers taps.
    stageListeners_ += on(rt::events::AddedToStage, [this](rt::Event& e) {
        if (e.target() == this) join();
    });
    stageListeners_ += on(rt::events::RemovedFromStage, [this](rt::Event& e) {
        if (e.target() == this) feedback_.clear();
    });
}

void BasicButon::join() {
    if (!setUp_) {
        setUp_ = true;
        setButtonMode(true);
        // The button as a whole takes the pointer, whatever its artwork is made of.
        setMouseChildren(false);
        // Arranged once in its life: moving again on every join would walk it off the screen.
        if (arranged_) autoArrangeButtons(*this);
        // A tap shrinks and restores it: kept out of its neighbours' pictures, it costs
        // only its own, not a screen's worth of pictures made again twice.
        if (rt::Runtime::exists())
            rt::Runtime::current().drawApart(std::static_pointer_cast<const rt::DisplayObject>(shared_from_this()));
    }
    feedback_.clear();
    setScale(1);
    feedback_ += on(rt::events::PointerDown, [this](rt::Event&) {
        setScale(0.9);
        playEffectOnce("buttonSound");
    });
    feedback_ += on(rt::events::Click, [this](rt::Event&) { setScale(1); });
    feedback_ += on(rt::events::PointerOut, [this](rt::Event&) { setScale(1); });
}

}  // namespace game
