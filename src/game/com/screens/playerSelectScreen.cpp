#include "com/screens/playerSelectScreen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/PlayerSelectArt.h"
#include "art/SymbolNames.h"
#include "com/data/GameStates.h"
#include "com/data/Repository.h"
#include "com/screens/playerSelectPortrait.h"
#include "com/utils/FigureComposer.h"
#include "com/utils/WingFlap.h"
#include "runtime/Runtime.h"
#include "tranzitionAnim.h"

namespace game {

playerSelectScreen::playerSelectScreen(ScreenRoutes routes)
    : GameScreen(art::select::ScreenSymbol), routes_(std::move(routes)) {
    if (auto cover = transition()) cover->open();
    Repository::GAME_STATE = state::PlayerSelectScreen;
    persSelected = Repository::persSelected;
}

std::shared_ptr<rt::Clip> playerSelectScreen::fairy(int n) const {
    return child<rt::Clip>("pers" + std::to_string(n) + "Btn");
}

void playerSelectScreen::setUp() {
    voices_.playNext();
    panel_ = child<rt::Clip>(art::select::NamePanel);
    if (panel_) {
        panel_->setAlpha(0);
        panel_->setScale(0);
        // Shrunk to nothing it must not catch the taps meant for the fairies behind it.
        panel_->setVisible(false);
        for (const char* button : {art::select::SelectBtn, art::names::CloseBtn})
            if (auto b = panel_->child<rt::Container>(button)) b->setMouseChildren(false);
        namePanel_.attach(panel_, MoveSeconds);
    }
    dressFairies();
    for (int n = 1; n <= Repository::NUMBER_OF_PERS; ++n) {
        auto button = fairy(n);
        if (!button) continue;
        button->setMouseChildren(false);
        button->setButtonMode(true);
        beatWings(n);
        button->setNumber("ix", button->x());
        button->setNumber("iy", button->y());
        button->setNumber("iscaleX", button->scaleX());
        button->setNumber("iscaleY", button->scaleY());
    }
    taps_ = on(rt::events::Click, [this](rt::Event& e) { onTap(e); });
    portraitsDue_ = rt::onEnterFrame([this] { makeNextPortrait(); });
}

void playerSelectScreen::makeNextPortrait() {
    for (int n = 1; n <= Repository::NUMBER_OF_PERS; ++n) {
        auto& portraits = portraits_[static_cast<std::size_t>(n - 1)];
        auto button = fairy(n);
        auto figure = button ? button->child<rt::Clip>(art::select::Figure) : nullptr;
        rt::Matrix toDevice = rt::stage().deviceMatrix() * globalMatrix();
        double perUnit = std::hypot(toDevice.a, toDevice.b);
        if (figure && portraits.front && portraits.between && portraits.row) {
            if (makeNextWings(n, perUnit)) return;
            continue;
        }
        if (!figure) continue;
        // Pictured at the device pixels she covers in front, placed on whole pixels there.
        if (!portraits.front) {
            const auto& front = FrontPositions[static_cast<std::size_t>(n - 1)];
            rt::Point at = toDevice.apply({front[0], front[1]});
            portraits.front = portraitOf(*figure, perUnit, at.x - std::floor(at.x), at.y - std::floor(at.y));
        } else if (!portraits.between) {
            portraits.between = portraitOf(*figure, perUnit * betweenScale(n));
        } else {
            // Her very pixels where she stands in the row.
            rt::Point at = toDevice.apply({button->number("ix"), button->number("iy")});
            portraits.row =
                portraitOf(*figure, perUnit * rowScale(n), at.x - std::floor(at.x), at.y - std::floor(at.y));
        }
        return;  // one a frame
    }
    rt::Matrix toDevice = rt::stage().deviceMatrix() * globalMatrix();
    for (int n = 1; n <= Repository::NUMBER_OF_PERS; ++n)
        if (namePanel_.makeNextPicture(n, toDevice)) return;
    portraitsDue_.reset();
}

void playerSelectScreen::beatWings(int n) {
    auto& beat = wingBeats_[static_cast<std::size_t>(n - 1)];
    auto button = fairy(n);
    auto wings = button ? button->childByName(art::select::Wings) : nullptr;
    if (wings && !beat.active()) beat = startWingFlap(wings);
}

std::shared_ptr<rt::DisplayObject> playerSelectScreen::wingArt(int n) const {
    auto button = fairy(n);
    auto wings = button ? button->child<rt::Container>(art::select::Wings) : nullptr;
    if (!wings) return nullptr;
    for (const auto& piece : wings->children())
        if (piece->kind() != rt::DisplayKind::Bitmap) return piece;
    return nullptr;
}

bool playerSelectScreen::makeNextWings(int n, double perUnit) {
    constexpr int count = int(WingSizes * 3);
    auto& portraits = portraits_[static_cast<std::size_t>(n - 1)];
    if (portraits.wingsMade >= count) return false;
    auto art = wingArt(n);
    if (!art) return false;
    int i = portraits.wingsMade++;
    auto size = std::size_t(i / 3), folded = std::size_t(i % 3);
    double down = perUnit * wingSize(n, size);
    double across = down * std::pow(WingStep, double(folded));
    auto picture = portraitOf(*art, art->localMatrix(), across, down, 0, 0);
    if (picture) picture->setVisible(false);
    portraits.wings[size][folded] = picture;
    return true;
}

// Halfway, as scales go, between the row and the front: each picture then shrinks by
// the same most.
double playerSelectScreen::betweenScale(int n) const { return std::sqrt(rowScale(n)); }

double playerSelectScreen::rowScale(int n) const {
    auto button = fairy(n);
    double rest = button ? std::abs(button->number("iscaleX", 1)) : 1;
    return std::clamp(rest, 0.01, 1.0);
}

// Her wings' pictures: at her front size, between, and her size in the row, where the
// two left behind beat on as they fade.
double playerSelectScreen::wingSize(int n, std::size_t size) const {
    return size == 0 ? 1 : size == 1 ? betweenScale(n) : rowScale(n);
}

// The pictures stand in for her figure while she moves; at rest in the row she is her
// vectors again, drawn exactly at her own size.
void playerSelectScreen::showPortrait(int n, bool shown) {
    auto button = fairy(n);
    auto figure = button ? button->child<rt::Clip>(art::select::Figure) : nullptr;
    if (!figure) return;
    auto& portraits = portraits_[static_cast<std::size_t>(n - 1)];
    while (shown && !(portraits.front && portraits.between) && portraitsDue_.active())
        makeNextPortrait();  // tapped early
    showRowPortrait(n, false);
    if (!portraits.front || !portraits.between) return;
    for (const auto& portrait : {portraits.between, portraits.front}) {
        bool showing = portrait->parent() != nullptr;
        if (shown && !showing) button->addChildAt(portrait, button->childIndex(figure.get()) + 1);
        if (!shown && showing) button->removeChild(portrait.get());
    }
    figure->setVisible(!shown);
    showWingPictures(n, shown);
}

// Left in the row while another is brought forward, she fades as a whole, her figure and
// her beating wings put together afresh at every frame: her figure's many layers (some
// masked, which keeps them out of one cached picture) then come from one picture of her
// exactly as she stands there. Not while a picture of her moving still stands in (a
// move back cut short).
void playerSelectScreen::showRowPortrait(int n, bool shown) {
    auto button = fairy(n);
    auto figure = button ? button->child<rt::Clip>(art::select::Figure) : nullptr;
    auto& portraits = portraits_[static_cast<std::size_t>(n - 1)];
    const auto& row = portraits.row;
    if (!figure || !row || !row->bitmapData()) return;
    bool moving = portraits.front && portraits.front->parent() != nullptr;
    bool showing = row->parent() != nullptr;
    if (shown && (moving || showing)) return;
    if (shown) {
        button->addChildAt(row, button->childIndex(figure.get()) + 1);
        figure->setVisible(false);
    } else if (showing) {
        button->removeChild(row.get());
        figure->setVisible(true);
    }
}

// Her wings as pictures too, beating on while she moves and while she fades: each beat
// pose is then a smooth blit of a picture made while the row rested, where her wings' own
// vectors would be filled again at every pose of the beat.
void playerSelectScreen::showWingPictures(int n, bool shown) {
    auto button = fairy(n);
    auto wings = button ? button->child<rt::Container>(art::select::Wings) : nullptr;
    auto art = wingArt(n);
    auto& portraits = portraits_[static_cast<std::size_t>(n - 1)];
    if (!wings || !art || portraits.wingsMade < int(WingSizes * 3)) return;
    for (const auto& size : portraits.wings)
        for (const auto& picture : size) {
            if (!picture) continue;
            bool showing = picture->parent() != nullptr;
            if (shown && !showing) wings->addChild(picture);
            if (!shown && showing) wings->removeChild(picture.get());
        }
    art->setVisible(!shown);
    portraits.lastSize = std::abs(button->scaleX()), portraits.lastBeat = std::abs(wings->scaleX());
    if (shown && !portraitsPicked_.active()) portraitsPicked_ = rt::onEnterFrame([this] { pickPortraits(); });
    pickPortraits();
}

// Runs before the frame's tweens step, so it picks for the sizes one step on from now
// (the last step again): a picture shrunk by more than a smooth blit does is filtered
// at many times the cost, so the pick must not trail a shrinking move.
void playerSelectScreen::pickPortraits() {
    for (int n = 1; n <= Repository::NUMBER_OF_PERS; ++n) {
        auto& portraits = portraits_[static_cast<std::size_t>(n - 1)];
        auto button = fairy(n);
        if (!button || !portraits.front || !portraits.between) continue;
        auto wings = button->childByName(art::select::Wings);
        bool moving = portraits.front->parent() != nullptr;
        bool wingsPictured = portraits.wings[0][0] && portraits.wings[0][0]->parent() != nullptr;
        if (!moving && !wingsPictured) continue;
        double size = std::abs(button->scaleX()), beat = wings ? std::abs(wings->scaleX()) : 1;
        double nextSize = moving ? 2 * size - portraits.lastSize : size;
        // Her wings beat on whether she moves or fades, so their next step is always ahead.
        double nextBeat = 2 * beat - portraits.lastBeat;
        portraits.lastSize = size, portraits.lastBeat = beat;
        // A shade of enlarging, never seen on a moving figure, rather than too strong a shrink.
        constexpr double slack = 0.98;
        bool nearFront = std::min(size, nextSize) >= betweenScale(n) * slack;
        portraits.front->setVisible(nearFront);
        portraits.between->setVisible(!nearFront);
        if (!wings || !wingsPictured) continue;
        // The smallest set of wing pictures not narrower than she is about to be; across,
        // her wings show at her size times their beat, and the picture is just wider.
        double smallest = std::min(size, nextSize);
        std::size_t wingSet = 0;
        while (wingSet + 1 < WingSizes && wingSize(n, wingSet + 1) >= smallest * slack) ++wingSet;
        double across = std::min(size * beat, nextSize * nextBeat) / wingSize(n, wingSet);
        std::size_t folded = 0;
        while (folded + 1 < 3 && std::pow(WingStep, double(folded + 1)) >= across * slack) ++folded;
        for (std::size_t set = 0; set < WingSizes; ++set)
            for (std::size_t f = 0; f < 3; ++f)
                if (const auto& picture = portraits.wings[set][f]) picture->setVisible(set == wingSet && f == folded);
    }
}

// Each fairy wears what her record says, so the row shows the looks made in the wardrobe.
// Her own wings flap behind her, so the figure leaves out its wing variants.
void playerSelectScreen::dressFairies() {
    for (int n = 1; n <= Repository::NUMBER_OF_PERS; ++n) {
        auto button = fairy(n);
        auto figure = button ? button->child<rt::Clip>(art::select::Figure) : nullptr;
        if (!figure || Repository::persRecord(n).size() == 0) continue;
        std::vector<std::string> keys;
        for (const auto& key : Repository::dressupKeys(n))
            if (key != "wings") keys.push_back(key);
        composeFigure(*figure, n, keys, flaps_, LayerMeasure::AsShown);
    }
}

void playerSelectScreen::onTap(rt::Event& e) {
    const std::string& name = e.target()->name();
    for (int n = 1; n <= Repository::NUMBER_OF_PERS; ++n) {
        if (name != "pers" + std::to_string(n) + "Btn") continue;
        persSelected = n;
        voices_.playNext();
        bringForward(n);
        return;
    }
    if (name == art::select::SelectBtn) {
        Repository::persSelected = persSelected;
        destroyPlayerSelectScreen();
    } else if (name == art::names::CloseBtn) {
        hidePanel();
        putAllBack();
    } else if (name == art::names::BackBtn) {
        destroyPlayerSelectScreen();
    }
}

void playerSelectScreen::bringForward(int n) {
    moves_.clear();  // a put-back cut short leaves her picture standing in
    for (int other = 1; other <= Repository::NUMBER_OF_PERS; ++other)
        if (auto button = fairy(other)) button->setMouseEnabled(false);
    for (int other = 1; other <= Repository::NUMBER_OF_PERS; ++other)
        if (other != n)
            if (auto button = fairy(other)) {
                showWingPictures(other, true);
                showRowPortrait(other, true);
                rt::tweens().to(button, MoveSeconds, {{"alpha", 0}});
            }
    if (auto button = fairy(n)) {
        const auto& front = FrontPositions[static_cast<std::size_t>(n - 1)];
        showPortrait(n, true);
        rt::tweens().to(button, MoveSeconds, {{"x", front[0]}, {"y", front[1]}, {"scaleX", 1}, {"scaleY", 1}});
    }
    if (!panel_) return;
    if (auto names = panel_->child<rt::Clip>(art::select::Names)) names->gotoAndStop(n);
    namePanel_.open(n);
}

void playerSelectScreen::hidePanel() { namePanel_.close(); }

void playerSelectScreen::putAllBack() {
    moves_.clear();
    for (int n = 1; n <= Repository::NUMBER_OF_PERS; ++n) {
        auto button = fairy(n);
        if (!button) continue;
        moves_ += rt::tweens().to(button, MoveSeconds,
                                  {{"x", button->number("ix")},
                                   {"y", button->number("iy")},
                                   {"scaleX", button->number("iscaleX", 1)},
                                   {"scaleY", button->number("iscaleY", 1)},
                                   {"alpha", 1}},
                                  [this, n] { showPortrait(n, false); });
        button->setMouseEnabled(true);
    }
}

void playerSelectScreen::destroyPlayerSelectScreen() {
    if (leaving_) return;
    leaving_ = true;
    rt::services().analytics->event(Repository::GAME_ID,
                                    "levelSelected/" + Repository::persName(Repository::persSelected));
    taps_.reset();
    closeThrough([this] { onClosed(); });
}

void playerSelectScreen::onClosed() {
    // The tear-down has stopped this screen's tweens and wing flaps; the hub that opens
    // next keeps its own.
    flaps_.clear();
    for (auto& beat : wingBeats_) beat.reset();
    namePanel_.stop();
    auto routes = routes_;  // a copy: the screen ends in destroySelf
    routes.toHub();
    routes.destroySelf();
}

}  // namespace game
