/*
 * Builds one interactive scene and puts it on the stage. build() registers the sparkle art and
 * classes, then adds the children from back to front: scenery, title, star, bubble, button. A
 * click on the button ends in tapped(), which counts it, sends the star to its bright frames, adds
 * a burst and plays a sound if one was found. The bubble moves independently, each finished tween
 * starting the next. The stage holds the scene, while traceState() reads the count through a weak
 * pointer.
 */
#include "demo/DemoScene.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "art/SparkleArt.h"
#include "com/particleEffect/EffectClasses.h"
#include "com/particleEffect/SparkleBurst.h"
#include "runtime/Runtime.h"
#include "runtime/core/Assets.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Text.h"

namespace demo {

namespace {

// The palette of the game's world.
constexpr std::uint32_t kRose = 0xFF8FB8, kBlush = 0xFFC2D9, kRaspberry = 0xE0568F;
constexpr std::uint32_t kLilac = 0xB99CFF, kLavender = 0xDCCBFF, kViolet = 0x7B5CD6;
constexpr std::uint32_t kMint = 0x7FE3C4, kSky = 0x8FD3FF, kLeaf = 0x9BDB6A;
constexpr std::uint32_t kLemon = 0xFFE17A, kApricot = 0xFF9E6B;
constexpr std::uint32_t kCream = 0xFFF6EC, kPlum = 0x6B3B7A;

// Scenery reaches this far past the stage on every side, for tall and wide screens.
constexpr double kBleed = 400;

std::shared_ptr<rt::Shape> named(const std::string& name) {
    auto s = std::make_shared<rt::Shape>();
    s->setName(name);
    return s;
}

// The sky covers x from -400 to 1120 and y from -400 to 1680, and its gradient spans that full
// height, so the middle colour falls at y = 744. Each glow fades to zero alpha exactly at its
// circle's radius and so shows no edge.
std::shared_ptr<rt::Shape> backdrop() {
    auto sky = named("backdrop");
    sky->graphics()
        .beginLinearGradient({{0, kSky}, {0.55, kLavender}, {1, kBlush}}, {0, -kBleed}, {0, 1280 + kBleed})
        .drawRect(-kBleed, -kBleed, 720 + 2 * kBleed, 1280 + 2 * kBleed)
        .endFill();
    // Soft glows so that the spare room is scenery too.
    for (auto [x, y, r] : {std::tuple{-150.0, 200.0, 260.0}, {880.0, 420.0, 300.0}, {360.0, 1500.0, 360.0}})
        sky->graphics()
            .beginRadialGradient({{0, 0xFFFFFF, 0.55}, {1, 0xFFFFFF, 0}}, {x, y}, r)
            .drawCircle(x, y, r)
            .endFill();
    return sky;
}

// The crest is two curves meeting at (420, 960). The control points on either side, (100, 820) and
// (700, 1080), lie almost on one line through it, with slopes of about 0.44 and 0.43, so no corner
// shows. The outline's sides and bottom run along the bleed's edge, well off the stage.
std::shared_ptr<rt::Shape> hills() {
    auto h = named("hills");
    h->graphics()
        .lineStyle(4, 0x5FA84A)
        .beginLinearGradient({{0, kLeaf}, {1, 0x6FB84E}}, {0, 900}, {0, 1280 + kBleed})
        .moveTo(-kBleed, 1000)
        .curveTo(100, 820, 420, 960)
        .curveTo(700, 1080, 720 + kBleed, 900)
        .lineTo(720 + kBleed, 1280 + kBleed)
        .lineTo(-kBleed, 1280 + kBleed)
        .closePath()
        .endFill();
    return h;
}

std::shared_ptr<rt::Container> mushroom() {
    auto m = std::make_shared<rt::Container>();
    m->setName("mushroom");
    auto stem = named("stem");
    stem->graphics()
        .lineStyle(4, 0xC9A27E)
        .beginLinearGradient({{0, kCream}, {1, 0xF3DCC3}}, {-40, 0}, {40, 0})
        .drawRoundRect(-38, -20, 76, 130, 30)
        .endFill();
    auto cap = named("cap");
    cap->graphics()
        .lineStyle(5, kRaspberry)
        .beginRadialGradient({{0, kBlush}, {1, kRose}}, {-20, -70}, 150)
        .drawPath("M -120 0 C -120 -90 -60 -130 0 -130 C 60 -130 120 -90 120 0 Q 0 30 -120 0 Z")
        .endFill()
        .lineStyle(2, 0xFFFFFF)
        .beginFill(0xFFFFFF, 0.9)
        .drawCircle(-55, -55, 16)
        .drawCircle(10, -90, 12)
        .drawCircle(60, -40, 18)
        .endFill();
    // The stem goes in first so that the cap hides its top: the stem starts at y = -20, while the
    // cap's lower edge sags to 15 at the middle.
    m->addChild(stem);
    m->addChild(cap);
    m->setPosition(560, 960);
    return m;
}

// Five points, drawn around its centre.
void drawStar(rt::Graphics& g, double outer, std::uint32_t fill, double alpha) {
    double inner = outer * 0.45;
    g.lineStyle(4, kApricot).beginRadialGradient({{0, 0xFFFFFF, alpha}, {1, fill, alpha}}, {0, -outer * 0.2}, outer);
    // Ten corners, 36 degrees apart, alternate between the outer and inner radius, starting
    // straight up at -90 degrees. With outer = 60, corner 0 is (0, -60) and corner 1 lies at -54
    // degrees with radius 27.
    for (int i = 0; i < 10; ++i) {
        double r = i % 2 ? inner : outer;
        double a = (i * 36 - 90) * M_PI / 180;
        if (i == 0)
            g.moveTo(r * std::cos(a), r * std::sin(a));
        else
            g.lineTo(r * std::cos(a), r * std::sin(a));
    }
    g.closePath().endFill();
}

// A text of plum on light, white outlined so it reads on any sky.
std::shared_ptr<rt::Text> title() {
    rt::TextFormat f{72, kPlum, rt::TextAlign::Centre, 6, 0xFFFFFF};
    auto t = std::make_shared<rt::Text>("Glimmerglade", f);
    t->setName("title");
    t->setPosition(360, 160);
    return t;
}

// The first sound the library holds, by name; empty when there is none.
std::string anySound() {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    // With an error code, a sounds folder that cannot be opened gives an empty loop instead of an
    // exception, and the result is an empty name.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(rt::assetPath("sounds"), ec))
        if (rt::library().hasSound(entry.path().stem().string())) names.push_back(entry.path().stem().string());
    // Directory order is unspecified, so the alphabetically smallest name is taken to keep the
    // choice the same from run to run.
    return names.empty() ? std::string() : *std::min_element(names.begin(), names.end());
}

class DemoScene : public rt::Container {
public:
    DemoScene() { setName("demo"); }

