#pragma once
#include <memory>
#include <vector>

#include "runtime/display/Stage.h"

namespace bench {

// A scene shaped like a busy dress-up screen: layered vector art with gradients
// and outlines, a few pictures, two masked areas and a stream of particles.
struct Scene {
    std::shared_ptr<rt::Stage> stage;
    std::vector<std::shared_ptr<rt::DisplayObject>> particles;
    std::shared_ptr<rt::DisplayObject> animatedMask;  // changes every frame
    int frame = 0;
    // Moves the particles and the mask as one frame of play would.
    void step();
};

Scene makeScene(int deviceWidth, int deviceHeight);

// `count` rotated, half-transparent 64x64 sprites over a plain background.
struct SpriteField {
    std::shared_ptr<rt::Stage> stage;
    std::vector<std::shared_ptr<rt::DisplayObject>> sprites;
    void step();
};

SpriteField makeSprites(int count, int deviceWidth, int deviceHeight);

}  // namespace bench
