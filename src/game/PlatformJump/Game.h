#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LibraryCheck.h"
#include "Physics/physics_collision.h"
#include "runtime/core/Handle.h"
#include "runtime/display/Clip.h"

namespace game {

// The jumper: the fairy bounces off the ground, off one-way platforms and off hearts,
// steering after the finger, while the world scrolls down under her. It asks its
// screen to leave with "quitGame" and for a fresh game with "restartGame".
class Game : public rt::Clip {
public:
    Game();
    ~Game() override;

    // Stops the game and removes everything it made.
    void destroyScreen();

    // Applies `state` ("start", "playing", "gameover", "gamedone").
    void updateState();
    // One frame of the game (hooked to the display's frames once on the stage).
    void tick();

    // What the game asks of the clips it creates.
    static std::vector<SymbolContract> contracts();

    const int gameWidth = 720;
    const int gameHeight = 1280;
    const int gravityAcceleration = 4;
    const int platformWidth = 120;
    const int mouseSmooth = 10;
    const int bounceStrength = 60;
    const int platformInterval = 300;
    const int scoreDistance = 50;
    const int boostStrength = 100;
    const int boostDistance = 2000;
    const int boostRadius = 100;
    const int actualGroundHeight = 50;
    const int cloudsTotal = 12;
    const int cloudMinScale = 10, cloudMaxScale = 120;
    const int cloudMinSpeed = 7, cloudMaxSpeed = 15;
    const int scrollHeight = 600;
    const std::string scoreLabel = "m";
    const int maxScore = 500;
    const double barWidth = 443;
    // Heights (as scores) where the sunset and the night come, with the clouds' colours.
    const int duskScore = 150, nightScore = 340;
    const double skyFadeSeconds = 1.2;

    std::string state = "start";
    bool playing = false;
    int velY = 0;
    int currentY = 0;
    int bestY = 0;
    int score = 0;
    int topPlatformY = 0, topPowerupY = 0;
    bool addTrail = true;

    std::vector<std::shared_ptr<rt::Clip>> clouds, platforms, powerups, effects, trailArray;
    std::shared_ptr<rt::Container> cloudLayer, platformLayer, effectLayer;
    std::shared_ptr<rt::Clip> ground, fairy, hud, startScreen, gameOverScreen, finalScreen;

private:
    void setUp();
    void createLayers();
    void wirePanels();
    void quit();
    void scrollTo(int target);
    void moveObjectsInit();
    void placeCloud(rt::Clip& cloud);
    void addTrailElem();
    void addEffect(double x, double y);
    void addFinalScreen();
    void showPanel(const std::shared_ptr<rt::Clip>& panel, bool shown);
    void waitForGameOver();
    void showHeight();
    void settleSky(int phase);
    double pointerX() const;
    double cloudScale() const;
    void onDevicePixels(rt::DisplayObject& object) const;
    void backToGamePlace(rt::DisplayObject& object) const;
    void alignScrolledLayers();
    double rand(int min, int max) const;

    std::unique_ptr<physics_collision> physics_;
    rt::Handle joined_;
    rt::Handle tick_;
    rt::Handles panelButtons_;
    rt::Handles villageButtons_;
    rt::Handles finalButtons_;
    rt::Handle trailTimer_;
    std::map<const rt::DisplayObject*, rt::Handle> trailTweens_;
    std::shared_ptr<rt::DisplayObject> skyDay_, skyDusk_, skyNight_;
    int skyPhase_ = 0;
    rt::Handle skyFade_;
};

}  // namespace game