    // Call once, after construction and before any tap can arrive: tapped() uses star_ without a
    // check. Later children lie above earlier ones, so the order of the calls is also the drawing
    // order.
    void build() {
        // The burst's stars and its class, so that a tap shows the game's sparkle burst.
        art::registerSparkleArt(rt::library());
        game::registerEffectClasses(rt::library());
        addChild(backdrop());
        addChild(hills());
        addChild(mushroom());
        addChild(title());
        buildStar();
        buildFloater();
        buildButton();
    }

    int taps() const { return taps_; }

private:
    void buildStar() {
        // Three looks, eight frames each: dim, glowing, bright.
        star_ = std::make_shared<rt::Clip>(24);
        star_->setName("star");
        // A halo behind the star, lit by the frame actions of the bright look only.
        auto halo = named("halo");
        halo->graphics()
            .beginRadialGradient({{0, kLemon, 0.7}, {1, kLemon, 0}}, {0, 0}, 130)
            .drawCircle(0, 0, 130)
            .endFill();
        halo->setVisible(false);
        // The halo is added before the looks, which keeps it behind them, and spans all 24 frames,
        // so both frame actions below can find it by name.
        star_->addFrameChild(halo, 1, 24);
        const std::tuple<double, std::uint32_t, double, int> looks[] = {
            {60, kLemon, 0.55, 1}, {70, kLemon, 0.8, 9}, {82, 0xFFF2A8, 1, 17}};
        const char* labels[] = {"dim", "glow", "bright"};
        // Each look fills eight frames from its first: 1 to 8, 9 to 16 and 17 to 24. Together they
        // cover the clip without gap or overlap, and each label sits on its look's first frame.
        for (int i = 0; i < 3; ++i) {
            auto [size, colour, alpha, first] = looks[i];
            auto look = std::make_shared<rt::Shape>();
            drawStar(look->graphics(), size, colour, alpha);
            star_->addFrameChild(look, first, first + 7);
            star_->addLabel(labels[i], first);
        }
        // Frame 17 opens the bright look and frame 1 follows it when the clip loops, so the halo
        // is lit for frames 17 to 24. The lookup is by instance name; renaming the halo means
        // changing both actions.
        star_->addFrameAction(17, [](rt::Clip& c) { c.childByName("halo")->setVisible(true); });
        star_->addFrameAction(1, [](rt::Clip& c) { c.childByName("halo")->setVisible(false); });
        star_->setPosition(180, 420);
        // Gestures on the star: a pinch grows or shrinks it, a twist turns it.
        handles_ += star_->on<rt::GestureEvent>(rt::events::Pinch, [this](rt::GestureEvent& e) {
            // Each event multiplies the scale reached so far, and the limits stop repeated pinches
            // from losing the star or filling the stage: 2 times 1.5 gives 2.5, not 3.
            star_->setScale(std::clamp(star_->scaleX() * e.scale, 0.5, 2.5));
        });
        handles_ += star_->on<rt::GestureEvent>(
            rt::events::Rotate, [this](rt::GestureEvent& e) { star_->setRotation(star_->rotation() + e.rotation); });
        addChild(star_);
    }

