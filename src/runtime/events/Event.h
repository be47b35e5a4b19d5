/*
 * Defines the events handed to listeners: a type name, the objects involved and the flags that
 * steer delivery. One mutable event is passed by reference to each listener in turn, so a flag set
 * by one is seen by those after it and by the sender once dispatch returns. Subclasses add the
 * data of pointers, keys and gestures.
 */
#pragma once
#include <string>

namespace rt {

// Only declared, because DisplayObject.h itself includes this header by way of EventDispatcher.h.
class DisplayObject;

// Names of the events the runtime itself sends. Game code may dispatch any other name.
namespace events {
// These are character pointers: compare them through std::string, as == between two of them
// compares addresses.
inline constexpr const char* PointerDown = "pointerDown";
inline constexpr const char* PointerUp = "pointerUp";
inline constexpr const char* Click = "click";
inline constexpr const char* PointerOut = "pointerOut";
inline constexpr const char* PointerMove = "pointerMove";
inline constexpr const char* EnterFrame = "enterFrame";
inline constexpr const char* Added = "added";                // joined a parent
inline constexpr const char* Removed = "removed";            // left its parent
inline constexpr const char* AddedToStage = "addedToStage";  // joined the display
inline constexpr const char* RemovedFromStage = "removedFromStage";
inline constexpr const char* KeyDown = "keyDown";
inline constexpr const char* Pinch = "pinch";
inline constexpr const char* Rotate = "rotate";
inline constexpr const char* Activate = "activate";
inline constexpr const char* Deactivate = "deactivate";
}  // namespace events

class Event {
public:
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
    // Being virtual, it also makes the class polymorphic, which the dynamic_cast in
    // EventDispatcher::on needs.
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    DisplayObject* target() const { return target_; }
    DisplayObject* currentTarget() const { return currentTarget_; }

    // The current object's remaining listeners still run, since ListenerTable::invoke looks only
    // at the immediate flag.
    void stopPropagation() { propagationStopped_ = true; }
    void stopImmediatePropagation() { propagationStopped_ = immediateStopped_ = true; }
    bool propagationStopped() const { return propagationStopped_; }
    bool immediatePropagationStopped() const { return immediateStopped_; }

    void preventDefault() {
        // Without cancelable the request is silently ignored; of the classes here, KeyEvent is the
        // one that always sets it.
        if (cancelable_) defaultPrevented_ = true;
    }
    bool defaultPrevented() const { return defaultPrevented_; }

    // Set by the dispatcher.
    void setTarget(DisplayObject* t) { target_ = t; }
    void setCurrentTarget(DisplayObject* t) { currentTarget_ = t; }

private:
    std::string type_;
    bool bubbles_;
    bool cancelable_;
    DisplayObject* target_ = nullptr;
    DisplayObject* currentTarget_ = nullptr;
    bool propagationStopped_ = false;
    bool immediateStopped_ = false;
    bool defaultPrevented_ = false;
};

class PointerEvent : public Event {
public:
    PointerEvent(std::string type, double stageX, double stageY, bool bubbles = true)
        : Event(std::move(type), bubbles), stageX(stageX), stageY(stageY) {}
    double stageX;
    double stageY;
    // Point in the coordinates of currentTarget.
    double localX() const;
    double localY() const;
};

enum class Key { Unknown, Back, Left, Right, Up, Down, Enter, Space, Fullscreen };

class KeyEvent : public Event {
public:
    KeyEvent(Key key, int code) : Event(events::KeyDown, true, true), key(key), code(code) {}
    Key key;
    int code;
};

// One class serves both gestures: the stage sends a pinch with rotation 0 and a rotation with
// scale 1, the values that change nothing.
class GestureEvent : public Event {
public:
    GestureEvent(std::string type, double stageX, double stageY, double scale, double rotation)
        : Event(std::move(type), true), stageX(stageX), stageY(stageY), scale(scale), rotation(rotation) {}
    double stageX, stageY;
    double scale;     // pinch: factor of this step
    double rotation;  // rotate: degrees of this step
};

}  // namespace rt
