#pragma once
#include <cstdint>
#include <string>

#include "com/data/CareSteps.h"
#include "com/data/GameStates.h"
#include "com/data/PuzzleValues.h"
#include "com/data/Wardrobe.h"

namespace rt {
class Stage;
}

namespace game {

// The values of one run, each with its launch default written here and nowhere else.
// A new shared value is one member here (with its default) and one name in
// `Repository` below; the reset picks it up by itself.
struct RepositoryValues {
    std::string GAME_ID;  // "air." and the application id, from start-up
    rt::Stage* STAGE_REF = nullptr;
    double STAGE_WIDTH = 720;
    double STAGE_HEIGHT = 1280;
    double ration = 1;
    double wr = 720;
    double hr = 1280;
    std::string GAME_STATE{state::Intro};
    std::int32_t persSelected = 1;
    double FX_VOLUME = 0.5;
    double MUSIC_VOLUME = 1;
    bool menuOpened = false;
    bool firstSetup = true;
    bool tutorialAvailable = true;
};

// The process-wide values every screen reads and writes directly. Nothing here is
// saved: each launch starts from the defaults of RepositoryValues.
struct Repository : WardrobeData, PuzzleValues {
    static inline RepositoryValues values;

    static inline std::string& GAME_ID = values.GAME_ID;
    static inline rt::Stage*& STAGE_REF = values.STAGE_REF;
    static inline double& STAGE_WIDTH = values.STAGE_WIDTH;
    static inline double& STAGE_HEIGHT = values.STAGE_HEIGHT;
    static inline double& ration = values.ration;
    static inline double& wr = values.wr;
    static inline double& hr = values.hr;
    static inline std::string& GAME_STATE = values.GAME_STATE;
    static inline std::int32_t& persSelected = values.persSelected;
    static inline double& FX_VOLUME = values.FX_VOLUME;
    static inline double& MUSIC_VOLUME = values.MUSIC_VOLUME;
    static inline bool& menuOpened = values.menuOpened;
    static inline bool& firstSetup = values.firstSetup;
    static inline bool& tutorialAvailable = values.tutorialAvailable;

    static inline const std::int32_t NUMBER_OF_PERS = 3;

    // The care screens' step tables (their rows: CareSteps.cpp).
    static inline const StepTable& cleanupSteps = careSteps::cleanup;
    static inline const StepTable& hairSteps = careSteps::hair;
    static inline const StepTable& manicureSteps = careSteps::manicure;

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
    // Every value back to its launch default.
    static void resetToDefaults() {
        values = {};
        resetWardrobe();
    }

    // The two sound states of the game.
    static bool soundOn() { return FX_VOLUME != 0; }
    static void setSoundOn(bool on) {
        FX_VOLUME = on ? 1 : 0;
        MUSIC_VOLUME = on ? 0.3 : 0;
    }
};

}  // namespace game