    void buildFloater() {
        floater_ = named("bubble");
        floater_->graphics()
            .lineStyle(4, kViolet)
            .beginRadialGradient({{0, 0xFFFFFF}, {1, kLilac}}, {-12, -14}, 60)
            .drawCircle(0, 0, 50)
            .endFill()
            .noLine()
            .beginFill(0xFFFFFF, 0.85)
            .drawEllipse(-30, -34, 24, 16)
            .endFill();
        floater_->setPosition(160, 700);
        addChild(floater_);
        swing(560);
    }

    // Back and forth across the stage, for as long as the scene lives.
    void swing(double toX) {
        // The next target is whichever end lies across the middle, 360: after reaching 560 it
        // heads for 160, and after 160 for 560. The handle is replaced on every leg, so
        // floatTween_ refers to the current one.
        floatTween_ = rt::tweens().to(floater_, 2.0, {{"x", toX}}, [this, toX] { swing(toX > 360 ? 160 : 560); });
    }

    void buildButton() {
        auto button = std::make_shared<rt::Container>();
        button->setName("button");
        button->setButtonMode(true);
        // The shadow reaches y = 60 and the body only 50, so a strip of 10 shows below it. Body
        // and shadow are centred on x = 0, which lets the button shrink in place when pressed.
        auto shadow = named("shadow");
        shadow->graphics().beginFill(kPlum, 0.2).drawRoundRect(-110, -40, 220, 100, 50).endFill();
        auto body = named("body");
        body->graphics()
            .lineStyle(5, kRaspberry)
            .beginLinearGradient({{0, kBlush}, {1, kRose}}, {0, -50}, {0, 50})
            .drawRoundRect(-110, -50, 220, 100, 50)
            .endFill()
            .noLine()
            .beginFill(0xFFFFFF, 0.6)
            .drawRoundRect(-80, -40, 160, 22, 11)
            .endFill();
        auto icon = named("icon");
        drawStar(icon->graphics(), 30, kLemon, 1);
        icon->setPosition(0, 4);
        button->addChild(shadow);
        button->addChild(body);
        button->addChild(icon);
        button->setPosition(360, 1140);
        handles_ += button->on(rt::events::PointerDown, [button](rt::Event&) { button->setScale(0.94); });
        handles_ += button->on(rt::events::PointerUp, [button](rt::Event&) { button->setScale(1); });
        handles_ += button->on(rt::events::Click, [this](rt::Event&) { tapped(); });
        addChild(button);
        // Looked up once here, so a tap does not have to read the folder.
        sound_ = anySound();
    }

    // The star is a direct child of the scene, so its position can be used as it is for a burst
    // added to the scene. Count, star and burst come before the sound check and happen even when
    // there is no sound.
    void tapped() {
        ++taps_;
        star_->gotoAndPlay("bright");
        // The big star brightens and showers sparkles.
        game::addSparkleBurst(*this, star_->x(), star_->y());
        if (sound_.empty()) return;
        // The library may have no path for the name; then the tap stays silent.
        if (const std::string* path = rt::library().soundPath(sound_))
            rt::services().sound->play(sound_, *path, 1, 1.0, "fx");
    }

    // Several callbacks hold a bare `this`, so they must not run after the scene is gone; their
    // handles are kept in the scene for that reason.
    rt::Handles handles_;
    rt::Handle floatTween_;
    std::shared_ptr<rt::Clip> star_;
    std::shared_ptr<rt::Shape> floater_;
    std::string sound_;
    int taps_ = 0;
};

// Weak, so that this global does not keep the scene alive.
std::weak_ptr<DemoScene> g_scene;

}  // namespace

void launch() {
    auto scene = std::make_shared<DemoScene>();
    scene->build();
    rt::stage().addChild(scene);
    g_scene = scene;
}

// Reports "taps 0" before launch() and after the scene has been destroyed.
std::string traceState() {
    auto scene = g_scene.lock();
    return "taps " + std::to_string(scene ? scene->taps() : 0);
}

}  // namespace demo
