#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "com/data/StepRecord.h"
#include "com/screens/GameScreen.h"
#include "com/utils/specialSlider.h"
#include "runtime/display/Bitmap.h"

namespace game {

// The care-step engine under the facial cleanup, the hair care and the hand care.
// The screen's artwork holds the fairy and the overlays; its step table says what
// each tool does. The player picks a tool out of the slider's current group, pulls it
// up by more than 100 units, and the tool follows the finger: masks and creams paint
// dots that reveal their overlay, showers wash the dots away, other tools fade or
// advance the screen's objects. Each tool shows its check mark once its job is done;
// with every check ticked the exit button takes its finished look.
//
// The screen fills `myElementsArray` and `mySlider` before it joins the display. The
// few reactions that belong to one screen only come through the hooks below; the
// rest tells the screens apart by the game state, as the rules of the care screens do.
//
// A care screen is thus: its state set in its constructor, its step table, its slider
// symbol linked to `specialSlider` and made with createSlider(), and artwork holding
// `tranzition_mc`, `bgSlider`, `maskHolder_mc`, `soundHolder`, `pers`, `menuButtons`
// and an overlay NAME + "Mask" (one frame per fairy) for every type-1 and type-2 tool.
class animEngine : public GameScreen {
public:
    static constexpr double PullDistance = 100;

    explicit animEngine(const std::string& symbol);
    ~animEngine() override;

    const StepTable* myElementsArray = nullptr;
    std::shared_ptr<specialSlider> mySlider;
    int totalChecks = 0;
    std::string myObject;
    std::string lastObject;
    int animationType = 0;
    bool dusUsed = false;
    std::shared_ptr<rt::DisplayObject> tempObject;
    int counter = 0;
    int counterLimit = 55;
    bool canPlaySound = true;
    bool canPlayVoice = true;
    int nextVoiceMask = 1;
    int nextFacialVoice = 1;
    int objectsToRemove = 0;
    int orientation = 1;
    double myAngle = 0;
    bool canFlip = false;
    bool hasAnimation = false;
    std::string hasSpecialAnimation = "none";
    double initY = 0;
    double initSliderY = 0;
    bool addMask = true;
    double prevMouseX = 0;
    double prevMouseY = 0;

    // Tear-down: every animation of the game stops, the pointer is let go, the
    // listeners end and the screen's children go.
    void deconstructAnim() { tearDown(); }

    // Completion (called from the dragging and from the screens' own sequences).
    bool checkCounter();
    // The tool in hand is one whose check waits for all its objects to be done
    // ("removeObject" tools on the screens where removal completes).
    bool clearsObjects() const;
    bool checkFinishMaskAction();
    bool checkRemoveObjectFinishMask(const std::string& name);
    bool checkRemoveObjectFinish(const std::string& name);
    void actionDone(const std::string& name);
    void giveAward();

    // The tool in hand is armed (waiting for the pull) or following the pointer.
    bool armed() const { return armed_.active(); }
    bool following() const { return following_.active(); }
    // The dot layer.
    std::shared_ptr<rt::Container> maskHolder() const { return child<rt::Container>("maskHolder_mc"); }
    // The painted dots of the dot layer, those still fading in or washing away
    // included (the layer also keeps their settled picture).
    int paintedDots() const;
    static constexpr const char* BakedDotsName = "bakedDots";
    // The overlay that the dot layer reveals now, if any.
    const std::shared_ptr<rt::DisplayObject>& revealedOverlay() const { return revealed_; }

protected:
    void setUp() override;
    void tearDown() override;

    // The menu bar's back button starts `backAction` until the screen starts leaving.
    void listenToBackButton(std::function<void()> backAction);
    // A care screen leaves once, by whichever way is taken first: through the closing
    // cover (the back action) or at once (the hand care's way on to the nail designer).
    // Either way the back button stops listening at once, and when the screen goes the
    // engine is torn down and the slider and the step table are dropped before `next`
    // opens what follows and `destroySelf` removes this screen.
    void leaveThrough(ScreenCallback next, ScreenCallback destroySelf);
    void leaveAtOnce(ScreenCallback next, ScreenCallback destroySelf);
    // Makes the screen's slider from its symbol and places it so that, once the engine
    // and the slider have each moved it by the vertical layout offset, its groups sit
    // one offset lower: at the bottom edge of a tall screen, not beyond it.
    std::shared_ptr<specialSlider> createSlider(const std::string& symbol, int maxSteps);

    // Reactions of one screen only.
    virtual void showerFrame() {}
    virtual void resetOnStepChange() {}
    virtual void dropTool(const std::string& /*name*/) {}
    virtual void rememberStartPositions() {}

    std::shared_ptr<rt::Container> currentGroup() const;
    std::shared_ptr<rt::Clip> currentButton() const;

private:
    // One frame of use of a tool that is done after 55 of them.
    bool usedLongEnough();
    bool startLeaving();
    void finishLeaving(const ScreenCallback& next, const ScreenCallback& destroySelf);
    void onDownSlider(rt::Event& e);
    void checkAnimationType();
    void addMaskAnimatio();
    void detectFallow();
    void fallowMouse();
    void onUpSlider();
    void stepChanged();
    void keepLivelyPartsApart();

    void fadeRemovables(rt::Clip& button, rt::DisplayObject& hitZone);
    void washDots(rt::DisplayObject& hitZone);
    void paintDot(double x, double y);
    void advanceRemoveObjects(rt::Clip& button, rt::DisplayObject* hitZone);
    void turnAndMirror(rt::Clip& button, double stageX);
    void playMaskVoice();
    void playFacialVoice();
    void playVoice(const std::string& family, int& next);
    // The overlay of the mask or cream in hand shows whole, revealed by the dots.
    void putOnOverlay();
    void revealWithDots(const std::shared_ptr<rt::DisplayObject>& overlay);
    void unreveal(const std::shared_ptr<rt::DisplayObject>& overlay);
    void emptyMaskHolder();
    // Settled dots are kept as one picture at the device's resolution, so the reveal
    // mask costs one bitmap however many dots were painted; a dot fading in or
    // washing away is drawn as itself until it settles or goes.
    void prepareBakedDots();
    void bakeDot(rt::DisplayObject& dot);
    void rebakeDots();
    rt::Matrix bakeMatrix(const rt::DisplayObject& dot) const;
    void storeSlotPose(rt::DisplayObject& button);
    void restoreSlotPose(rt::DisplayObject& button);
    int countNumbered(const std::string& prefix) const;
    const StepRecord* recordOf(const std::string& name) const;
    bool overlapsSoundHolder(const rt::DisplayObject& hitZone) const;
    bool isSoundedShower() const;

    rt::Handle backListener_;
    bool leaving_ = false;
    rt::Handle slideDown_;
    rt::Handle slideChanged_;
    rt::Handle stageUp_;
    rt::Handle armed_;
    rt::Handle following_;
    rt::Handle dotFade_;
    rt::Handle tempFade_;
    rt::Handle stepFade_;
    rt::Handles engineHandles_;
    std::map<std::string, rt::Handle> removeFades_;
    std::map<const rt::DisplayObject*, rt::Handle> washes_;
    std::map<std::string, rt::Handle> leftoverFades_;
    std::shared_ptr<rt::DisplayObject> revealed_;
    std::shared_ptr<rt::Bitmap> baked_;
    rt::Rect bakeArea_;
    double bakeScale_ = 1;
    bool rebake_ = false;
};

}  // namespace game
