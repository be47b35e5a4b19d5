#include "com/screens/manicureEngine.h"

#include <array>
#include <cctype>

#include "com/data/Repository.h"
#include "com/utils/BasicButon.h"
#include "com/utils/CustomSliderHorizontal.h"
#include "com/utils/publicMethods.h"
#include "runtime/Runtime.h"

namespace game {

namespace {

constexpr int CanvasWidth = 300, CanvasHeight = 600;
constexpr std::uint32_t BareNail = 0xFFFFD1C1;
constexpr double BrushRadius = 50;
constexpr double PulseScale = 1.1, PulseSeconds = 0.2;

std::string numbered(const std::string& base, int n) { return base + std::to_string(n); }

// The finished look: both hands side by side, each nail on its fingertip.
struct Place {
    double x, y, scale;
};
constexpr std::array<Place, 2> doneHands{{{241, 890, 0.53}, {509, 865, 0.53}}};
constexpr std::array<Place, 10> doneNails{{{71, 569, 0.095},
                                           {148, 485, 0.12},
                                           {215, 457, 0.12},
                                           {294, 479, 0.12},
                                           {402, 671, 0.138},
                                           {350, 646, 0.138},
                                           {458, 454, 0.12},
                                           {537, 432, 0.12},
                                           {604, 460, 0.12},
                                           {677, 544, 0.095}}};

void record(rt::DisplayObject& o, bool withRotation) {
    o.setNumber("ix", o.x());
    o.setNumber("iy", o.y());
    o.setNumber("iscaleX", o.scaleX());
    o.setNumber("iscaleY", o.scaleY());
    if (withRotation) o.setNumber("irotation", o.rotation());
}

void restore(rt::DisplayObject& o, bool withRotation) {
    o.setPosition(o.number("ix"), o.number("iy"));
    o.setScaleX(o.number("iscaleX", 1));
    o.setScaleY(o.number("iscaleY", 1));
    if (withRotation) o.setRotation(o.number("irotation"));
}

void playSubcategorySound() { playEffectOnce("subcategorySound"); }

std::vector<std::shared_ptr<rt::Container>> numberedChildren(const rt::Container& holder, const std::string& base) {
    std::vector<std::shared_ptr<rt::Container>> found;
    for (int i = 1;; ++i) {
        auto c = holder.child<rt::Container>(numbered(base, i));
        if (!c) break;
        found.push_back(std::move(c));
    }
    return found;
}

}  // namespace

manicureEngine::manicureEngine(const std::string& symbol) : GameScreen(symbol) {
    // 1. The done-mode buttons.
    if (auto save = named("saveBtn"))
        doneButtons_ += save->on(rt::events::Click, [this](rt::Event&) { savePressed(); });
    if (auto bg = named("bgBtn")) doneButtons_ += bg->on(rt::events::Click, [this](rt::Event&) { changeBg(); });
    // 2.-3.
    setUpNails();
    activateNormalMode();
    // 4.-6.
    setUpHands();
    selectHand(1);
    for (int h = 1; h <= 2; ++h)
        if (auto p = hand(h)) record(*p, false);
    for (int n = 1; n <= nailsNumber; ++n) record(*nail(n), true);
    // 7.-9.
    activaeManicure();
    manageSliderIn("formBtn");
    for (const char* button : {"handBtn1", "handBtn2"})
        if (auto b = named(button)) handButtons_ += b->on(rt::events::Click, [this](rt::Event&) { changeHand(); });
}

manicureEngine::~manicureEngine() = default;

std::shared_ptr<rt::Container> manicureEngine::nail(int n) const { return child<rt::Container>(numbered("nail", n)); }
std::shared_ptr<rt::Container> manicureEngine::hand(int n) const { return child<rt::Container>(numbered("pers", n)); }

std::shared_ptr<rt::Container> manicureEngine::currentNail() const {
    return myCurrentNail.empty() ? nullptr : child<rt::Container>(myCurrentNail);
}

void manicureEngine::show(const std::string& name, bool visible) const {
    if (auto o = named(name)) o->setVisible(visible);
}

void manicureEngine::setUpNails() {
    currentForm = 1;
    nailsNumber = 0;
    for (int n = 1;; ++n) {
        auto nl = nail(n);
        if (!nl) break;
        nailsNumber = n;
        record(*nl, true);
        std::string name = nl->name();
        nailTaps_[n] = nl->on(rt::events::Click, [this, name](rt::Event&) { activateFingerMode(name); });
        nl->setFlag("colorChanged", false);
        for (const char* category : {"tips", "gem", "stickNail"}) makeCategoyInvisible(*nl, category);
    }
    nailForms = 0;
    if (auto first = nail(1))
        while (first->childByName(numbered("masks", nailForms + 1))) ++nailForms;
    for (int n = 1; n <= nailsNumber; ++n) showForm(*nail(n), 1);
    setupConvas(1, nailsNumber);
}

void manicureEngine::setUpHands() {
    for (int h = 1; h <= 2; ++h)
        if (auto p = hand(h)) makeCategoyInvisible(*p);
    if (auto mask = named("sliderMask")) mask->setMouseEnabled(false);
    auto p1 = hand(1), p2 = hand(2);
    if (!p1 || !p2) return;
    for (int i = 1;; ++i) {
        auto a = p1->childByName(numbered("ring", i)), b = p2->childByName(numbered("ring", i));
        if (!a || !b) break;
        a->setFlag("active", false);
        b->setFlag("active", false);
    }
}

void manicureEngine::selectHand(int h) {
    handSelected = h;
    show("pers1", h == 1);
    show("pers2", h == 2);
    for (int n = 1; n <= nailsNumber; ++n) nail(n)->setVisible((n <= 5) == (h == 1));
}

void manicureEngine::showForm(rt::Container& nl, int form) const {
    for (int j = 1; j <= nailForms; ++j) {
        if (auto m = nl.childByName(numbered("masks", j))) m->setVisible(j == form);
        if (auto o = nl.childByName(numbered("nailsOver", j))) o->setVisible(j == form);
    }
}

void manicureEngine::rearmNails() {
    int first = firstNailOf(handSelected);
    nailsNumber = 0;
    for (int n = 1;; ++n) {
        auto nl = nail(n);
        if (!nl) break;
        nailsNumber = n;
        if (n >= first && n < first + 5) nl->setVisible(true);
        restore(*nl, true);
        if (!nailTaps_[n].active()) {
            std::string name = nl->name();
            nailTaps_[n] = nl->on(rt::events::Click, [this, name](rt::Event&) { activateFingerMode(name); });
        }
    }
}

void manicureEngine::armBars() {
    barTaps_.clear();
    for (auto [bar, scope] : {std::pair{"sliderZoomOut", "in"}, {"sliderZoomIn", "out"}}) {
        auto b = child<rt::Container>(bar);
        if (!b) continue;
        for (const auto& c : b->children())
            if (auto button = std::dynamic_pointer_cast<rt::Container>(c)) button->setMouseChildren(false);
        barTaps_ += b->on(rt::events::Click, [this, scope = scope](rt::Event& e) { barTapped(e, scope); });
    }
}

void manicureEngine::barTapped(rt::Event& e, const char* scope) {
    if (!e.target()) return;
    sliderType = scope;
    manageSliderIn(e.target()->name());
}

void manicureEngine::activateNormalMode() {
    manicureState = HandMode;
    show("nextBtn", true);
    removeDraw();
    if (strip_) {
        removeSEvents();
        strip_->setMask(nullptr);
        strip_->removeFromParent();
        strip_.reset();
    }
    manageSliderOut();
    show(numbered("pers", handSelected), true);
    show("handBtn1", handSelected == 1);
    show("handBtn2", handSelected == 2);
    show("finger", false);
    if (auto finger = named("finger")) finger->setRotation(0);
    show("sliderZoomIn", false);
    show("sliderZoomOut", true);
    show("moreGamesBtn", false);
    rearmNails();
    armBars();
}

void manicureEngine::activaeManicure() {
    manicureState = HandMode;
    rearmNails();
    show("sliderZoomOut", true);
    show("nextBtn", true);
    for (const char* hidden : {"menuButtons", "saveBtn", "bgBtn"}) show(hidden, false);
    selectHand(handSelected);
    show("handBtn1", handSelected == 1);
    show("handBtn2", handSelected == 2);
    if (auto next = named("nextBtn"))
        nextTap_ = next->on(rt::events::Click, [this](rt::Event&) {
            if (manicureState == HandMode) handleNextBtnPress();
        });
    for (int h = 1; h <= 2; ++h)
        if (auto p = hand(h)) restore(*p, false);
    for (int n = 1; n <= nailsNumber; ++n) restore(*nail(n), true);
}

void manicureEngine::changeHand() {
    if (manicureState != HandMode) return;
    removeRingEvents();
    if (handSelected == 1) {
        show("tapHere", false);
        selectHand(2);
    } else {
        selectHand(1);
    }
    show("handBtn1", handSelected == 1);
    show("handBtn2", handSelected == 2);
    removeRingEvents();
}

void manicureEngine::activateFingerMode(const std::string& nailName) {
    if (manicureState != HandMode) return;
    auto nl = child<rt::Container>(nailName);
    if (!nl) return;
    removeRingEvents();
    for (const char* hidden : {"tapHere", "moreGamesBtn", "nextBtn"}) show(hidden, false);
    manicureState = NailMode;
    myCurrentNail = nailName;
    if (strip_) {
        removeSEvents();
        strip_->setMask(nullptr);
        strip_->removeFromParent();
        strip_.reset();
    }
    manageSliderOut();
    for (const char* hidden : {"handBtn1", "handBtn2", "pers1", "pers2", "sliderZoomOut"}) show(hidden, false);
    show("finger", true);
    show("sliderZoomIn", true);
    double turn = handSelected == 1 ? 0 : 180;
    nl->setPosition(355, 490);
    nl->setScale(1);
    nl->setRotation(turn);
    // The other hand's nails point the other way on the finger: the finger turns with
    // them, so the nail always sits on its fingertip.
    if (auto finger = named("finger")) finger->setRotation(turn);
    for (auto& [n, tap] : nailTaps_) tap.reset();
    for (int n = 1; n <= nailsNumber; ++n) nail(n)->setVisible(false);
    nl->setVisible(true);
    setCurrentConvas(*nl);
}

void manicureEngine::activateDoneMenu() {
    show("moreGamesBtn", true);
    if (strip_) {
        removeSEvents();
        strip_->setMask(nullptr);
        strip_->removeFromParent();
        strip_.reset();
    }
    manageSliderOut();
    removeRingEvents();
    removeDraw();
    for (auto& [n, tap] : nailTaps_) tap.reset();
    for (const char* hidden : {"nextBtn", "tapHere", "sliderZoomIn", "sliderZoomOut", "handBtn1", "handBtn2", "finger"})
        show(hidden, false);
    show("saveBtn", true);
    show("bgBtn", true);
    manicureState = DoneMode;
    show("menuButtons", true);
    for (int h = 1; h <= 2; ++h)
        if (auto p = hand(h)) {
            p->setVisible(true);
            p->setPosition(doneHands[h - 1].x, doneHands[h - 1].y);
            p->setScale(doneHands[h - 1].scale);
        }
    for (int n = 1; n <= nailsNumber; ++n) {
        auto nl = nail(n);
        nl->setVisible(true);
        nl->setRotation(nl->number("irotation"));
        if (n <= int(doneNails.size())) {
            nl->setPosition(doneNails[n - 1].x, doneNails[n - 1].y);
            nl->setScale(doneNails[n - 1].scale);
        }
    }
    doneShown();
}

void manicureEngine::manageSliderIn(const std::string& buttonName) {
    createSlider(buttonName);
    // A tap beside the buttons opens no strip and leaves the backdrop as it was.
    if (strip_)
        if (auto back = named("sliderSecound")) back->setAlpha(1);
}

void manicureEngine::manageSliderOut() {
    if (auto back = named("sliderSecound")) back->setAlpha(0);
}

void manicureEngine::createSlider(const std::string& buttonName) {
    removeRingEvents();
    if (sliderType == "in") rearmNails();
    removeDraw();
    if (strip_) {
        removeSEvents();
        strip_->setMask(nullptr);
        strip_->removeFromParent();
        strip_.reset();
    }
    myObject = buttonName.size() > 3 ? buttonName.substr(0, buttonName.size() - 3) : std::string{};
    if (myObject.empty()) return;
    strip_ = rt::library().tryCreate(myObject + "Slider");
    if (!strip_) return;
    strip_->setName(myObject + "Slider");
    addChild(strip_);
    strip_->setY(sliderPozY + Repository::verticalOffset());
    strip_->setMask(named("sliderMask"));
    hookCategory();
}

void manicureEngine::hookCategory() {
    auto& s = *strip_;
    auto onClick = [this, &s](void (manicureEngine::*handler)(rt::Event&)) {
        stripHooks_ += s.on(rt::events::Click, [this, handler](rt::Event& e) { (this->*handler)(e); });
    };
    auto pulsing = [&] {
        stripHooks_ += s.on(rt::events::PointerDown, [this](rt::Event&) { onDownSlider(); });
        for (const auto& c : s.children()) {
            c->setVisible(true);
            c->setNumber("iscaleX", c->scaleX());
            c->setNumber("iscaleY", c->scaleY());
        }
    };
    if (myObject == "form") {
        onClick(&manicureEngine::onFormClicked);
    } else if (myObject == "tips") {
        onClick(&manicureEngine::onTipsClicked);
    } else if (myObject == "gem" || myObject == "stickNail") {
        onClick(&manicureEngine::onGemClicked);
    } else if (myObject == "tatoos") {
        onClick(&manicureEngine::onTatooClicked);
    } else if (myObject == "matPaint" || myObject == "sparklePaint") {
        pulsing();
        onClick(&manicureEngine::onColorClicked);
    } else if (myObject == "ring") {
        pulsing();
        onClick(&manicureEngine::onRingClicked);
    }
}

void manicureEngine::removeSEvents() {
    stripHooks_.clear();
    pulses_.clear();
}

void manicureEngine::makeCategoyInvisible(rt::Container& clip, const std::string& category) {
    for (const auto& c : clip.children()) {
        if (c->kind() != rt::DisplayKind::Clip && c->kind() != rt::DisplayKind::Container) continue;
        if (category.empty()) {
            if (c->name() != "body" && c->name() != "skin") c->setVisible(false);
        } else if (publicMethods::getName(c->name()) == category) {
            c->setVisible(false);
        }
    }
}

void manicureEngine::makeElementVisible(rt::Container& holder, const std::string& name) {
    if (auto c = holder.childByName(name)) {
        c->setVisible(true);
        c->setFlag("active", true);
    }
}

int manicureEngine::elementNumber(const rt::DisplayObject* target) const {
    if (!target || !strip_ || target->parent() != strip_.get()) return -1;
    const std::string& name = target->name();
    if (name.rfind("instance", 0) == 0 || name.size() <= myObject.size() || name.compare(0, myObject.size(), myObject))
        return -1;
    auto digits = name.substr(myObject.size());
    if (digits.size() > 6) return -1;
    for (char ch : digits)
        if (!std::isdigit(static_cast<unsigned char>(ch))) return -1;
    return std::stoi(digits);
}

// Paint canvases ---------------------------------------------------------------------

void manicureEngine::setupConvas(int first, int last) {
    for (int n = first; n <= last; ++n)
        if (auto nl = nail(n)) setupConvasUniq(*nl);
}

void manicureEngine::setupConvasUniq(rt::Container& nl) {
    auto data = std::make_shared<rt::BitmapData>(CanvasWidth, CanvasHeight, false, BareNail);
    auto canvas = std::make_shared<rt::Bitmap>(data);
    canvas->setPosition(-CanvasWidth / 2.0, -CanvasHeight / 2.0);
    // Just below the last form's mask, so every form's overlay and every decoration lies
    // above the paint.
    auto lastMask = nl.childByName(numbered("masks", nailForms));
    int at = lastMask ? nl.childIndex(lastMask.get()) : nl.numChildren();
    nl.addChildAt(canvas, at);
    canvas->setMask(nl.childByName(numbered("masks", currentForm)));
}

void manicureEngine::setCurrentConvas(rt::Container& nl) {
    for (auto it = nl.children().rbegin(); it != nl.children().rend(); ++it)
        if (auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(*it)) {
            canvas_ = bitmap;
            return;
        }
}

// Forms and tips -----------------------------------------------------------------------

void manicureEngine::onFormClicked(rt::Event& e) {
    int n = elementNumber(e.target());
    if (n < 0) return;
    myObjectNumber = currentForm = n;
    if (sliderType == "in") {
        bool painted = false;
        for (int i = 1; i <= nailsNumber; ++i) painted = painted || nail(i)->flag("colorChanged");
        if (formConfirmIn && painted) {
            formConfirmIn = false;
            openConfirm(
                "redo",
                [this, n] {
                    closeConfirm();
                    applyFormToHand(n);
                },
                [this] { closeConfirm(); });
            return;
        }
        playSubcategorySound();
        applyFormToHand(n);
        return;
    }
    auto current = currentNail();
    if (formConfirmOut && current && current->flag("colorChanged")) {
        formConfirmOut = false;
        openConfirm(
            "redo",
            [this, n] {
                playSubcategorySound();
                closeConfirm();
                changeFormSelected(n);
            },
            [this] { closeConfirm(); });
        return;
    }
    playSubcategorySound();
    changeFormSelected(n);
}

void manicureEngine::applyFormToHand(int form) {
    currentForm = form;
    int first = firstNailOf(handSelected);
    for (int n = first; n < first + 5 && n <= nailsNumber; ++n) {
        auto nl = nail(n);
        makeCategoyInvisible(*nl, "tips");
        setCurrentConvas(*nl);
        if (canvas_ && canvas_->parent() == nl.get()) canvas_->removeFromParent();
    }
    for (int n = first; n < first + 5 && n <= nailsNumber; ++n) showForm(*nail(n), form);
    setupConvas(first, std::min(first + 4, nailsNumber));
}

void manicureEngine::changeFormSelected(int form) {
    auto nl = currentNail();
    if (!nl) return;
    currentForm = form;
    if (canvas_ && canvas_->parent() == nl.get()) canvas_->removeFromParent();
    setupConvasUniq(*nl);
    makeCategoyInvisible(*nl, "tips");
    setCurrentConvas(*nl);
    showForm(*nl, form);
}

void manicureEngine::onTipsClicked(rt::Event& e) {
    int n = elementNumber(e.target());
    if (n < 0) return;
    myObjectNumber = n;
    bool ask = tipsConfirm;
    tipsConfirm = false;
    if (ask) {
        openConfirm(
            "redo",
            [this, n] {
                playSubcategorySound();
                closeConfirm();
                applyTips(n);
            },
            [this] { closeConfirm(); });
        return;
    }
    playSubcategorySound();
    applyTips(n);
}

void manicureEngine::applyTips(int tips) {
    int first = firstNailOf(handSelected);
    for (int n = first; n < first + 5 && n <= nailsNumber; ++n) {
        auto nl = nail(n);
        std::vector<rt::DisplayObject*> bitmaps;
        for (const auto& c : nl->children())
            if (c->kind() == rt::DisplayKind::Bitmap) bitmaps.push_back(c.get());
        for (auto* b : bitmaps) nl->removeChild(b);
        makeCategoyInvisible(*nl, "tips");
        showForm(*nl, 0);
        makeElementVisible(*nl, numbered("tips", tips));
    }
}

// Gems, stickers, tattoos ---------------------------------------------------------------

void manicureEngine::onGemClicked(rt::Event& e) {
    playSubcategorySound();
    int n = elementNumber(e.target());
    auto nl = currentNail();
    if (n < 0 || !nl) return;
    makeCategoyInvisible(*nl, myObject);
    if (auto element = nl->childByName(numbered(myObject, n))) element->setAlpha(1);
    makeElementVisible(*nl, numbered(myObject, n));
}

void manicureEngine::onTatooClicked(rt::Event& e) {
    int n = elementNumber(e.target());
    auto p = hand(handSelected);
    if (n < 0 || !p) return;
    playSubcategorySound();
    makeCategoyInvisible(*p, "tatoos");
    if (auto tattoo = p->childByName(numbered("tatoos", n))) tattoo->setAlpha(1);
    makeElementVisible(*p, numbered("tatoos", n));
}

// Paint ----------------------------------------------------------------------------------

void manicureEngine::onDownSlider() { stripTap_.press(rt::stage().pointerX()); }

void manicureEngine::onColorClicked(rt::Event& e) {
    if (!stripTap_.isTap(rt::stage().pointerX())) return;
    int n = elementNumber(e.target());
    if (n < 0) return;
    playSubcategorySound();
    removeAnim();
    removeDraw();
    myObjectNumber = n;
    startAnim(e.target()->shared_from_this());
    addDraw();
}

void manicureEngine::addDraw() {
    auto pattern = rt::library().tryCreate(numbered(myObject, myObjectNumber));
    if (!pattern) return;
    auto box = pattern->localBounds();
    int w = std::max(1, int(std::ceil(box.x + box.width))), h = std::max(1, int(std::ceil(box.y + box.height)));
    auto tile = std::make_shared<rt::BitmapData>(w, h, false, 0xFFFFFFFF);
    tile->draw(*pattern);
    brush_ = std::make_unique<rt::Graphics>();
    brush_->noLine();
    brush_->beginBitmapFill(tile, rt::Matrix{}, true, false);
    brush_->drawCircle(0, 0, BrushRadius);
    brush_->endFill();
    auto& stage = rt::stage();
    brushHooks_ += stage.on(rt::events::PointerDown, [this](rt::Event&) { stroke_ = true; });
    brushHooks_ += stage.on(rt::events::PointerUp, [this](rt::Event&) { stroke_ = false; });
    brushHooks_ += rt::onEnterFrame([this] { render(); });
}

void manicureEngine::render() {
    if (!brush_ || !stroke_) return;
    auto nl = currentNail();
    if (!nl) return;
    nl->setFlag("colorChanged", true);
    // A nail without a canvas of its own (tips took it) paints nothing: never another
    // nail's canvas.
    if (!canvas_ || canvas_->parent() != nl.get()) return;
    auto& stage = rt::stage();
    auto p = nl->globalToLocal({stage.pointerX(), stage.pointerY()});
    canvas_->bitmapData()->draw(*brush_, rt::Matrix::translation(p.x - canvas_->x(), p.y - canvas_->y()));
    canvas_->bitmapData()->markDirty();
    rt::DisplayObject::touch();
}

void manicureEngine::removeDraw() {
    brushHooks_.clear();
    brush_.reset();
    stroke_ = false;
}

// Pulse of the current element -------------------------------------------------------------

void manicureEngine::startAnim(const std::shared_ptr<rt::DisplayObject>& element) {
    element->setFlag("canAnim", true);
    continueAnim(element);
}

void manicureEngine::continueAnim(const std::weak_ptr<rt::DisplayObject>& weak) {
    auto element = weak.lock();
    if (!element) return;
    auto* key = element.get();
    if (!element->flag("canAnim")) {
        pulses_.erase(key);
        return;
    }
    double sx = element->number("iscaleX", 1), sy = element->number("iscaleY", 1);
    pulses_[key] = rt::tweens().to(
        element, PulseSeconds, {{"scaleX", sx * PulseScale}, {"scaleY", sy * PulseScale}}, [this, weak, sx, sy] {
            auto e = weak.lock();
            if (!e) return;
            pulses_[e.get()] = rt::tweens().to(e, PulseSeconds, {{"scaleX", sx}, {"scaleY", sy}},
                                               [this, weak] { continueAnim(weak); });
        });
}

void manicureEngine::removeAnim() {
    if (!strip_) return;
    for (const auto& c : strip_->children()) c->setFlag("canAnim", false);
}

// Rings --------------------------------------------------------------------------------------

void manicureEngine::onRingClicked(rt::Event& e) {
    if (!stripTap_.isTap(rt::stage().pointerX())) return;
    playSubcategorySound();
    removeAnim();
    int n = elementNumber(e.target());
    if (n < 0) return;
    startAnim(e.target()->shared_from_this());
    myObjectNumber = n;
    auto p = hand(handSelected);
    if (!p) return;
    for (auto& slot : numberedChildren(*p, "ring")) {
        slot->setVisible(true);
        std::weak_ptr<rt::Container> weak = slot;
        ringTaps_[slot.get()] = slot->on(rt::events::Click, [this, weak](rt::Event&) {
            if (auto s = weak.lock()) addElement(*s);
        });
        if (!slot->flag("active")) {
            makeCategoyInvisible(*slot);
            if (auto design = slot->childByName(numbered("ring", n))) design->setVisible(true);
            slot->setAlpha(0.5);
        }
    }
}

void manicureEngine::addElement(rt::Container& slot) {
    playSubcategorySound();
    makeCategoyInvisible(slot);
    slot.setAlpha(1);
    slot.setFlag("active", true);
    if (auto design = slot.childByName(numbered("ring", myObjectNumber))) design->setVisible(true);
}

void manicureEngine::removeRingEvents() {
    auto p = hand(handSelected);
    if (!p) return;
    for (auto& slot : numberedChildren(*p, "ring")) {
        ringTaps_.erase(slot.get());
        slot->setAlpha(slot->flag("active") ? 1 : 0);
    }
}

// The confirmation panel ---------------------------------------------------------------------

void manicureEngine::openConfirm(const std::string& label, std::function<void()> yes, std::function<void()> no) {
    closeConfirm();
    myConfirmScreen = rt::library().tryCreate("confirmQuitScreenManicure");
    if (!myConfirmScreen) return;
    myConfirmScreen->setName("confirmScreen");
    addChild(myConfirmScreen);
    if (myConfirmScreen->frameOfLabel(label) > 0) myConfirmScreen->gotoAndStop(label);
    if (auto y = myConfirmScreen->findByName("yesBtn"))
        confirmHooks_ += y->on(rt::events::Click, [yes = std::move(yes)](rt::Event&) {
            auto act = yes;  // the panel and this listener may go inside
            act();
        });
    if (auto n = myConfirmScreen->findByName("noBtn"))
        confirmHooks_ += n->on(rt::events::Click, [no = std::move(no)](rt::Event&) {
            auto act = no;
            act();
        });
}

void manicureEngine::closeConfirm() {
    confirmHooks_.clear();
    if (myConfirmScreen) myConfirmScreen->removeFromParent();
    myConfirmScreen.reset();
}

void manicureEngine::unhookEngine() {
    removeDraw();
    stripHooks_.clear();
    pulses_.clear();
    ringTaps_.clear();
    nailTaps_.clear();
    barTaps_.clear();
    handButtons_.clear();
    doneButtons_.clear();
    nextTap_.reset();
    confirmHooks_.clear();
    myConfirmScreen.reset();
    strip_.reset();
    canvas_.reset();
}

void manicureEngine::linkStrips(rt::Library& library) {
    for (const char* strip : {"formSlider", "tipsSlider", "gemSlider", "stickNailSlider", "tatoosSlider", "ringSlider",
                              "matPaintSlider", "sparklePaintSlider"})
        library.linkClass<CustomSliderHorizontal>(strip);
    for (const char* button : {"manicureBackBtn", "manicureNextBtn", "manicureSaveBtn", "manicureBgBtn",
                               "manicureHandBtn1", "manicureHandBtn2", "handCareNailsBtn"})
        library.linkClass<BasicButon>(button);
}

}  // namespace game
