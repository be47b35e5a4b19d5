#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "com/screens/GameScreen.h"
#include "com/utils/CustomSliderTap.h"
#include "runtime/display/Bitmap.h"
#include "runtime/graphics/Graphics.h"
#include "runtime/library/Library.h"

namespace game {

// The nail designer's engine: two hands with ten nails, a hand mode ("game") that shows
// one hand, a nail mode ("fingerMode") that zooms one nail onto a large finger, and a
// finished look ("done") with both hands side by side. Two category bars open one
// decoration strip at a time; each category decorates the selected hand, its five nails
// or the zoomed nail. The screen built on it (manicureScreen) adds the ways out.
class manicureEngine : public GameScreen {
public:
    static constexpr std::string_view HandMode = "game";
    static constexpr std::string_view NailMode = "fingerMode";
    static constexpr std::string_view DoneMode = "done";

    explicit manicureEngine(const std::string& symbol);
    ~manicureEngine() override;

    // Hand mode from the finished look, the hand-mode layout restored.
    void activaeManicure();
    // Hand mode from nail mode.
    void activateNormalMode();
    // Nail mode on `nail` (the nails' tap in hand mode).
    void activateFingerMode(const std::string& nail);
    // The next button: the finished look.
    void handleNextBtnPress() { activateDoneMenu(); }
    void activateDoneMenu();
    void changeHand();
    // Opens the strip of a category button ("formBtn" opens "formSlider").
    void manageSliderIn(const std::string& buttonName);
    void manageSliderOut();
    void createSlider(const std::string& buttonName);
    // Hides the child clips of `clip` except "body" and "skin"; with a category, only
    // those whose name without its digits is that category.
    static void makeCategoyInvisible(rt::Container& clip, const std::string& category = {});
    static void makeElementVisible(rt::Container& holder, const std::string& name);

    // Fresh paint canvases for nails first … last, masked by the current form.
    void setupConvas(int first, int last);
    void setupConvasUniq(rt::Container& nail);
    void setCurrentConvas(rt::Container& nail);
    void removeDraw();
    void removeRingEvents();
    void removeSEvents();

    std::string manicureState{HandMode};
    int handSelected = 1;
    std::string myCurrentNail;
    std::string myObject;
    int myObjectNumber = 0;
    std::string sliderType = "in";
    int currentForm = 1;
    int nailsNumber = 0;
    int nailForms = 0;
    const int sliderPozY = 984;
    std::shared_ptr<rt::Clip> myConfirmScreen;
    bool formConfirmIn = true, formConfirmOut = true, tipsConfirm = true;

    // What the tests and the screen look at.
    const std::shared_ptr<rt::Clip>& openStrip() const { return strip_; }
    const std::shared_ptr<rt::Bitmap>& currentCanvas() const { return canvas_; }
    bool brushReady() const { return static_cast<bool>(brush_); }
    std::shared_ptr<rt::Container> nail(int n) const;
    std::shared_ptr<rt::Container> hand(int n) const;

    // The strip classes and other symbols the engine creates by name.
    static void linkStrips(rt::Library& library);

protected:
    // Opens the confirmation panel on `label` ("leave" or "redo") as the topmost child;
    // a panel already open is closed first, so there is never more than one.
    void openConfirm(const std::string& label, std::function<void()> yes, std::function<void()> no);
    void closeConfirm();
    // Ends every listener, timer and pulse of the engine (the screen's tear-down).
    void unhookEngine();
    std::shared_ptr<rt::DisplayObject> named(const std::string& name) const { return childByName(name); }
    void show(const std::string& name, bool visible) const;

    // The done-mode buttons, which the screen answers.
    virtual void savePressed() {}
    virtual void changeBg() {}
    // The finished look has just been shown, for the screen to lay its buttons out.
    virtual void doneShown() {}

private:
    void setUpNails();
    void setUpHands();
    void selectHand(int hand);
    void rearmNails();
    void armBars();
    void barTapped(rt::Event& e, const char* scope);
    void hookCategory();
    void showForm(rt::Container& nail, int form) const;
    int firstNailOf(int hand) const { return hand == 1 ? 1 : 6; }
    int elementNumber(const rt::DisplayObject* target) const;
    std::shared_ptr<rt::Container> currentNail() const;

    void onFormClicked(rt::Event& e);
    void applyFormToHand(int form);
    void changeFormSelected(int form);
    void onTipsClicked(rt::Event& e);
    void applyTips(int tips);
    void onGemClicked(rt::Event& e);
    void onTatooClicked(rt::Event& e);
    void onDownSlider();
    void onColorClicked(rt::Event& e);
    void onRingClicked(rt::Event& e);
    void addElement(rt::Container& slot);
    void addDraw();
    void render();
    void startAnim(const std::shared_ptr<rt::DisplayObject>& element);
    void continueAnim(const std::weak_ptr<rt::DisplayObject>& element);
    void removeAnim();

    std::shared_ptr<rt::Clip> strip_;
    std::shared_ptr<rt::Bitmap> canvas_;
    std::unique_ptr<rt::Graphics> brush_;
    bool stroke_ = false;
    SliderTapTest stripTap_;
    std::map<int, rt::Handle> nailTaps_;
    std::map<rt::DisplayObject*, rt::Handle> ringTaps_;
    std::map<rt::DisplayObject*, rt::Handle> pulses_;
    rt::Handles barTaps_, handButtons_, doneButtons_;
    rt::Handle nextTap_;
    rt::Handles stripHooks_, brushHooks_, confirmHooks_;
};

}  // namespace game
