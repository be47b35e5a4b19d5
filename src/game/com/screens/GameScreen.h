#pragma once
#include <functional>
#include <string>

#include "com/screens/ScreenRoutes.h"
#include "runtime/core/Handle.h"
#include "runtime/display/Clip.h"

namespace game {

class tranzitionAnim;

// What every screen shares: its artwork from the library, a set-up when it joins the
// display, and a tear-down that ends its listeners, its animations and its children.
class GameScreen : public rt::Clip {
public:
    explicit GameScreen(const std::string& symbol);

protected:
    virtual void setUp() {}
    // Stops every animation of the screen's objects, ends every listener and timer it
    // registered in `handles`, and removes its children. A screen that keeps more
    // than `handles` ends it in an override that calls this one last.
    virtual void tearDown();
    std::shared_ptr<tranzitionAnim> transition() const;
    // Covers the screen with its transition; once covered: tear down, then `then`.
    void closeThrough(std::function<void()> then);

    rt::Handles handles;

private:
    rt::Handle joined_;
    rt::Handle closing_;
};

// Stops the tweens of an object and everything below it.
void stopTweensBelow(const rt::DisplayObject& root);

}  // namespace game
