#include "PlatformJump/Game.h"

#include <algorithm>
#include <cmath>

#include "SymbolContracts.h"
#include "com/data/GameStates.h"
#include "com/data/Repository.h"
#include "com/utils/BasicButon.h"
#include "runtime/Runtime.h"
#include "runtime/display/Text.h"

namespace game {

namespace {
// Clouds come in sizes this many percent apart.
constexpr double kCloudScaleStep = 10;

std::shared_ptr<rt::Clip> make(const char* symbol) { return rt::library().create(symbol); }

// Where a point of the stage lands on the device screen, in device pixels.
rt::Point onDevice(rt::Point global) {
    const auto& stage = rt::stage();
    return {stage.deviceOffsetX() + global.x * stage.deviceScale(),
            stage.deviceOffsetY() + global.y * stage.deviceScale()};
}

template <class T = rt::DisplayObject>
std::shared_ptr<T> inside(const std::shared_ptr<rt::Clip>& clip, const std::string& name) {
    return clip ? std::dynamic_pointer_cast<T>(clip->findByName(name)) : nullptr;
}

// The platforms and hearts rest together only at the top of each bounce, for a few
// frames, before the world scrolls on: a picture of all of them, a screen tall, made
// while they rest would be thrown away at once. Each keeps a picture of its own, which
// scrolling only moves.
void keepOwnPicture(const std::shared_ptr<rt::DisplayObject>& object) {
    if (rt::Runtime::exists()) rt::Runtime::current().drawApart(object);
}

void setText(const std::shared_ptr<rt::Clip>& clip, const std::string& text) {
    if (auto field = inside<rt::Text>(clip, "txt_score")) field->setText(text);
}
}  // namespace

std::vector<SymbolContract> Game::contracts() {
    return {
        {"Game", 0, {{"bg1"}, coverChild()}},
        // One frame per fairy.
        {"Character", 3, {{"wings"}}},
        {"Cloud", 3},
        {"Ground"},
        {"Platform"},
        {"PowerupBoost"},
        {"LandEffect"},
        {"trailChar"},
        {"HUD", 0, {{"txt_score"}, {"slider"}}},
        {"StartScreen", 0, {{"btn_play"}, {"villageBtn"}, moreGamesChild()}},
        {"GameOverScreen", 0, {{"btn_again"}, {"villageBtn"}, moreGamesChild(), {"txt_score"}}},
        {"ecranFinalMinigame", 0, {{"overScreen"}}},
    };
}

Game::Game() {
    setName("Game");
    rt::library().build("Game", *this);
    joined_ = on(rt::events::AddedToStage, [this](rt::Event& e) {
        if (e.target() != this) return;
        joined_.reset();
        setUp();
    });
}

Game::~Game() = default;

double Game::rand(int min, int max) const { return min + rt::random().next() * (max - min); }

double Game::pointerX() const {
    auto& stage = rt::stage();
    return globalToLocal({stage.pointerX(), stage.pointerY()}).x;
}

void Game::setUp() {
    physics_ = std::make_unique<physics_collision>();
    tick_ = rt::onEnterFrame([this] { tick(); });
    playing = false;
    createLayers();
    if (fairy) {
        fairy->gotoAndStop(std::clamp<int>(Repository::persSelected, 1, fairy->totalFrames()));
        fairy->setX(360);
    }
    bestY = 0;
    currentY = 0;
    wirePanels();
    for (int i = 0; i < cloudsTotal; ++i) {
        auto cloud = make("Cloud");
        cloud->setX(rand(0, gameWidth));
        cloud->setY(rand(0, gameHeight));
        cloud->setScale(cloudScale());
        cloud->setNumber("velocity", std::trunc(rand(cloudMinSpeed, cloudMaxSpeed)));
        cloudLayer->addChild(cloud);
        onDevicePixels(*cloud);
        clouds.push_back(cloud);
    }
    int platformCount = int(std::ceil(double(gameHeight) / platformInterval)) + 1;
    for (int i = 0; i < platformCount; ++i) {
        auto platform = make("Platform");
        platform->setName("platform" + std::to_string(i + 1));
        // Each keeps its look for the whole game; in list order they climb the ladder
        // and come back to its top in the same order, so neighbours always differ.
        platform->gotoAndStop(i % platform->totalFrames() + 1);
        platform->setY(gameHeight - actualGroundHeight - platformInterval * (i + 1));
        platform->setX(rand(0, gameWidth - platformWidth));
        platformLayer->addChild(platform);
        platforms.push_back(platform);
        keepOwnPicture(platform);
    }
    topPlatformY = int(platforms.back()->y());
    int heartCount = int(std::ceil(double(gameHeight) / boostDistance)) + 1;
    for (int i = 0; i < heartCount; ++i) {
        auto heart = make("PowerupBoost");
        heart->setName("heart" + std::to_string(i + 1));
        heart->setY(gameHeight - actualGroundHeight - boostDistance * (i + 1));
        heart->setX(rand(boostRadius, gameWidth - boostRadius));
        platformLayer->addChild(heart);
        powerups.push_back(heart);
        keepOwnPicture(heart);
    }
    topPowerupY = int(powerups.back()->y());
    state = "start";
    updateState();
}

void Game::createLayers() {
    cloudLayer = std::make_shared<rt::Container>();
    cloudLayer->setName("cloudLayer");
    cloudLayer->setMouseEnabled(false);
    cloudLayer->setMouseChildren(false);
    addChild(cloudLayer);
    if (auto sky = child<rt::Clip>("bg1")) {
        skyDay_ = sky->childByName("skyDay");
        skyDusk_ = sky->childByName("skyDusk");
        skyNight_ = sky->childByName("skyNight");
        if (skyDay_ && skyDusk_ && skyNight_) settleSky(0);
    }
    ground = make("Ground");
    ground->setName("ground");
    ground->setY(gameHeight);
    addChild(ground);
    platformLayer = std::make_shared<rt::Container>();
    platformLayer->setName("platformLayer");
    platformLayer->setMouseChildren(false);
    addChild(platformLayer);
    effectLayer = std::make_shared<rt::Container>();
    effectLayer->setName("effectLayer");
    effectLayer->setMouseChildren(false);
    addChild(effectLayer);
    fairy = make("Character");
    fairy->setName("fairy");
    fairy->setMouseEnabled(false);
    fairy->setMouseChildren(false);
    addChild(fairy);
    hud = make("HUD");
    hud->setName("hud");
    hud->setMouseChildren(false);
    addChild(hud);
    // The score and its bar change every few frames while she climbs: kept out of the
    // pictures of what lies around them, a change draws again only the piece that moved.
    if (rt::Runtime::exists()) {
        rt::Runtime::current().drawApart(hud);
        if (auto bar = inside(hud, "slider")) rt::Runtime::current().drawApart(bar);
        // The same for the layers that scroll, which would otherwise be pictured
        // with their neighbours whenever they rest.
        for (const auto& layer : {std::static_pointer_cast<rt::DisplayObject>(ground),
                                  std::static_pointer_cast<rt::DisplayObject>(platformLayer),
                                  std::static_pointer_cast<rt::DisplayObject>(effectLayer)})
            rt::Runtime::current().drawApart(layer);
    }
    startScreen = make("StartScreen");
    startScreen->setName("startScreen");
    addChild(startScreen);
    gameOverScreen = make("GameOverScreen");
    gameOverScreen->setName("gameOverScreen");
    addChild(gameOverScreen);
    // Its first frame pictures the panel's pieces in one run (it is prepared then); a
    // picture of the whole panel besides, made again at the next frame, would only be
    // the same pixels drawn twice.
    keepOwnPicture(gameOverScreen);
    // Its pictures are made while it waits hidden (see waitForGameOver()), all but
    // the score's, which is only known when it shows: kept out of the run of the
    // panel's pieces, it leaves that run's picture as it was made. So is the dark
    // layer, which covers the whole screen: filled straight, it costs less than as
    // part of a picture that size.
    if (gameOverScreen) {
        if (auto score = inside(gameOverScreen, "txt_score")) keepOwnPicture(score);
        if (auto veil = gameOverScreen->childAt(0)) keepOwnPicture(veil);
    }
}

void Game::waitForGameOver() {
    // The game-over panel comes up all at once when she falls, over a world still
    // scrolling: drawn from its vectors then, its first frame would cost a good part
    // of the budget. Hidden, it is pictured ahead meanwhile, a little each frame.
    if (gameOverScreen && rt::Runtime::exists()) rt::Runtime::current().prepareDrawing(gameOverScreen);
}

// The panels' pictures show the fairy the player chose.
static void showChosenFairy(const std::shared_ptr<rt::Clip>& panel) {
    if (auto picture = inside<rt::Clip>(panel, "fairyPicture"))
        picture->gotoAndStop(std::clamp<int>(Repository::persSelected, 1, picture->totalFrames()));
}

void Game::wirePanels() {
    showChosenFairy(startScreen);
    auto play = [this](rt::Event&) {
        state = "playing";
        updateState();
    };
    auto village = [this](rt::Event&) { quit(); };
    if (auto b = inside(startScreen, "btn_play")) panelButtons_ += b->on(rt::events::Click, play);
    if (auto b = inside(gameOverScreen, "btn_again")) panelButtons_ += b->on(rt::events::Click, play);
    if (auto b = inside(startScreen, "villageBtn")) villageButtons_ += b->on(rt::events::Click, village);
    if (auto b = inside(gameOverScreen, "villageBtn")) villageButtons_ += b->on(rt::events::Click, village);
}

void Game::quit() {
    villageButtons_.clear();
    dispatch("quitGame");
}

void Game::showPanel(const std::shared_ptr<rt::Clip>& panel, bool shown) {
    if (!panel) return;
    panel->setVisible(shown);
    panel->setMouseEnabled(shown);
    panel->setMouseChildren(shown);
}

void Game::updateState() {
    if (state == "start") {
        Repository::GAME_STATE = state::JumperIntro;
        fairy->setVisible(false);
        playing = false;
        scrollTo(0);
        showPanel(startScreen, true);
        showPanel(gameOverScreen, false);
    } else if (state == "playing") {
        Repository::GAME_STATE = state::JumperInGame;
        fairy->setVisible(true);
        playing = true;
        scrollTo(0);
        fairy->setPosition(360, y() + gameHeight - actualGroundHeight);
        currentY = 0;
        bestY = 0;
        moveObjectsInit();
        showPanel(startScreen, false);
        showPanel(gameOverScreen, false);
        waitForGameOver();
    } else if (state == "gameover") {
        Repository::GAME_STATE = state::JumperGameOver;
        fairy->setVisible(false);
        playing = false;
        showPanel(startScreen, false);
        showPanel(gameOverScreen, true);
        setText(gameOverScreen, std::to_string(score));
    } else if (state == "gamedone") {
        Repository::GAME_STATE = state::JumperGameDone;
        fairy->setVisible(false);
        playing = false;
        showPanel(startScreen, false);
        showPanel(gameOverScreen, false);
        setText(gameOverScreen, std::to_string(score));
    }
}

void Game::placeCloud(rt::Clip& cloud) {
    // Clouds take the colours of the sky they drift in: day, sunset, night.
    cloud.gotoAndStop(score < duskScore ? 1 : score < nightScore ? 2 : 3);
    cloud.setScale(cloudScale());
    cloud.setNumber("velocity", std::trunc(rand(cloudMinSpeed, cloudMaxSpeed)));
}

double Game::cloudScale() const {
    // A few sizes, each shared by every cloud of that size and colour: a cloud coming
    // back at a new size shows a picture made already instead of a new one.
    double scale = rand(cloudMinScale, cloudMaxScale);
    return std::clamp(std::round(scale / kCloudScaleStep) * kCloudScaleStep, double(cloudMinScale),
                      double(cloudMaxScale)) /
           100;
}

void Game::onDevicePixels(rt::DisplayObject& object) const {
    // Drifting by whole device pixels, a cloud's picture is copied, never filtered
    // between pixels, and it shares its picture with the clouds of its size. Where the
    // game keeps it is remembered apart (backToGamePlace), so that the nudge, which
    // depends on the screen, never decides when a cloud comes round again: the course
    // draws the same random numbers, and plays the same, on every screen.
    if (!rt::Runtime::exists() || rt::stage().deviceScale() <= 0 || !object.parent()) return;
    const auto* parent = object.parent();
    double scale = rt::stage().deviceScale() * parent->globalMatrix().a;
    if (scale <= 0) return;
    object.setNumber("gameX", object.x());
    object.setNumber("gameY", object.y());
    rt::Point at = onDevice(parent->localToGlobal({object.x(), object.y()}));
    object.setX(object.x() + (std::round(at.x) - at.x) / scale);
    object.setY(object.y() + (std::round(at.y) - at.y) / scale);
}

void Game::backToGamePlace(rt::DisplayObject& object) const {
    double x = object.number("gameX", std::nan("")), y = object.number("gameY", std::nan(""));
    if (std::isnan(x) || std::isnan(y)) return;
    object.setX(x);
    object.setY(y);
}

void Game::alignScrolledLayers() {
    // Every platform, heart and landing puff lies a whole number of units above the
    // ground line, and they all scroll together: moving their layers by the part of a
    // device pixel the ground line is off puts all of them on whole pixels, so their
    // pictures are copied as they scroll instead of filtered, without touching where
    // the game itself keeps them.
    if (!rt::Runtime::exists() || rt::stage().deviceScale() <= 0) return;
    double scale = rt::stage().deviceScale() * globalMatrix().d;
    if (scale <= 0) return;
    double line = onDevice(localToGlobal({0, double(gameHeight - actualGroundHeight + currentY)})).y;
    double off = (std::round(line) - line) / scale;
    if (platformLayer) platformLayer->setY(off);
    if (effectLayer) effectLayer->setY(off);
    // The ground's top is that line too: on whole pixels, its picture is copied as it
    // scrolls and never made again when it stops.
    if (ground) ground->setY(gameHeight + currentY + off);
}

void Game::moveObjectsInit() {
    for (auto& cloud : clouds) {
        cloud->setX(rand(0, gameWidth));
        cloud->setY(rand(0, gameHeight));
        placeCloud(*cloud);
        onDevicePixels(*cloud);
    }
    for (std::size_t i = 0; i < platforms.size(); ++i) {
        platforms[i]->setY(gameHeight - actualGroundHeight - platformInterval * int(i + 1));
        platforms[i]->setX(rand(0, gameWidth - platformWidth));
    }
    if (!platforms.empty()) topPlatformY = int(platforms.back()->y());
    // Hearts keep their visibility: one taken in the last run waits to be recycled.
    for (std::size_t i = 0; i < powerups.size(); ++i) {
        powerups[i]->setY(gameHeight - actualGroundHeight - boostDistance * int(i + 1));
        powerups[i]->setX(rand(boostRadius, gameWidth - boostRadius));
    }
    if (!powerups.empty()) topPowerupY = int(powerups.back()->y());
}

void Game::scrollTo(int target) {
    int delta = target - currentY;
    if (ground) ground->setY(gameHeight + target);
    for (auto& cloud : clouds) {
        backToGamePlace(*cloud);
        cloud->setY(cloud->y() + delta);
        if (cloud->y() > gameHeight + cloud->height()) {
            cloud->setX(rand(0, gameWidth));
            placeCloud(*cloud);
            cloud->setY(-cloud->height());
        }
        onDevicePixels(*cloud);
    }
    topPlatformY += delta;
    for (auto& platform : platforms) {
        platform->setY(platform->y() + delta);
        if (platform->y() > gameHeight + platform->height()) {
            platform->setX(rand(0, gameWidth - platformWidth));
            platform->setY(topPlatformY - platformInterval);
            topPlatformY = int(platform->y());
        }
    }
    topPowerupY += delta;
    for (auto& heart : powerups) {
        heart->setY(heart->y() + delta);
        if (heart->y() > gameHeight + heart->height()) {
            heart->setX(rand(0, gameWidth - boostRadius));
            heart->setY(topPowerupY - boostDistance);
            heart->setVisible(true);
            topPowerupY = int(heart->y());
        }
    }
    for (auto& effect : effects) effect->setY(effect->y() + delta);
    currentY = target;
    alignScrolledLayers();
}

void Game::tick() {
    if (!playing) scrollTo(currentY + 3);
    if (playing) {
        score = bestY / scoreDistance;
        setText(hud, std::to_string(score) + scoreLabel);
        // Falling, she scores nothing more: the hidden panel takes the height now, so
        // that its picture of it is made ahead too, should this fall be the last.
        if (velY < 0) setText(gameOverScreen, std::to_string(score));
        auto pin = inside(hud, "pin");
        auto fill = inside(hud, "mascaSlider");
        if (score <= maxScore && pin && pin->x() <= barWidth) {
            pin->setX(barWidth * score / maxScore);
            if (fill) {
                fill->setScaleX(double(score) / maxScore);
                // Scaled to nothing the fill cannot be drawn at all, and it would spoil
                // the drawing of everything above it.
                fill->setVisible(score > 0);
            }
        }
        showHeight();

        double px = pointerX();
        double newx = std::trunc(fairy->x() + (px - fairy->x()) / mouseSmooth);
        double newy = fairy->y() - velY;
        fairy->setRotation((px - fairy->x()) / mouseSmooth);
        velY -= gravityAcceleration;

        bool landed = false;
        auto land = [&](rt::Point p) {
            newx = p.x;
            newy = p.y - 1;
            addEffect(newx, newy);
            velY = bounceStrength;
            playEffectOnce("jump");
            landed = true;
        };
        // Platforms are one-way: only a step that is not rising can land.
        if (velY <= 0) {
            rt::Point from{fairy->x(), fairy->y()}, to{newx, newy};
            // The game's own line, not the ground's drawing, which lies a part of a
            // pixel off it so as to sit on whole device pixels.
            double line = gameHeight + currentY - actualGroundHeight;
            if (auto p = physics_->lineIntersection(from, to, {ground->x(), line}, {ground->width(), line}, true)) {
                land(*p);
            } else {
                for (auto& platform : platforms) {
                    rt::Point left{platform->x(), platform->y()},
                        right{platform->x() + platform->width(), platform->y()};
                    if (auto hit = physics_->lineIntersection(from, to, left, right, true)) {
                        land(*hit);
                        break;
                    }
                }
            }
        }
        if (!landed) {
            for (auto& heart : powerups) {
                if (!heart->visible()) continue;
                auto contact = physics_->lineIntersectCircle({fairy->x(), fairy->y()}, {newx, newy},
                                                             {heart->x(), heart->y()}, boostRadius);
                if (contact.intersects) {
                    heart->setVisible(false);
                    velY = boostStrength;
                    playEffectOnce("heart");
                    break;
                }
            }
        }
        fairy->setPosition(newx, newy);
        bestY = std::max(bestY, int(gameHeight - fairy->y() + currentY));
        if (fairy->y() < scrollHeight) {
            scrollTo(currentY + int(scrollHeight - fairy->y()));
            fairy->setY(scrollHeight);
        }
        if (fairy->y() > gameHeight + fairy->height()) {
            state = "gameover";
            updateState();
        }
        if (score >= maxScore) {
            tick_.reset();
            state = "gamedone";
            updateState();
            addFinalScreen();
            return;
        }
    }
    for (auto& cloud : clouds) {
        backToGamePlace(*cloud);
        cloud->setX(cloud->x() - cloud->number("velocity"));
        if (cloud->x() < -cloud->width()) {
            cloud->setY(rand(0, gameHeight));
            placeCloud(*cloud);
            cloud->setX(cloud->width() + gameWidth);
        }
        onDevicePixels(*cloud);
    }
    for (int i = int(effects.size()) - 1; i >= 0; --i) {
        if (effects[i]->currentFrame() == effects[i]->totalFrames()) {
            effects[i]->removeFromParent();
            effects.erase(effects.begin() + i);
        }
    }
    if (addTrail && velY >= 10) addTrailElem();
    if (velY > 0)
        for (auto& trail : trailArray) trail->setY(trail->y() + velY);
}

void Game::showHeight() {
    // The sky deepens from day to sunset to a starry night as she climbs. Each change
    // is one fade over a second, as the clouds change colour: the sky covers the whole
    // screen, and a layer that kept its alpha between small steps would be drawn again
    // whole at every step instead of only blended.
    if (!skyDay_ || !skyDusk_ || !skyNight_) return;
    int phase = score < duskScore ? 0 : score < nightScore ? 1 : 2;
    if (phase == skyPhase_) return;
    skyFade_.reset();
    rt::tweens().stopTweensOf(skyDusk_.get());
    rt::tweens().stopTweensOf(skyNight_.get());
    if (phase < skyPhase_) {
        // Back to the ground (a new run): the sky is there at once.
        skyPhase_ = phase;
        settleSky(phase);
        return;
    }
    // A fade cut short (she cannot climb that fast) ends at once.
    settleSky(phase - 1);
    skyPhase_ = phase;
    auto coming = phase == 1 ? skyDusk_ : skyNight_;
    // It fades in right over the sky it replaces, with nothing between them: the two
    // are then blended into the screen in one pass, where a copy of the old sky with
    // the new one blended over it would go over every pixel twice.
    if (auto sky = child<rt::Clip>("bg1")) sky->addChild(coming);
    coming->setVisible(true);
    skyFade_ = rt::tweens().to(coming, skyFadeSeconds, {{"alpha", 1}}, [this, phase] { settleSky(phase); });
}

void Game::settleSky(int phase) {
    // The sky of `phase` rests in the background clip, over the earlier ones, which are
    // wholly covered and so not drawn. The later ones wait, clear and hidden, at the
    // bottom of the cloud layer, out of the background's way.
    auto sky = child<rt::Clip>("bg1");
    if (!sky || !cloudLayer) return;
    const std::shared_ptr<rt::DisplayObject> layers[] = {skyDay_, skyDusk_, skyNight_};
    for (int i = 0; i < 3; ++i) {
        const auto& layer = layers[i];
        if (i <= phase) {
            if (layer->parent() != sky.get()) sky->addChild(layer);
            layer->setAlpha(1);
            layer->setVisible(i == phase);
        } else {
            if (layer->parent() != cloudLayer.get()) cloudLayer->addChildAt(layer, i - phase - 1);
            layer->setAlpha(0);
            layer->setVisible(false);
        }
    }
}

void Game::addTrailElem() {
    addTrail = false;
    auto trail = make("trailChar");
    trail->setMouseEnabled(false);
    trail->setMouseChildren(false);
    trail->setPosition(fairy->x(), fairy->y());
    // Her turn to the nearest degree, which no one can tell from her own: every trail
    // image then grows through the same sizes at one of a few turns, and the pictures
    // made of the first serve all that follow at that turn.
    trail->setRotation(std::round(fairy->rotation()));
    trail->setAlpha(0);
    trail->setScale(0);
    addChild(trail);
    trailArray.push_back(trail);
    const rt::DisplayObject* key = trail.get();
    std::weak_ptr<rt::Clip> weak = trail;
    trailTweens_[key] =
        rt::tweens().to(trail, 0.5, {{"alpha", 1}, {"scaleX", 1.5}, {"scaleY", 1.5}}, [this, key, weak] {
            auto grown = weak.lock();
            if (!grown) return;
            trailTweens_[key] =
                rt::tweens().to(grown, 0.2, {{"alpha", 0}, {"scaleX", 0}, {"scaleY", 0}}, [this, key, weak] {
                    auto gone = weak.lock();
                    if (gone && gone->parent() == this) {
                        gone->removeFromParent();
                        trailArray.erase(std::remove(trailArray.begin(), trailArray.end(), gone), trailArray.end());
                    }
                    trailTweens_.erase(key);
                });
        });
    trailTimer_ = rt::timers().timeout(80, [this] { addTrail = true; });
}

void Game::addEffect(double x, double y) {
    auto effect = make("LandEffect");
    effect->setMouseEnabled(false);
    effect->setMouseChildren(false);
    effect->setPosition(x, y);
    effectLayer->addChild(effect);
    effects.push_back(effect);
}

void Game::addFinalScreen() {
    finalScreen = make("ecranFinalMinigame");
    finalScreen->setName("finalScreen");
    addChild(finalScreen);
    showChosenFairy(finalScreen);
    auto play = inside(finalScreen, "playBtn");
    auto village = inside(finalScreen, "villageBtn");
    auto leave = [this](const char* event) {
        finalButtons_.clear();
        if (finalScreen) finalScreen->removeFromParent();
        finalScreen.reset();
        dispatch(event);
    };
    if (play) finalButtons_ += play->on(rt::events::Click, [leave](rt::Event&) { leave("restartGame"); });
    if (village) finalButtons_ += village->on(rt::events::Click, [leave](rt::Event&) { leave("quitGame"); });
}

void Game::destroyScreen() {
    tick_.reset();
    panelButtons_.clear();
    villageButtons_.clear();
    finalButtons_.clear();
    trailTimer_.reset();
    trailTweens_.clear();
    skyFade_.reset();
    for (auto& c : clouds) c->removeFromParent();
    for (auto& p : platforms) p->removeFromParent();
    for (auto& h : powerups) h->removeFromParent();
    clouds.clear(), platforms.clear(), powerups.clear(), effects.clear(), trailArray.clear();
    for (auto* layer :
         {static_cast<rt::DisplayObject*>(cloudLayer.get()), static_cast<rt::DisplayObject*>(ground.get()),
          static_cast<rt::DisplayObject*>(platformLayer.get()), static_cast<rt::DisplayObject*>(effectLayer.get()),
          static_cast<rt::DisplayObject*>(fairy.get()), static_cast<rt::DisplayObject*>(hud.get()),
          static_cast<rt::DisplayObject*>(startScreen.get()), static_cast<rt::DisplayObject*>(gameOverScreen.get())})
        if (layer) layer->removeFromParent();
    physics_.reset();
    removeChildren();
}

}  // namespace game
