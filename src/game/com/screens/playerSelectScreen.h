#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "runtime/display/Bitmap.h"

#include "com/screens/GameScreen.h"
#include "com/screens/playerSelectNamePanel.h"
#include "com/sounds/VoiceCycle.h"

namespace game {

// The character select: the three fairies side by side, wings flapping. A tap brings one
// forward with her name; confirming makes her the fairy of every screen that follows.
class playerSelectScreen : public GameScreen {
public:
    explicit playerSelectScreen(ScreenRoutes routes);

    // Leaves for the hub; the choice is whatever `Repository::persSelected` holds now.
    void destroyPlayerSelectScreen();

    // The fairy tapped on this screen, 1 to 3.
    std::int32_t persSelected = 1;
    // The number of the next "genericsound" voice line.
    int nextVoice() const { return voices_.next(); }

    // Where each fairy stands when she is brought forward, in screen units.
    static constexpr std::array<std::array<double, 2>, 3> FrontPositions{{{414, 1246}, {462, 1386}, {438, 1218}}};
    static constexpr double MoveSeconds = 0.5;

private:
    void setUp() override;
    void onTap(rt::Event& e);
    void bringForward(int fairy);
    void hidePanel();
    void putAllBack();
    void dressFairies();
    void onClosed();
    std::shared_ptr<rt::Clip> fairy(int n) const;
    void makeNextPortrait();
    void showPortrait(int fairy, bool shown);
    void showWingPictures(int fairy, bool shown);
    void showRowPortrait(int fairy, bool shown);
    void pickPortraits();
    bool makeNextWings(int fairy, double perUnit);
    std::shared_ptr<rt::DisplayObject> wingArt(int fairy) const;
    double betweenScale(int fairy) const;
    double rowScale(int fairy) const;
    double wingSize(int fairy, std::size_t size) const;
    void beatWings(int fairy);

    ScreenRoutes routes_;
    VoiceCycle voices_{"genericsound"};
    std::shared_ptr<rt::Clip> panel_;
    SelectNamePanel namePanel_;
    rt::Handle taps_;
    rt::Handles flaps_;
    // Each fairy's own wing beat: it flaps on as she moves, fades and waits hidden, and
    // stops only with the screen's tweens as the screen closes.
    std::array<rt::Handle, 3> wingBeats_;
    // Each fairy's figure pictured at her size in front and at a size between the row
    // and the front, made one a frame while the row rests: her move to the front and
    // back shrinks the nearer larger one, by never more than a plain smooth blit takes
    // (a stronger shrink is filtered at several times the cost).
    struct Portraits {
        std::shared_ptr<rt::Bitmap> front, between;
        // And at her size in the row, on her whole pixels there, for fading as one.
        std::shared_ptr<rt::Bitmap> row;
        // Her wings likewise, at the front, the between and the row size, each open and
        // folded a quarter and nearly half way: as they beat, while she moves and while
        // she fades, the nearest one a little wider than they are now is shrunk, so the
        // beat too costs a plain smooth blit each frame.
        std::array<std::array<std::shared_ptr<rt::Bitmap>, 3>, 3> wings;
        int wingsMade = 0;
        // Her size and beat at the last pick: the pick is made before this frame's step
        // of the move, so it looks one step ahead.
        double lastSize = 0, lastBeat = 0;
    };
    static constexpr double WingStep = 0.75;
    static constexpr std::size_t WingSizes = 3;
    std::array<Portraits, 3> portraits_;
    rt::Handle portraitsDue_;
    rt::Handle portraitsPicked_;
    rt::Handles moves_;
    bool leaving_ = false;
};

}  // namespace game
