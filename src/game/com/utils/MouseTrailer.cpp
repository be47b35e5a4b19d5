/*
 * Each press adds a burst of sparkles near the pointer, and a per-frame update moves, fades and
 * finally drops them. burst stores a sparkle's speed, fade rate and bounds as numbers on the clip
 * itself, and update reads them back under the same keys. Both work on particleArray, which has to
 * stay in step with the display children. Nothing moves or appears until init subscribes to frames
 * and presses.
 */
#include "com/utils/MouseTrailer.h"

#include <algorithm>
#include <string>

#include "com/data/Repository.h"
#include "runtime/Runtime.h"
#include "runtime/events/Event.h"

namespace game {

namespace {
// Keys built once: the update runs every frame for every sparkle.
const std::string BoundyLeft = "boundyLeft";
const std::string BoundyTop = "boundyTop";
const std::string BoundyRight = "boundyRight";
const std::string BoundyBottom = "boundyBottom";
const std::string SpeedX = "speedX";
const std::string SpeedY = "speedY";
const std::string FadeSpeed = "fadeSpeed";
// Sparkles start a little below and right of the fingertip, where the eye sees them.
constexpr double PressOffset = 10;
}  // namespace

MouseTrailer::MouseTrailer() {
    setName("mouseTrailer");
    setMouseEnabled(false);
    setMouseChildren(false);
}

void MouseTrailer::init() {
    for (auto& sparkle : particleArray) removeChild(sparkle.get());
    particleArray.clear();
    frame_ = rt::onEnterFrame([this] { update(); });
    rt::Stage& stage = Repository::STAGE_REF ? *Repository::STAGE_REF : rt::stage();
    // Presses bubble up to the stage, so it hears them wherever they land.
    press_ =
        stage.on<rt::PointerEvent>(rt::events::PointerDown, [this](rt::PointerEvent& e) { burst(e.stageX, e.stageY); });
}

void MouseTrailer::burst(double stageX, double stageY) {
    // Sparkles are placed in the trailer's own coordinates, so the stage point is converted once,
    // offset included.
    rt::Point start = globalToLocal({stageX + PressOffset, stageY + PressOffset});
    auto& random = rt::random();
    for (int i = 0; i < particleTotal; ++i) {
        auto sparkle = rt::library().tryCreate("bat1");
        if (!sparkle) return;
        sparkle->setMouseEnabled(false);
        sparkle->setMouseChildren(false);
        sparkle->setPosition(start.x, start.y);
        sparkle->setRotation(random.next() * 360);
        sparkle->setAlpha(0.5 + random.next() * 0.5);
        sparkle->setNumber(BoundyLeft, start.x - particleRange);
        sparkle->setNumber(BoundyTop, start.y - particleRange);
        sparkle->setNumber(BoundyRight, start.x + particleRange);
        sparkle->setNumber(BoundyBottom, start.y + particleRange);
        // The difference of two draws gives either direction and favours slow speeds: a = 0.8 and
        // b = 0.2 give (1.2 - 0.3) * 1.5 = 1.35 units a frame at the default maximum of 1.5.
        double a = random.next(), b = random.next();
        sparkle->setNumber(SpeedX, (a * particleMaxSpeed - b * particleMaxSpeed) * particleMaxSpeed);
        double c = random.next(), d = random.next();
        sparkle->setNumber(SpeedY, (c * particleMaxSpeed - d * particleMaxSpeed) * particleMaxSpeed);
        sparkle->setNumber(FadeSpeed, random.next() * particleFadeSpeed);
        particleArray.push_back(sparkle);
        addChild(sparkle);
    }
}

void MouseTrailer::update() {
    // One pass that moves every sparkle and closes the gaps of the faded ones in place.
    auto keep = particleArray.begin();
    for (auto it = particleArray.begin(); it != particleArray.end(); ++it) {
        rt::Clip& sparkle = **it;
        double fade = sparkle.number(FadeSpeed);
        sparkle.setAlpha(sparkle.alpha() - fade);
        sparkle.setX(sparkle.x() + sparkle.number(SpeedX));
        sparkle.setY(sparkle.y() + sparkle.number(SpeedY));
        if (sparkle.alpha() <= 0) {
            // The array still owns the clip here, so the reference stays valid after the clip
            // leaves the display.
            removeChild(&sparkle);
            continue;
        }
        // Outside its bounds a sparkle fades faster with every frame: a rate of 0.02 becomes 0.07,
        // then 0.12, while it stays out.
        if (sparkle.x() < sparkle.number(BoundyLeft) || sparkle.x() > sparkle.number(BoundyRight) ||
            sparkle.y() < sparkle.number(BoundyTop) || sparkle.y() > sparkle.number(BoundyBottom))
            sparkle.setNumber(FadeSpeed, fade + particleFadeSpeed);
        if (keep != it) *keep = std::move(*it);
        ++keep;
    }
    // The survivors now fill the front in their old order; what remains from keep onwards is cut
    // off.
    particleArray.erase(keep, particleArray.end());
}

}  // namespace game
