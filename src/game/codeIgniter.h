#pragma once
#include <array>
#include <memory>

#include "com/screens/ScreenRoutes.h"
#include "runtime/core/Handle.h"
#include "runtime/display/Clip.h"

namespace game {

class GameScreen;

// Owns the screens: creates each from its row of the screen table with the routes it
// may take, removes it when it is done, reports screen views, and answers the back
// key and the application going to the background and back.
class codeIgniter : public rt::Container {
public:
    codeIgniter();
    ~codeIgniter() override;

    // Creates the screen, reports its view and adds it as the topmost child.
    void open(ScreenId id);
    // Removes the screen and forgets it; nothing when it is not shown.
    void close(ScreenId id);
    // The screen of that kind while it is shown, else nullptr.
    std::shared_ptr<GameScreen> screen(ScreenId id) const { return screens_[index(id)]; }
    template <class Screen>
    std::shared_ptr<Screen> screenAs(ScreenId id) const {
        return std::dynamic_pointer_cast<Screen>(screen(id));
    }

    void addIntroScreen() { open(ScreenId::Intro); }
    void addPlayerSelect() { open(ScreenId::PlayerSelect); }
    void addVillage() { open(ScreenId::Village); }
    void addCleanupScreen() { open(ScreenId::Cleanup); }
    void addHairScreen() { open(ScreenId::Hair); }
    void addDressupScreen() { open(ScreenId::Dressup); }
    void addPhotoScreen() { open(ScreenId::Photo); }
    void addManicureAnimScreen() { open(ScreenId::ManicureAnim); }
    void addManicureScreen() { open(ScreenId::Manicure); }
    void addPuzzleScreen() { open(ScreenId::Puzzle); }
    void addJumperScreen() { open(ScreenId::Jumper); }

    void destroyIntro() { close(ScreenId::Intro); }
    void destroyIntroPlayerSelectScreen() { close(ScreenId::PlayerSelect); }
    void destroyVillage() { close(ScreenId::Village); }
    void destroyCleanupScreen() { close(ScreenId::Cleanup); }
    void destroyHairScreen() { close(ScreenId::Hair); }
    void destroyDressupScreen() { close(ScreenId::Dressup); }
    void destroyPhotoScreen() { close(ScreenId::Photo); }
    void destroyManicureAnimScreen() { close(ScreenId::ManicureAnim); }
    void destroyManicureScreen() { close(ScreenId::Manicure); }
    void destroyPuzzleScreen() { close(ScreenId::Puzzle); }
    void destroyJumperScreen() { close(ScreenId::Jumper); }

    // The two quit confirmations the back key opens: leaving the game from the
    // intro, and leaving the hub for the intro.
    void askToQuitGame();
    void askToLeaveHub();

    bool canBack = true;
    bool soundWasOn = true;
    std::shared_ptr<rt::Clip> myQuitConfirmScren;

private:
    static std::size_t index(ScreenId id) { return static_cast<std::size_t>(id); }
    void startUp();
    void onKeyDown(rt::Event& e);
    void backPressed();
    void deactivate();
    void activate();
    enum class QuitFrom { Game, Hub };
    void showQuitConfirmation(QuitFrom from);
    void closeQuitConfirmation();

    std::array<std::shared_ptr<GameScreen>, ScreenCount> screens_;
    rt::Handle joined_;
    rt::Handle myBakTimer;
    rt::Handles appListeners_;
    rt::Handles quitButtons_;
};

}  // namespace game
