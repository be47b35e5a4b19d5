#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Container.h"

namespace rt {

class Clip;
using FrameAction = std::function<void(Clip&)>;

// A container with a timeline: frames counted from 1, labels, actions that run when
// a frame is entered, and content that exists on some frames only. A clip with more
// than one frame plays by itself, wraps from its last frame to its first, and stops
// where a frame action says so.
class Clip : public Container {
public:
    explicit Clip(int totalFrames = 1) : totalFrames_(totalFrames < 1 ? 1 : totalFrames) {}
    DisplayKind kind() const override { return DisplayKind::Clip; }

    // --- authoring ---
    void setTotalFrames(int n);
    void addLabel(const std::string& label, int frame);
    void addFrameAction(int frame, FrameAction action);
    void stopAt(int frame) {
        addFrameAction(frame, [](Clip& c) { c.stop(); });
    }
    void dispatchAt(int frame, std::string eventName);
    // `child` is a child of this clip on frames [from, to] only, at its authored depth.
    void addFrameChild(std::shared_ptr<DisplayObject> child, int from, int to);
    // Shorthand for content on every frame (the same as addChild, but authored).
    void addFrameChild(std::shared_ptr<DisplayObject> child) { addFrameChild(std::move(child), 1, totalFrames_); }

    // --- playing ---
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void nextFrame();
    void prevFrame();

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return totalFrames_; }
    // The label of the current frame or of the nearest labelled frame before it.
    std::string currentLabel() const;
    // Frame of a label, or 0 when there is none.
    int frameOfLabel(const std::string& label) const;

    // Called once a frame by the stage.
    void advance();

private:
    struct FrameChild {
        std::shared_ptr<DisplayObject> object;
        int from, to;
    };
    void enterFrame(int frame);
    void syncContent();
    int resolve(const std::string& label) const;

    int totalFrames_;
    int currentFrame_ = 1;
    bool playing_ = true;
    bool entered_ = false;  // frame 1's actions have run
    std::map<std::string, int> labels_;
    std::map<int, std::vector<FrameAction>> actions_;
    std::vector<FrameChild> frameChildren_;
};

}  // namespace rt
