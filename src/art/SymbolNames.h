#pragma once

// The words the artwork and the game must spell alike: symbol names the game creates
// or links, instance names it looks up, frame labels it plays and events it awaits.
// Both sides include this header (it includes nothing), and the game's library check
// proves at start-up and in the tests that the artwork keeps every one of them.
namespace art::names {

// Symbols.
inline constexpr char IntroSymbol[] = "introScreen";
inline constexpr char VillageSymbol[] = "villageScreen";
// The hub's still valley, which the hub pictures once at the screen's own pixels.
inline constexpr char VillageValley[] = "valley";
inline constexpr char MenuBarSymbol[] = "menuButoaneem";
inline constexpr char TransitionSymbol[] = "tranzitionAnim";
inline constexpr char QuitPanelSymbol[] = "confirmQuitScreenGame";
inline constexpr char MiniGamePanelSymbol[] = "choseMiniGameScreen";
inline constexpr char PictureSavedSymbol[] = "pictureSavedScreen";
inline constexpr char MoreGamesSymbol[] = "moreGamesBtnnnnn";
inline constexpr char MoreGamesPlainSymbol[] = "moreGamesBtn2_1623";
inline constexpr char PlayButtonSymbol[] = "playBtnIntro";
inline constexpr char SoundButtonSymbol[] = "soundBtncopynn";
inline constexpr char PrivacyButtonSymbol[] = "privacyBtnIntro";
inline constexpr char QuitYesSymbol[] = "quitYesBtn";
inline constexpr char QuitNoSymbol[] = "quitNoBtn";

// Children every screen may hold.
inline constexpr char TransitionChild[] = "tranzition_mc";
inline constexpr char MenuBarChild[] = "menuButtons";
inline constexpr char MoreGamesBtn[] = "moreGamesBtn";

// The intro's buttons.
inline constexpr char PlayBtn[] = "playBtn";
inline constexpr char SoundBtn[] = "soundBtn";
inline constexpr char PrivacyBtn[] = "privacyBtn";

// The quit panel's buttons, and its two questions: leave the game (on the intro), or go
// back to the start screen (from the hub).
inline constexpr char YesBtn[] = "yesBtn";
inline constexpr char NoBtn[] = "noBtn";
inline constexpr char QuitLeaveGameLabel[] = "leaveGame";
inline constexpr char QuitBackToStartLabel[] = "backToStart";

// The menu bar's children (its sound button shares the intro's name).
inline constexpr char MenuBtn[] = "menuBtn";
inline constexpr char RateBtn[] = "rateBtn";
inline constexpr char SaveBtn[] = "saveBtn";
inline constexpr char BackBtn[] = "backBtn";
inline constexpr char BlackScreen[] = "blackScreen";

// The hub's signs and its mini-game chooser.
inline constexpr char PlayerSelectBtn[] = "playerSelectBtn";
inline constexpr char CleanupBtn[] = "cleanupBtn";
inline constexpr char HairBtn[] = "hairBtn";
inline constexpr char DressupBtn[] = "dressupBtn";
inline constexpr char MakeupBtn[] = "makeupBtn";
inline constexpr char PhotoBtn[] = "photoBtn";
inline constexpr char ManicureBtn[] = "manicureBtn";
inline constexpr char MiniGamesBtn[] = "miniGamesBtn";
inline constexpr char PuzzleBtn[] = "puzzleBtn";
inline constexpr char JumperBtn[] = "jumperBtn";
inline constexpr char CloseBtn[] = "closeBtn";

// The transition's timeline: "close" runs until fully covered and sends "closed";
// "open" uncovers, sends "opened" and comes back to rest.
inline constexpr char CloseLabel[] = "close";
inline constexpr char OpenLabel[] = "open";
inline constexpr char ClosedEvent[] = "closed";
inline constexpr char OpenedEvent[] = "opened";

}  // namespace art::names
