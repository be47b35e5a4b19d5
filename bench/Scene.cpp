/*
 * Builds the drawing load for the render benchmarks: a mixed scene of still vector art, pictures,
 * masks and text with drifting particles, and a plain field of turning sprites. Each builder
 * starts its own generator from the same seed and fills a stage of 720 by 1280 units, whatever the
 * device size. The struct it returns holds the stage and shared pointers to the children that
 * move, and its step advances those by one frame. In the mixed scene only the particles and one
 * mask move, so a caching renderer can reuse the rest.
 */
#include "Scene.h"

#include <cmath>
#include <cstdint>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Text.h"

using namespace rt;

namespace bench {

namespace {
// Fixed sequence so every run draws the same scene.
struct Lcg {
    std::uint64_t s = 12345;
    double next() {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        // Keeps the top 53 bits, as many as a double holds exactly, so the result is at least 0
        // and always below 1.
        return double(s >> 11) / double(1ull << 53);
    }
    double in(double lo, double hi) { return lo + (hi - lo) * next(); }
    std::uint32_t colour() { return std::uint32_t(next() * 0xFFFFFF); }
};

std::shared_ptr<Shape> petalShape(Lcg& r) {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    double w = r.in(30, 120), h = r.in(30, 160);
    std::uint32_t c1 = r.colour(), c2 = r.colour();
    // Gives 0, 1 or 2, as next() stays below 1: 0.7 gives 2. Both colours are drawn whichever fill
    // is chosen, so the choice doesn't shift later draws.
    int kind = int(r.next() * 3);
    g.lineStyle(r.in(2, 5), 0x5A2D6B, 1);
    if (kind == 0)
        g.beginLinearGradient({{0, c1}, {1, c2}}, {0, -h / 2}, {0, h / 2});
    else if (kind == 1)
        g.beginRadialGradient({{0, 0xFFFFFF}, {0.6, c1}, {1, c2}}, {0, 0}, std::max(w, h) / 2, {-w / 6, -h / 6});
    else
        g.beginFill(c1);
    g.moveTo(0, -h / 2);
    // The curve reaches three quarters of the way to its control points: with w = 120 they lie 60
    // units out and the petal's side 45.
    g.cubicTo(w / 2, -h / 2, w / 2, h / 3, 0, h / 2);
    g.cubicTo(-w / 2, h / 3, -w / 2, -h / 2, 0, -h / 2);
    g.endFill();
    g.noLine();
    g.beginFill(0xFFFFFF, 0.5);
    g.drawEllipse(-w / 6, -h / 3, w / 5, h / 6);
    g.endFill();
    return s;
}

std::shared_ptr<BitmapData> pictureData(Lcg& r, int w, int h) {
    auto data = std::make_shared<BitmapData>(w, h, true, 0);
    Graphics g;
    g.beginRadialGradient({{0, r.colour()}, {1, r.colour(), 0}}, {w / 2.0, h / 2.0}, w / 2.0);
    g.drawCircle(w / 2.0, h / 2.0, w / 2.0);
    g.endFill();
    data->draw(g);
    return data;
}

std::shared_ptr<Shape> sparkle(Lcg& r) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(r.colour(), 0.8).drawCircle(0, 0, r.in(3, 8)).endFill();
    return s;
}
}  // namespace

