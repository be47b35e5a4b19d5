#include "com/screens/playerSelectNamePanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/PlayerSelectArt.h"
#include "art/SymbolNames.h"
#include "com/screens/playerSelectPortrait.h"
#include "runtime/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"

namespace game {

void SelectNamePanel::attach(std::shared_ptr<rt::Clip> panel, double seconds) {
    panel_ = std::move(panel);
    seconds_ = seconds;
    if (!panel_) return;
    x_ = panel_->x(), y_ = panel_->y();
    for (const auto& piece : panel_->children()) {
        const std::string& name = piece->name();
        bool button = name == art::select::SelectBtn || name == art::names::CloseBtn;
        (button ? buttons_ : ribbon_).push_back(piece);
    }
}

bool SelectNamePanel::ready(int fairy) const {
    if (fairy < 1 || fairy > 3) return false;
    const Pictures& p = pictures_[static_cast<std::size_t>(fairy - 1)];
    return !p.failed && p.open && p.sizes.size() == std::size_t(Sizes);
}

bool SelectNamePanel::makeNextPicture(int fairy, const rt::Matrix& holderToDevice) {
    if (!panel_ || fairy < 1 || fairy > 3 || ready(fairy)) return false;
    auto names = panel_->child<rt::Clip>(art::select::Names);
    Pictures& p = pictures_[static_cast<std::size_t>(fairy - 1)];
    if (p.failed) return false;
    // Out, it shows pictures of its own, which must not be pictured in turn: later.
    if (panel_->visible()) return true;
    double perUnit = std::hypot(holderToDevice.a, holderToDevice.b);
    rt::Point at = holderToDevice.apply({x_, y_});
    // Open, the panel falls on whole pixels of the device exactly where its picture does.
    double phaseX = at.x - std::floor(at.x), phaseY = at.y - std::floor(at.y);
    int wasShowing = names ? names->currentFrame() : 0;
    if (names) names->gotoAndStop(fairy);
    std::shared_ptr<rt::Bitmap> made;
    if (p.sizes.empty() || !p.open) {
        // Full size, with and without the buttons.
        if (p.sizes.empty()) {
            made = portraitOf(*panel_, rt::Matrix{}, perUnit, phaseX, phaseY);
            p.sizes.push_back(made);
        } else {
            for (const auto& b : buttons_) b->setVisible(false);
            made = portraitOf(*panel_, rt::Matrix{}, perUnit, phaseX, phaseY);
            for (const auto& b : buttons_) b->setVisible(true);
            p.open = made;
        }
    } else {
        made = portraitOf(*panel_, rt::Matrix{}, perUnit * std::pow(SizeStep, double(p.sizes.size())));
        p.sizes.push_back(made);
    }
    if (names && wasShowing > 0) names->gotoAndStop(wasShowing);
    if (!made) {
        // Nothing to picture (no art): the vectors will do, as they always have.
        p.failed = true;
        return false;
    }
    made->setVisible(false);
    return true;
}

void SelectNamePanel::hidePictures() {
    const Pictures& p = pictures_[static_cast<std::size_t>(std::max(shown_, 1) - 1)];
    for (const auto& s : p.sizes) panel_->removeChild(s.get());
    if (p.open) panel_->removeChild(p.open.get());
    shown_ = 0;
}

void SelectNamePanel::showPieces(bool ribbon, bool buttons) {
    for (const auto& piece : ribbon_) piece->setAlpha(ribbon ? 1 : 0);
    for (const auto& piece : buttons_) piece->setAlpha(buttons ? 1 : 0);
}

void SelectNamePanel::open(int fairy) {
    if (!panel_) return;
    if (shown_ != fairy) {
        if (shown_) hidePictures();
        if (ready(fairy)) {
            const Pictures& p = pictures_[static_cast<std::size_t>(fairy - 1)];
            // Under its own pieces, which are unseen meanwhile: taps still find them first.
            for (const auto& s : p.sizes) panel_->addChildAt(s, 0), s->setVisible(false);
            panel_->addChildAt(p.open, 0), p.open->setVisible(false);
            shown_ = fairy;
        }
    }
    panel_->setVisible(true);
    moveTo(1);
}

void SelectNamePanel::close() {
    if (panel_) moveTo(0);
}

void SelectNamePanel::stop() { motion_.reset(); }

void SelectNamePanel::moveTo(double target) {
    from_ = panel_->scaleX(), to_ = target, t_ = 0;
    if (!motion_.active()) motion_ = rt::onEnterFrame([this] { step(); });
}

// The panel's size and fade go together, eased as every move of the game is.
void SelectNamePanel::step() {
    t_ = std::min(1.0, t_ + rt::Runtime::current().frameSeconds() / seconds_);
    double size = from_ + (to_ - from_) * rt::easeOut(t_);
    panel_->setScale(size);
    show(size);
    if (t_ < 1) return;
    motion_.reset();
    if (to_ == 0) {
        panel_->setVisible(false);
        if (shown_) hidePictures();
        showPieces(true, true);
        panel_->setAlpha(0);
    }
}

void SelectNamePanel::show(double size) {
    if (!shown_) {
        // No pictures yet (tapped at once): the panel itself, faded as it grows.
        showPieces(true, true);
        panel_->setAlpha(size);
        return;
    }
    const Pictures& p = pictures_[static_cast<std::size_t>(shown_ - 1)];
    panel_->setAlpha(1);
    bool isOpen = size >= 1 && to_ == 1 && t_ >= 1;
    showPieces(false, isOpen);
    p.open->setVisible(isOpen);
    // The smallest picture no smaller than the panel is now.
    std::size_t pick = 0;
    while (pick + 1 < p.sizes.size() && std::pow(SizeStep, double(pick + 1)) >= size * (1 - 1e-9)) ++pick;
    for (std::size_t i = 0; i < p.sizes.size(); ++i) {
        p.sizes[i]->setVisible(!isOpen && i == pick && size > 0);
        p.sizes[i]->setAlpha(size);
    }
}

}  // namespace game
