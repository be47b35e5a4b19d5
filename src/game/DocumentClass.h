#pragma once
#include <memory>

#include "runtime/display/Container.h"

namespace game {

class PlayerData;
class codeIgniter;
class MouseTrailer;

// The root of the game's display tree: it measures the screen, opens the save data,
// puts the controller on stage and lays the pointer trail over everything.
class DocumentClass : public rt::Container {
public:
    DocumentClass();
    ~DocumentClass() override;
    // Runs the start-up once this object is on the stage.
    void startUp();

    // Spare room lies left and right (true) or above and below (false, or none).
    static inline bool arrangeByWidth = false;
    static std::unique_ptr<PlayerData> myCookie;

    std::shared_ptr<codeIgniter> myCodeIgniter;
    std::shared_ptr<MouseTrailer> myTrail;
};

}  // namespace game
