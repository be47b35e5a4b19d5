#pragma once
#include <string_view>

// Every value the game gives `Repository::GAME_STATE`. The back key, the menu bar's
// picture rules, the scripted sessions and the trace all read these exact words, so
// code names them from here and never spells them again.
namespace game::state {

inline constexpr std::string_view Intro = "intro";  // until the first screen is shown
inline constexpr std::string_view IntroScreen = "introScreen";
inline constexpr std::string_view Transition = "transition";
inline constexpr std::string_view QuitScreen = "quitScreen";
inline constexpr std::string_view PlayerSelectScreen = "playerSelectScreen";
inline constexpr std::string_view VillageScreen = "villageScreen";
inline constexpr std::string_view MiniGamePanel = "miniGamePanel";
inline constexpr std::string_view CleanupScreen = "cleanupScreen";
inline constexpr std::string_view HairScreen = "hairScreen";
inline constexpr std::string_view ManicureAnimScreen = "manicureAnimScreen";
inline constexpr std::string_view ManicureScreen = "manicureScreen";
inline constexpr std::string_view DressupScreen = "dressupScreen";
inline constexpr std::string_view MakeupScreen = "makeupScreen";
inline constexpr std::string_view PhotoScreen = "photoScreen";
inline constexpr std::string_view TutorialPhoto = "tutorialPhoto";
inline constexpr std::string_view PuzzleScreen = "puzzleScreen";
inline constexpr std::string_view PuzzleFirstScreen = "puzzleFirstScreen";
inline constexpr std::string_view MemoryCongratz = "memoryCongratz";
inline constexpr std::string_view JumperIntro = "jumperIntro";
inline constexpr std::string_view JumperInGame = "jumperInGame";
inline constexpr std::string_view JumperGameOver = "jumperGameOver";
inline constexpr std::string_view JumperGameDone = "jumperGameDone";

}  // namespace game::state
