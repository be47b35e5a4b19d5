/*
 * Runs dressing up and make-up in one screen, with the mode read from the game state at set-up. A
 * tap on a category button builds a strip of thumbnails from numbered library symbols; a tap on a
 * thumbnail then puts that variant on the fairy or, in a painted category, hands it to
 * chooseSwatch. currentCategory ties the strip, the paint layer and the record together, and
 * choices go into the selected fairy's record as they are made. chooseMode has to run before the
 * figure is composed and the row is listened to, because both use what it picked.
 */
#include "com/screens/dressupScreen.h"

#include <algorithm>
#include <cmath>

#include "SymbolContracts.h"
#include "art/SymbolNames.h"
#include "com/data/GameStates.h"
#include "com/data/Repository.h"
#include "com/particleEffect/SparkleBurst.h"
#include "com/utils/BasicButon.h"
#include "com/utils/CustomSliderHorizontal.h"
#include "com/utils/CustomSliderVertical.h"
#include "com/utils/FigureComposer.h"
#include "com/utils/WingFlap.h"
#include "com/utils/publicMethods.h"
#include "runtime/Runtime.h"
#include "runtime/display/Shape.h"
#include "runtime/library/Library.h"
#include "tranzitionAnim.h"

namespace game {

namespace {
namespace n = art::names;

constexpr double ZoomScale = 1.4;
constexpr double ZoomDrop = 150;
constexpr double ZoomSeconds = 1;
constexpr double StripSeconds = 1;

bool listed(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// Gives null for anything that is not a Clip, and the callers skip those.
std::shared_ptr<rt::Clip> asClip(const std::shared_ptr<rt::DisplayObject>& o) {
    return std::dynamic_pointer_cast<rt::Clip>(o);
}

// The random rule of the choice sounds: the whole part of |min + (max - min) r|.
int randomBetween(int min, int max) { return int(std::abs(min + (max - min) * rt::random().next())); }
}  // namespace

dressupScreen::dressupScreen(ScreenRoutes routes) : GameScreen("dressupScreen"), routes_(std::move(routes)) {}

dressupScreen::~dressupScreen() = default;

// ---- Set-up ------------------------------------------------------------------------

void dressupScreen::setUp() {
    if (auto cover = transition()) cover->open();
    chooseMode();
    composePers();
    layOut();
    listenToRow();
}

void dressupScreen::chooseMode() {
    // Read once and kept, because backClicked can change GAME_STATE while the screen is still up.
    makeup_ = Repository::GAME_STATE == state::MakeupScreen;
    if (auto bg = child<rt::Clip>("bg")) bg->gotoAndStop(makeup_ ? 2 : 1);
    if (auto other = childByName(makeup_ ? "dressupButtonsHolder" : "makeupButtonsHolder")) other->setVisible(false);
    dressupButtons = child<rt::Container>(makeup_ ? "makeupButtonsHolder" : "dressupButtonsHolder");
    if (dressupButtons) dressupButtons->setVisible(true);
    pers = child<rt::Clip>(makeup_ ? "persMakeup" : "persDressup");
    if (auto other = childByName(makeup_ ? "persDressup" : "persMakeup")) other->setVisible(false);
}

void dressupScreen::composePers() {
    int fairy = Repository::persSelected;
    persName = Repository::persLetter(fairy);
    if (!pers) return;
    pers->setVisible(true);
    // The resting place and scale are kept on the figure before anything can move it. zoom works
    // from these numbers and not from the current ones, so a zoom cut short by another does not
    // add up.
    pers->setNumber("ix", pers->x());
    pers->setNumber("iy", pers->y());
    pers->setNumber("iscaleX", pers->scaleX());
    pers->setNumber("iscaleY", pers->scaleY());
    composeFigure(*pers, fairy, makeup_ ? Repository::makeupKeys(fairy) : Repository::dressupKeys(fairy), flaps_);
    if (makeup_)
        if (auto wing = pers->childByName("wing" + std::to_string(fairy))) {
            // In make-up mode the wing is picked by the fairy's number, so fairy 2 gets wing2. It
            // is set flapping here because no wings are chosen in this branch.
            wing->setVisible(true);
            flaps_ += startWingFlap(wing);
        }
}

void dressupScreen::layOut() {
    palette_ = childByName("makeupHolder");
    // Hidden by alpha until chooseSwatch sets it back to 1. The brush rests at the palette's
    // position, so the shift further down moves the brush's resting place too.
    if (palette_) palette_->setAlpha(0);
    strip_ = child<CustomSliderVertical>("mySlider");
    // The strip and its backdrop stay hidden until buildStrip shows them for the first category
    // tapped.
    for (const char* name : {"bgSlider", "mySlider"})
        if (auto o = childByName(name)) o->setVisible(false);
    if (auto more = childByName(n::MoreGamesBtn)) more->setVisible(true);
    if (auto mask = childByName("mymask"); mask && strip_) strip_->setMask(mask);
    // Half the difference whichever side is larger: 600 against 700 gives 50, and so does 700
    // against 600. The shifts below add to the current positions, so layOut must run only once per
    // screen.
    double dy = std::abs(Repository::STAGE_HEIGHT - Repository::hr) / 2;
    double dx = std::abs(Repository::STAGE_WIDTH - Repository::wr) / 2;
    for (const char* name : {"makeupButtonsHolder", "dressupButtonsHolder", "slider", "makeupHolder"})
        if (auto o = childByName(name)) o->setY(o->y() + dy);
    // The mask moves by the same amount as the strip and its backdrop, so the three stay lined up.
    for (const char* name : {"bgSlider", "mymask", "mySlider"})
        if (auto o = childByName(name)) o->setX(o->x() + dx);
    // Where the screen is wider than the stage, the category rows start at its left edge
    // rather than leaving the bar bare there; they still end at its right edge.
    if (Repository::wr > Repository::STAGE_WIDTH)
        for (const char* name : {"makeupButtonsHolder", "dressupButtonsHolder"})
            if (auto row = child<CustomSliderHorizontal>(name)) {
                row->leftLimit = row->x() - dx;
                row->setX(row->leftLimit);
            }
}

void dressupScreen::listenToRow() {
    if (auto bar = child<rt::Container>(n::MenuBarChild))
        if (auto back = bar->childByName(n::BackBtn))
            backListener_ = back->on(rt::events::Click, [this](rt::Event&) { backClicked(); });
    if (!dressupButtons) return;
    for (const auto& c : dressupButtons->children()) {
        auto button = asClip(c);
        if (!button) continue;
        // The press position is kept so that categoryTapped can tell a tap from a swipe of the
        // row.
        rowListeners_ += button->on(rt::events::PointerDown, [this](rt::Event&) { myX = rt::stage().pointerX(); });
        // The handler holds the button weakly, so listening does not keep the button alive.
        std::weak_ptr<rt::Clip> weak = button;
        rowListeners_ += button->on(rt::events::Click, [this, weak](rt::Event&) {
            if (auto b = weak.lock()) categoryTapped(b);
        });
    }
}

// ---- The category row and the element strip ------------------------------------------

void dressupScreen::categoryTapped(const std::shared_ptr<rt::Clip>& button) {
    // The finger swiped the row rather than tapping a button.
    if (std::abs(rt::stage().pointerX() - myX) > SliderTapTest::Tolerance) return;
    // All buttons go back to frame 1 first, which leaves only the tapped one on frame 2.
    for (const auto& c : dressupButtons->children())
        if (auto b = asClip(c)) b->gotoAndStop(1);
    button->gotoAndStop(2);
    buildStrip(button->name());
    myCategory = button->name();
}

void dressupScreen::buildStrip(const std::string& category) {
    // The brush goes before currentCategory changes: a stroke still running would otherwise paint
    // into, and be saved under, the new category.
    removeBrush();
    // Common categories are shared by the fairies and take no letter. For the others the letter
    // becomes part of the key: with the letter B, category "x" gives "xB" and the thumbnails
    // "xB1", "xB2" and so on.
    persName =
        listed(Repository::COMMON_DRESSUP_ELEMENTS, category) ? "" : Repository::persLetter(Repository::persSelected);
    categoryDraw = category;
    currentCategory = category + persName;
    if (!strip_) return;
    if (auto backdrop = childByName("bgSlider"); backdrop && !backdrop->visible()) {
        backdrop->setVisible(true);
        strip_->setVisible(true);
    }
    auto size = Repository::stripSize(category);
    clearStrip();

    auto fill = rt::library().tryCreate("dressesSliderFill");
    // An empty clip stands in when the symbol cannot be created, so the code below needs no null
    // checks. Its box has no size, so the scaling step skips it.
    if (!fill) fill = std::make_shared<rt::Clip>();
    fill->setName("sliderFill");
    // Added first, so it lies behind the items and does not cover them.
    strip_->addChild(fill);
    myFillClip = fill;

    double height = 0;
    int k = 0;
    // Special categories get no clear button.
    if (!listed(Repository::specialElementsArray, category)) {
        if (auto clear = rt::library().tryCreate("clearCategory")) {
            clear->setName("clearCategory");
            strip_->addChild(clear);
            // Its top at the column's origin, its middle on the column's axis.
            rt::Rect own = clear->bounds(clear.get());
            clear->setPosition(-(own.x + own.width / 2), -own.y);
            height = own.height;
            listenToStripItem(clear, false);
            myClearBtn = clear;
            // Counts the clear button as an item above, so the first thumbnail has index 1 and
            // hangs one gap below it.
            k = 1;
        }
    }
    bool painting = Repository::isColoring(currentCategory);
    int count = 0;
    // Numbers are tried from 1 until the library has no such symbol, so variants must be numbered
    // without gaps; one after a gap would not appear.
    for (int i = 1;; ++i) {
        std::string symbol = currentCategory + std::to_string(i);
        auto item = rt::library().tryCreate(symbol);
        if (!item) break;
        item->setName(symbol);
        strip_->addChild(item);
        addStripItem(item, size.width, size.distance, i - 1 + k, height);
        listenToStripItem(item, painting);
        ++count;
    }
    if (count > 0) {
        // Runs for unpainted categories too, which brings the figure back from an earlier painting
        // zoom. A category without items leaves the zoom and palette as they were.
        zoom(painting);
        if (!painting && palette_) palette_->setAlpha(0);
    }
    // The backing covers the whole column, gaps included, so a finger anywhere drags it.
    rt::Rect area = strip_->bounds(strip_.get());
    fill->setPosition(0, 0);
    fill->setScale(1);
    // Measured at scale 1, so the ratio is the scale needed: a fill 50 wide against a column 200
    // wide gets 4.
    rt::Rect own = fill->bounds(strip_.get());
    if (own.width > 0 && own.height > 0) {
        fill->setScaleX(area.width / own.width);
        fill->setScaleY(area.height / own.height);
        // Scaling also moves the fill's corner when its drawing does not start at its origin, so
        // the box is measured again before the fill is moved onto the column's corner.
        rt::Rect placed = fill->bounds(strip_.get());
        fill->setPosition(area.x - placed.x, area.y - placed.y);
    }
    rt::tweens().to(strip_, StripSeconds, {{"y", CustomSliderVertical::topLimit}});
}

// Lets go of everything tied to the old items before they are removed. The pulse is stopped while
// lastTarget still names its item.
void dressupScreen::clearStrip() {
    stripListeners_.clear();
    myClearBtn.reset();
    myFillClip.reset();
    if (lastTarget) pulse_.stop(*lastTarget);
    lastTarget.reset();
    pulse_.clear();
    if (strip_) strip_->removeChildren();
}

// Item `index` (counting the clear button) hangs below everything above it plus one gap
// per item above; its drawing is centred on the column's axis. Variant drawings are made
// where they sit on the fairy, so it is their box, not their origin, that is centred.
void dressupScreen::addStripItem(const std::shared_ptr<rt::DisplayObject>& item, double width, double gap, int index,
                                 double& height) {
    rt::Rect own = item->bounds(item.get());
    // A drawing without width keeps scale 1, which avoids a division by zero.
    double scale = own.width > 0 ? width / own.width : 1;
    item->setScale(scale);
    double h = own.height * scale;
    // With height 80, gap 10 and index 1, an item 100 high after scaling has its centre at 80 + 50
    // + 10 = 140, so its top is at 90. Only item heights add up in height; the gaps come from the
    // index, so they must not be added there as well.
    double centreY = height + h / 2 + gap * index;
    item->setPosition(-(own.x + own.width / 2) * scale, centreY - (own.y + own.height / 2) * scale);
    height += h;
    item->setNumber("iscaleX", scale);
    item->setNumber("iscaleY", scale);
    // A small finger tapping anywhere on a thumbnail means it, even where the drawing is
    // open (the face inside a hairdo, the gap between two earrings).
    if (auto* clip = dynamic_cast<rt::Container*>(item.get())) {
        // The pad is nearly transparent and goes in at the bottom, behind the drawing. It uses the
        // unscaled box because it is scaled along with its parent. chooseSwatch samples a newly
        // created symbol, so the pad does not tint the paint.
        auto pad = std::make_shared<rt::Shape>();
        pad->graphics().beginFill(0xFFFFFF, 0.01).drawRect(own.x, own.y, own.width, own.height).endFill();
        clip->addChildAt(pad, 0);
    }
}

void dressupScreen::listenToStripItem(const std::shared_ptr<rt::DisplayObject>& item, bool swatch) {
    // One myY serves the whole strip: each press overwrites it, and stripTap compares it with the
    // pointer's position at the click.
    stripListeners_ += item->on(rt::events::PointerDown, [this](rt::Event&) { myY = rt::stage().pointerY(); });
    std::weak_ptr<rt::DisplayObject> weak = item;
    stripListeners_ += item->on(rt::events::Click, [this, weak, swatch](rt::Event&) {
        auto target = weak.lock();
        if (!target) return;
        // The flag is fixed when the strip is built. The clear button is registered with false, so
        // even in a painted category it goes through choose.
        if (swatch)
            chooseSwatch(target);
        else
            choose(target);
    });
}

// The strip scrolls vertically, so only vertical travel counts as a drag; the category row checks
// the horizontal one.
bool dressupScreen::stripTap() const { return std::abs(rt::stage().pointerY() - myY) <= SliderTapTest::Tolerance; }

// Zooming in from a resting scale of 0.5 and y of 300 ends at 0.7 and 450. Zooming out ends at the
// resting values, wherever the figure is at that moment.
void dressupScreen::zoom(bool in) {
    if (!pers) return;
    double s = in ? ZoomScale : 1;
    rt::tweens().to(pers, ZoomSeconds,
                    {{"x", pers->number("ix")},
                     {"y", pers->number("iy") + (in ? ZoomDrop : 0)},
                     {"scaleX", pers->number("iscaleX") * s},
                     {"scaleY", pers->number("iscaleY") * s}});
}

// ---- Choosing and clearing ---------------------------------------------------------

void dressupScreen::choose(const std::shared_ptr<rt::DisplayObject>& target) {
    if (!pers || !stripTap()) return;
    if (target == myClearBtn) return clearCategory();
    // A thumbnail bears the same name as its drawing on the figure, so the name is enough to find
    // it. A name the figure does not have is ignored.
    const std::string& symbol = target->name();
    auto clip = pers->childByName(symbol);
    // Re-tapping what she wears already changes nothing, and is not counted.
    if (!clip || clip->visible()) return;
    putOn(symbol);
}

void dressupScreen::clearCategory() {
    const std::string key = currentCategory;
    hideCategory(key);
    Repository::persRecord(Repository::persSelected).set(key, 0);
    // A category with no Holder layer on the figure has nothing painted and is done here. For a
    // painted one the strokes are wiped and the brush is put away, so a swatch has to be chosen
    // again before painting goes on.
    auto layer = paintLayer();
    if (!layer) return;
    if (auto paint = paintShape()) paint->graphics().clear();
    removeBrush();
    if (palette_) palette_->setAlpha(0);
    if (lastTarget) pulse_.stop(*lastTarget);
}

// Expects choose to have checked that the figure and the drawing exist, since both are used here
// without a check. The old variant must be hidden before the new number is recorded, because
// hideCategory sets the record to 0.
void dressupScreen::putOn(const std::string& symbol) {
    const std::string key = publicMethods::getName(symbol);
    const int variant = publicMethods::getNumber(symbol);
    CharacterRecord& record = Repository::persRecord(Repository::persSelected);
    playChoiceSound();
    ++elemSelectRepeat;
    hideCategory(key);
    // A dress and separates exclude each other: a dress takes off both halves, and either half
    // takes off the dress.
    if (key == "dress") {
        hideCategory("top");
        hideCategory("bottom");
    } else if (key == "top" || key == "bottom") {
        hideCategory("dress");
    }
    auto clip = pers->childByName(symbol);
    sparkleAt(*clip);
    clip->setVisible(true);
    // A top alone or a skirt alone is never left: the plain other half comes with it.
    if (key == "bottom" && record.variant("top") == 0) {
        // Putting on a dress sets top and bottom to 0 in the record. So bottom3 tapped over a
        // dress shows top1 as well, and the record ends with top 1 and bottom 3.
        if (auto plain = pers->childByName("top1")) plain->setVisible(true);
        record.set("top", 1);
    } else if (key == "top" && record.variant("bottom") == 0) {
        if (auto plain = pers->childByName("bottom1")) plain->setVisible(true);
        record.set("bottom", 1);
    }
    // Some variants have a second drawing named with "Aux", which has to be shown and hidden
    // together with the first.
    if (auto aux = pers->childByName(symbol + "Aux")) aux->setVisible(true);
    record.set(key, variant);
    if (key == "wings") flaps_ += startWingFlap(clip);
}

// Goes through the figure's clips by name instead of trusting the recorded number, so every
// variant of the category ends up hidden whatever the record said.
void dressupScreen::hideCategory(const std::string& key) {
    for (const auto& c : pers->children()) {
        if (c->kind() != rt::DisplayKind::Clip || publicMethods::getName(c->name()) != key) continue;
        if (key == "wings") {
            // The flap is stopped first and the scale reset after it. A tween stopped part-way can
            // leave the wings squeezed, and they would look so the next time they are put on.
            rt::tweens().stopTweensOf(c.get());
            c->setScaleX(1);
        }
        c->setVisible(false);
        if (auto aux = pers->childByName(c->name() + "Aux")) aux->setVisible(false);
    }
    Repository::persRecord(Repository::persSelected).set(key, 0);
}

// The burst goes off in the middle of what was put on: every variant is drawn where it
// sits on the fairy, so its box, not its origin at her feet, says where that is.
void dressupScreen::sparkleAt(const rt::DisplayObject& clip) {
    // The box is in the figure's own coordinates, so its centre still needs the figure's scale and
    // position: a centre at 100, scale 1.4 and figure x of 200 give 340 on the screen. This keeps
    // the burst in place while the figure is zoomed.
    rt::Rect box = clip.bounds(pers.get());
    double cx = box.x + box.width / 2, cy = box.y + box.height / 2;
    particleEffect = addSparkleBurst(*this, cx * pers->scaleX() + pers->x(), cy * pers->scaleY() + pers->y());
}

void dressupScreen::playChoiceSound() {
    // Sounds play only on an even count, so every second choice is silent. putOn raises the count
    // after this call.
    if (elemSelectRepeat % 2 != 0) return;
    if (makeup_)
        playEffectOnce("elemselectmakeup" + std::to_string(randomBetween(1, totalSoundsElemSelectMakeup)));
    else
        playEffectOnce("elemselectdressup" + std::to_string(randomBetween(1, totalSoundsElemSelectDressup)));
}

// ---- Leaving ----------------------------------------------------------------------

void dressupScreen::backClicked() {
    // A second tap while the screen is closing is ignored, so the routes are not run twice.
    if (leaving_) return;
    leaving_ = true;
    backListener_.reset();
    // The listeners, pulses and flaps are dropped before the routes run, so none of them acts on a
    // screen that is being removed.
    auto finish = [this] {
        removeBrush();
        rowListeners_.clear();
        stripListeners_.clear();
        pulse_.clear();
        flaps_.clear();
        zoomDone_.reset();
        // A local copy, because destroySelf may destroy this screen and routes_ with it. Nothing
        // after that call may touch a member.
        auto routes = routes_;
        routes.toHub();
        routes.destroySelf();
    };
    if (!transition()) Repository::GAME_STATE = state::Transition;
    closeThrough(finish);
}

// ---- What the screen asks of its artwork -----------------------------------------------

SymbolContract dressupScreen::artContract() {
    // One symbol serves both modes, so the rows and figures of both are required although
    // chooseMode hides one of each. The two frames of bg are the ones it switches between.
    return {"dressupScreen",
            0,
            {{"bg", 2},
             childOfClass<CustomSliderHorizontal>("dressupButtonsHolder", "CustomSliderHorizontal"),
             childOfClass<CustomSliderHorizontal>("makeupButtonsHolder", "CustomSliderHorizontal"),
             {"slider"},
             {"bgSlider"},
             childOfClass<CustomSliderVertical>("mySlider", "CustomSliderVertical"),
             {"mymask"},
             {"makeupHolder"},
             {"persDressup"},
             {"persMakeup"},
             menuBarChild(),
             moreGamesChild(),
             coverChild()}};
}

// The needs follow from how the parts are used: each category button has two frames for plain and
// chosen, the labels on drawElem are the category names makeBrush jumps to, and hitZone is the
// child that gives the brush's tip.
std::vector<SymbolContract> dressupScreen::wardrobeContracts() {
    std::vector<ChildNeed> dressup, makeup;
    // A category marked for both modes goes into both lists.
    for (const auto& category : Repository::categories()) {
        if (category.dressup) dressup.push_back({category.name, 2});
        if (category.makeup) makeup.push_back({category.name, 2});
    }
    return {{"dressupButtonsss", 0, dressup},
            {"makeupButtonsHolderBasic", 0, makeup},
            {"clearCategory"},
            {"dressesSliderFill"},
            {"drawElem", 4, {{"hitZone"}}, {{"lips"}, {"eyelashes"}, {"eyeshadow"}, {"blush"}}},
            {"persDressupFig", 0, {{"top1"}, {"bottom1"}}},
            {"persMakeupFig", 0, {{"wing1"}, {"wing2"}, {"wing3"}}}};
}

// layOut and chooseMode look these parts up by class, and a lookup with the wrong class finds
// nothing, so the links are needed for the sliders to work.
void dressupScreen::linkClasses(rt::Library& library) {
    library.linkClass<CustomSliderHorizontal>("dressupButtonsss");
    library.linkClass<CustomSliderHorizontal>("makeupButtonsHolderBasic");
    library.linkClass<CustomSliderVertical>("dressesSliderss");
    // Goes through the Repository's list, so a new category there is linked without a change here.
    for (const auto& category : Repository::categories())
        library.linkClass<FixedButon>(std::string("wardrobeCategory_") + category.name);
}

}  // namespace game
