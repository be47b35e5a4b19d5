#pragma once
#include <cstdint>
#include <string>

#include "com/data/PuzzleValues.h"

namespace rt {
class Stage;
}

namespace game {

// The process-wide values every screen reads and writes directly. Nothing here is
// saved: each launch starts from these defaults.
struct Repository : PuzzleValues {
    static inline std::string GAME_ID;
    static inline rt::Stage* STAGE_REF = nullptr;
    static inline double STAGE_WIDTH = 720;
    static inline double STAGE_HEIGHT = 1280;
    static inline double ration = 1;
    static inline double wr = 720;
    static inline double hr = 1280;
    static inline std::string GAME_STATE = "intro";
    static inline std::int32_t persSelected = 1;
    static inline const std::int32_t NUMBER_OF_PERS = 3;
    static inline double FX_VOLUME = 0.5;
    static inline double MUSIC_VOLUME = 1;
    static inline bool menuOpened = false;
    static inline bool firstSetup = true;
    static inline bool tutorialAvailable = true;

    // Build settings.
    static inline const std::string MORE_GAMES_LINK = GG_MORE_GAMES_LINK;
    static inline const std::string RATING_LINK = GG_RATING_LINK;
    static inline const std::string GOOGLE_ANALYTICS_TRACKING_ID = GG_TRACKING_ID;
    static inline const std::string PRIVACY_POLICY_LINK = GG_PRIVACY_LINK;

    // The spare room beside (horizontal) or above and below (vertical) the stage.
    static double horizontalOffset();
    static double verticalOffset();

    // Screen metrics from the full device screen, in pixels.
    static void measureScreen(double screenWidth, double screenHeight);
    // Every member back to its launch default.
    static void resetToDefaults();

    // The two sound states of the game.
    static bool soundOn() { return FX_VOLUME != 0; }
    static void setSoundOn(bool on) {
        FX_VOLUME = on ? 1 : 0;
        MUSIC_VOLUME = on ? 0.3 : 0;
    }
};

}  // namespace game