Scene makeScene(int deviceWidth, int deviceHeight) {
    // One generator feeds everything below, so adding, dropping or moving a draw changes whatever
    // is built after it, and timings stop being comparable.
    Lcg r;
    Scene scene;
    scene.stage = std::make_shared<Stage>(720, 1280);
    scene.stage->setDeviceSize(deviceWidth, deviceHeight);
    auto& stage = *scene.stage;

    // Backdrop reaching well beyond the stage, for the spare room of wide screens.
    auto back = std::make_shared<Shape>();
    back->graphics().beginLinearGradient({{0, 0xBFE3FF}, {1, 0xFFE1F0}}, {0, -400}, {0, 1680});
    back->graphics().drawRect(-400, -400, 1520, 2080).endFill();
    stage.addChild(back);

    // 300 vector pieces in ten layered groups, as outfits and scenery are built.
    for (int group = 0; group < 10; ++group) {
        auto c = std::make_shared<Container>();
        c->setPosition(r.in(80, 640), r.in(100, 1180));
        c->setRotation(r.in(-20, 20));
        for (int i = 0; i < 30; ++i) {
            auto p = petalShape(r);
            p->setPosition(r.in(-150, 150), r.in(-150, 150));
            p->setRotation(r.in(-180, 180));
            c->addChild(p);
        }
        stage.addChild(c);
    }

    // 20 pictures, some scaled.
    for (int i = 0; i < 20; ++i) {
        auto b = std::make_shared<Bitmap>(pictureData(r, 128, 128));
        b->setPosition(r.in(0, 600), r.in(0, 1160));
        b->setScale(r.in(0.7, 1.3));
        stage.addChild(b);
    }

    // A mirror-like round window onto a picture, and a panel revealed through a
    // mask made of many small pieces that changes every frame.
    auto window = std::make_shared<Container>();
    for (int i = 0; i < 6; ++i) {
        auto p = petalShape(r);
        p->setPosition(r.in(100, 300), r.in(200, 400));
        window->addChild(p);
    }
    auto round = std::make_shared<Shape>();
    round->graphics().beginFill(0).drawCircle(200, 300, 120).endFill();
    stage.addChild(round);
    window->setMask(round);
    stage.addChild(window);

    auto panel = std::make_shared<Shape>();
    panel->graphics().beginLinearGradient({{0, 0xFF9AC8}, {1, 0x9A7BFF}}, {400, 700}, {700, 1000});
    panel->graphics().drawRoundRect(380, 680, 320, 320, 40).endFill();
    auto dots = std::make_shared<Container>();
    for (int i = 0; i < 40; ++i) {
        auto d = std::make_shared<Shape>();
        d->graphics().beginFill(0).drawCircle(0, 0, r.in(10, 30)).endFill();
        // Dot centres start at least 20 units inside the panel's edges, which run from 380 to 700
        // across and 680 to 1000 down.
        d->setPosition(r.in(400, 680), r.in(700, 980));
        dots->addChild(d);
    }
    stage.addChild(dots);
    panel->setMask(dots);
    stage.addChild(panel);
    scene.animatedMask = dots;

    auto title = std::make_shared<Text>("Sparkle Meadow", TextFormat{56, 0x6B3B7A, TextAlign::Centre, 4});
    title->setPosition(360, 60);
    stage.addChild(title);

    // 60 particles: small shapes and tiny pictures.
    auto glow = pictureData(r, 24, 24);
    for (int i = 0; i < 60; ++i) {
        std::shared_ptr<DisplayObject> p;
        if (i % 2)
            p = sparkle(r);
        else
            p = std::make_shared<Bitmap>(glow);
        p->setPosition(r.in(0, 720), r.in(0, 1280));
        stage.addChild(p);
        scene.particles.push_back(p);
    }
    return scene;
}

void Scene::step() {
    ++frame;
    for (std::size_t i = 0; i < particles.size(); ++i) {
        auto& p = *particles[i];
        // The sideways steps cancel out over a full wave, so x swings through about 74 units and
        // needs no wrapping; y falls steadily and does.
        p.setPosition(p.x() + std::sin(frame * 0.1 + i) * 3.7, p.y() - 2.3);
        // Re-enters 20 units below the stage; the climb from 1300 back to -20 takes 574 steps.
        if (p.y() < -20) p.setY(1300);
        p.setRotation(p.rotation() + 7);
        p.setAlpha(0.5 + 0.5 * std::sin(frame * 0.2 + i));
    }
    // Set from the frame count, not added to, so the mask can't drift: it sways 30 units either
    // way, about every 126 frames.
    animatedMask->setX(std::sin(frame * 0.05) * 30);
}

SpriteField makeSprites(int count, int deviceWidth, int deviceHeight) {
    // Restarting the sequence makes a larger field begin with the same sprites as a smaller one,
    // so the search for the count that fits compares like with like.
    Lcg r;
    SpriteField field;
    field.stage = std::make_shared<Stage>(720, 1280);
    field.stage->setDeviceSize(deviceWidth, deviceHeight);
    auto data = pictureData(r, 64, 64);
    for (int i = 0; i < count; ++i) {
        auto b = std::make_shared<Bitmap>(data);
        b->setPosition(r.in(0, 720), r.in(0, 1280));
        b->setRotation(r.in(-180, 180));
        b->setAlpha(0.6);
        field.stage->addChild(b);
        field.sprites.push_back(b);
    }
    return field;
}

void SpriteField::step() {
    for (auto& s : sprites) s->setRotation(s->rotation() + 3);
}

}  // namespace bench
