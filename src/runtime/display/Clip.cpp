/*
 * Runs a clip's timeline. The stage's advance() and the goto calls all end in enterFrame(), which
 * clamps the frame number, lets syncContent() add or remove the children authored for that frame,
 * and then runs the frame's actions, which thus find their content in place. Authoring calls that
 * name a later frame lengthen the timeline to reach it.
 */
#include "runtime/display/Clip.h"

#include <stdexcept>

namespace rt {

void Clip::setTotalFrames(int n) {
    totalFrames_ = n < 1 ? 1 : n;
    if (currentFrame_ > totalFrames_) currentFrame_ = totalFrames_;
}

void Clip::addLabel(const std::string& label, int frame) {
    labels_[label] = frame;
    if (frame > totalFrames_) totalFrames_ = frame;
}

void Clip::addFrameAction(int frame, FrameAction action) {
    if (frame > totalFrames_) totalFrames_ = frame;
    actions_[frame].push_back(std::move(action));
}

void Clip::dispatchAt(int frame, std::string eventName) {
    addFrameAction(frame, [eventName = std::move(eventName)](Clip& c) { c.dispatch(eventName); });
}

void Clip::addFrameChild(std::shared_ptr<DisplayObject> child, int from, int to) {
    if (to > totalFrames_) totalFrames_ = to;
    // Both ends of the range count. The sync that follows shows the child at once if the current
    // frame lies within it.
    frameChildren_.push_back({std::move(child), from, to});
    syncContent();
}

int Clip::frameOfLabel(const std::string& label) const {
    auto it = labels_.find(label);
    return it == labels_.end() ? 0 : it->second;
}

int Clip::resolve(const std::string& label) const {
    int f = frameOfLabel(label);
    // Labels are resolved before the goto changes anything, so after this throw the clip is still
    // on its old frame and in its old play state.
    if (f == 0) throw std::invalid_argument("clip " + name() + " has no frame label \"" + label + "\"");
    return f;
}

std::string Clip::currentLabel() const {
    std::string best;
    int bestFrame = 0;
    // With labels at frames 1 and 5, frame 7 gives the one at 5. Labels sharing a frame are
    // settled by the strict comparison: the first in map order wins.
    for (const auto& [label, frame] : labels_)
        if (frame <= currentFrame_ && frame > bestFrame) best = label, bestFrame = frame;
    return best;
}

void Clip::gotoAndPlay(int frame) {
    // Set before entering, so that a stop() among the frame's actions has the last word.
    playing_ = true;
    enterFrame(frame);
}
void Clip::gotoAndPlay(const std::string& label) { gotoAndPlay(resolve(label)); }
void Clip::gotoAndStop(int frame) {
    playing_ = false;
    enterFrame(frame);
}
void Clip::gotoAndStop(const std::string& label) { gotoAndStop(resolve(label)); }
// On the last frame this enters the same frame again: the clip stops and the frame's actions run
// once more.
void Clip::nextFrame() { gotoAndStop(currentFrame_ < totalFrames_ ? currentFrame_ + 1 : currentFrame_); }
void Clip::prevFrame() { gotoAndStop(currentFrame_ > 1 ? currentFrame_ - 1 : 1); }

void Clip::advance() {
    // A goto made before the first advance() also sets entered_, and play then goes on from that
    // frame instead of frame 1.
    if (!entered_) {
        // A new clip shows frame 1 first and runs its actions before moving on.
        enterFrame(1);
        return;
    }
    if (!playing_ || totalFrames_ <= 1) return;
    enterFrame(currentFrame_ < totalFrames_ ? currentFrame_ + 1 : 1);
}

void Clip::enterFrame(int frame) {
    if (frame < 1) frame = 1;
    if (frame > totalFrames_) frame = totalFrames_;
    // Entering the current frame again spares only the touch(); content is still synced and the
    // actions still run.
    bool moved = frame != currentFrame_;
    currentFrame_ = frame;
    entered_ = true;
    if (moved) touch();
    syncContent();
    auto it = actions_.find(frame);
    if (it == actions_.end()) return;
    // An action may drop the last outside reference to this clip, yet currentFrame_ is read after
    // it returns. The clip must be owned by a shared_ptr for this call.
    auto keepAlive = shared_from_this();
    auto actions = it->second;  // an action may add actions
    for (auto& action : actions) {
        action(*this);
        // An action that jumped elsewhere ends this frame's run.
        if (currentFrame_ != frame) break;
    }
}

void Clip::syncContent() {
    // Authored content keeps its authored order; code-added children stay where they are.
    int cursor = 0;
    // cursor is the place just after the last authored child found present. With A and C on show
    // and B authored between them, A moves it to 1, B goes in at 1, and C is then found at 2.
    for (const auto& fc : frameChildren_) {
        bool present = currentFrame_ >= fc.from && currentFrame_ <= fc.to;
        int at = childIndex(fc.object.get());
        if (present) {
            if (at < 0) {
                int index = std::min(cursor, numChildren());
                if (fc.object->parent()) fc.object->removeFromParent();
                addChildAt(fc.object, index);
                at = index;
            }
            cursor = at + 1;
        } else if (at >= 0) {
            // frameChildren_ still holds the object, so the same one, with its state, returns when
            // its frames come round again.
            removeChildAt(at);
        }
    }
}

}  // namespace rt
