/*
 * Runs the drag-and-place puzzle from its first level to the return to the hub. startLevel builds
 * a board and layOutLevel moves its pieces to the tray; pressPiece then starts a drag that
 * followPointer carries on frame by frame until the piece snaps in or goes back. Each placed piece
 * lowers `pieces`, and at zero finishLevel tears the board down and shows a panel whose button
 * starts the next level or leaves. `currentLevelPuzzle` steers this, with 0 meaning that the last
 * level is done. Listeners and timers live in handles, so resetting a handle is how a stage of
 * play is ended.
 */
#include "com/screens/puzzleScreen.h"

#include <algorithm>
#include <cmath>

#include "com/data/GameStates.h"
#include "com/data/Repository.h"
#include "com/particleEffect/SparkleBurst.h"
#include "runtime/Runtime.h"
#include "tranzitionAnim.h"

namespace game {

namespace {
constexpr int PieceCount = 5;
// The tray holds its pieces 110 units apart, but a piece with its knobs is almost half as
// wide again as that: shown smaller there, no two touch, so each can be seen and picked.
// A piece takes its full size when lifted, and keeps it in its place in the picture.
constexpr double TrayScale = 0.7;
std::string pieceName(int i) { return "piece" + std::to_string(i); }
}  // namespace

// The panel needs three frames because showCongratz stops it at the level's number, and its button
// two because the third level shows frame 2.
std::vector<SymbolContract> puzzleScreen::contracts() {
    // At least three pictures, so that a game shows three different ones.
    SymbolContract board{"puzzleGameScreen", 3, {{"elem"}}};
    for (int i = 1; i <= PieceCount; ++i) board.children.push_back({pieceName(i)});
    return {board, {"congratzScreenPuzzle", 3, {{"nextGameBtn", 2}}}};
}

puzzleScreen::puzzleScreen(ScreenRoutes routes) : GameScreen("puzzleScreen"), routes_(std::move(routes)) {
    gameHolder_ = child<rt::Container>("gameHolder");
    // startLevel and tearDownLevel use the holder without a null check, so one is made when the
    // symbol has none.
    if (!gameHolder_) {
        gameHolder_ = std::make_shared<rt::Clip>();
        gameHolder_->setName("gameHolder");
        addChild(gameHolder_);
    }
    if (auto bar = child<rt::Container>("menuButtons"))
        if (auto back = bar->findByName("backBtn"))
            backBtn_ = back->on(rt::events::Click, [this](rt::Event&) { backClicked(); });
    if (auto cover = transition()) cover->open();
    startLevel();
}

puzzleScreen::~puzzleScreen() = default;

void puzzleScreen::startLevel() {
    Repository::GAME_STATE = state::PuzzleScreen;
    pieces = PieceCount;
    myPuzzleGame = rt::library().create("puzzleGameScreen");
    myPuzzleGame->setName("puzzleGame");
    gameHolder_->addChild(myPuzzleGame);
    // The pictures are drawn once, at level 1, and serve all three levels. The board must exist by
    // then, since its frame count is what chooseImages draws from.
    if (currentLevelPuzzle == 1) {
        chooseImages();
        Repository::GAME_STATE = state::PuzzleFirstScreen;
        if (auto intro = child<rt::Container>("firstImage")) {
            intro->setVisible(true);
            if (auto okBtn = intro->findByName("okBtn"))
                firstImageButtons_ += okBtn->on(rt::events::Click, [this](rt::Event&) { closeFirstImage(); });
        }
    }
    layOutLevel();
}

void puzzleScreen::chooseImages() {
    int frames = myPuzzleGame->totalFrames();
    randomArray.clear();
    // Three different pictures need three frames at least; with fewer, repeat them.
    int wanted = std::min(3, frames);
    while (int(randomArray.size()) < wanted) {
        // Frames count from 1: with 4 frames a draw of 0.5 gives int(3.0), so frame 3. A frame
        // already in the list is drawn again.
        int frame = int(rt::random().next() * frames + 1);
        if (std::find(randomArray.begin(), randomArray.end(), frame) == randomArray.end()) randomArray.push_back(frame);
    }
    while (randomArray.size() < 3) randomArray.push_back(randomArray[randomArray.size() % wanted]);
}

void puzzleScreen::layOutLevel() {
    myPuzzleGame->gotoAndStop(randomArray[currentLevelPuzzle - 1]);
    piecePresses_.clear();
    for (int i = 1; i <= PieceCount; ++i) {
        auto piece = myPuzzleGame->childByName(pieceName(i));
        if (!piece) continue;
        // The artwork's own position is the piece's goal, so it is saved as ix/iy before the move
        // to the tray overwrites it; mx/my then keep the tray spot for backToTray.
        piece->setNumber("ix", piece->x());
        piece->setNumber("iy", piece->y());
        piece->setPosition(Repository::distanceBetwenElements * i, Repository::puzzlePozY);
        piece->setScale(TrayScale);
        piece->setNumber("mx", piece->x());
        piece->setNumber("my", piece->y());
        // Held weakly, so that the listener does not itself keep the piece alive.
        std::weak_ptr<rt::DisplayObject> weak = piece;
        piecePresses_.push_back(piece->on(rt::events::PointerDown, [this, weak](rt::Event&) {
            if (auto p = weak.lock()) pressPiece(p);
        }));
    }
    if (auto guide = myPuzzleGame->childByName("elem")) guide->setAlpha(0.5);
}

void puzzleScreen::closeFirstImage() {
    Repository::GAME_STATE = state::PuzzleScreen;
    if (auto intro = childByName("firstImage")) intro->setVisible(false);
    firstImageButtons_.clear();
}

void puzzleScreen::pressPiece(const std::shared_ptr<rt::DisplayObject>& piece) {
    // One drag at a time: a second finger on another piece is ignored until the first is let go.
    if (dragged_.lock() || !myPuzzleGame) return;
    myPuzzleGame->bringToTop(piece.get());
    piece->setScale(1);
    auto& stage = rt::stage();
    // Keeps the piece under the finger where it was gripped: with the piece at 220 and the pointer
    // at 230 diffX is -10, so a pointer at 300 puts the piece at 290.
    diffX = piece->x() - stage.pointerX();
    diffY = piece->y() - stage.pointerY();
    dragged_ = piece;
    follow_ = rt::onEnterFrame([this] { followPointer(); });
    // Heard anywhere: a finger lifted off a fast-moving piece still lets it go.
    release_ = stage.on(rt::events::PointerUp, [this](rt::Event&) {
        if (auto p = dragged_.lock()) backToTray(*p);
        stopFollowing();
    });
}

void puzzleScreen::followPointer() {
    auto piece = dragged_.lock();
    if (!piece) return stopFollowing();
    auto& stage = rt::stage();
    piece->setPosition(stage.pointerX() + diffX, stage.pointerY() + diffY);
    // Tested before the snap, so past this limit the piece returns to the tray even while the
    // finger is still down.
    if (piece->y() > Repository::Y_LIMIT) {
        backToTray(*piece);
        stopFollowing();
    } else if (std::abs(piece->x() - piece->number("ix")) < range &&
               std::abs(piece->y() - piece->number("iy")) < range) {
        // Ends the drag first, which also drops the release listener; otherwise lifting the finger
        // would send the placed piece back to the tray.
        stopFollowing();
        placePiece(*piece);
    }
}

void puzzleScreen::stopFollowing() {
    follow_.reset();
    release_.reset();
    dragged_.reset();
}

void puzzleScreen::backToTray(rt::DisplayObject& piece) {
    piece.setPosition(piece.number("mx"), piece.number("my"));
    piece.setScale(TrayScale);
}

void puzzleScreen::placePiece(rt::DisplayObject& piece) {
    piece.setPosition(piece.number("ix"), piece.number("iy"));
    piece.setScale(1);
    // Without its press listener a placed piece can't be lifted again, so it is counted only once.
    for (int i = 1; i <= PieceCount && i <= int(piecePresses_.size()); ++i)
        if (piece.name() == pieceName(i)) piecePresses_[i - 1].reset();
    piece.setFlag("placed", true);
    --pieces;
    particleBubble = addSparkleBurst(*this, piece.x(), piece.y());
    if (pieces == 0) finishLevel();
}

void puzzleScreen::finishLevel() {
    // The finished picture stays up for two seconds before the board goes.
    levelEnd_ = rt::timers().timeout(2000, [this] {
        tearDownLevel();
        if (currentLevelPuzzle != 3) {
            // Counted up before the panel shows, hence the minus one: after level 1 the counter is
            // 2 and the panel stops at frame 1. After level 3 the counter becomes 0, which
            // closeCongratzScreen takes as the sign to leave.
            ++currentLevelPuzzle;
            showCongratz(currentLevelPuzzle - 1);
        } else {
            showCongratz(3);
            currentLevelPuzzle = 0;
        }
    });
}

void puzzleScreen::showCongratz(int level) {
    Repository::GAME_STATE = state::MemoryCongratz;
    myCongratzScreen = rt::library().create("congratzScreenPuzzle");
    myCongratzScreen->setName("congratzScreen");
    addChild(myCongratzScreen);
    myCongratzScreen->gotoAndStop(level);
    auto next = std::dynamic_pointer_cast<rt::Clip>(myCongratzScreen->findByName("nextGameBtn"));
    if (!next) return;
    if (level == 3) next->gotoAndStop(2);
    congratzButtons_ += next->on(rt::events::Click, [this](rt::Event&) {
        // After this click has finished: the panel it came from goes now.
        congratzButtons_ += rt::timers().timeout(0, [this] { closeCongratzScreen(); });
    });
}

void puzzleScreen::closeCongratzScreen() {
    congratzButtons_.clear();
    if (myCongratzScreen) myCongratzScreen->removeFromParent();
    myCongratzScreen.reset();
    if (currentLevelPuzzle == 0)
        leave();
    else
        startLevel();
}

// Used both between levels and on leaving. The drag and the press listeners end before the board
// they act on is removed.
void puzzleScreen::tearDownLevel() {
    stopFollowing();
    piecePresses_.clear();
    levelEnd_.reset();
    while (gameHolder_->numChildren() > 0) gameHolder_->removeChildren();
    myPuzzleGame.reset();
}

void puzzleScreen::backClicked() {
    // One quit panel at a time, and none once the screen is closing.
    if (myQuitScreen || leaving_) return;
    Repository::GAME_STATE = state::QuitScreen;
    myQuitScreen = rt::library().create("confirmQuitScreenGame");
    myQuitScreen->setName("quitScreen");
    addChild(myQuitScreen);
    if (auto no = myQuitScreen->findByName("noBtn"))
        quitButtons_ += no->on(rt::events::Click, [this](rt::Event&) {
            Repository::GAME_STATE = state::PuzzleScreen;
            // Put off by a zero timer because closeQuitScreen clears the handles, among them that
            // of the click still being handled.
            quitButtons_ += rt::timers().timeout(0, [this] { closeQuitScreen(); });
        });
    if (auto yes = myQuitScreen->findByName("yesBtn"))
        quitButtons_ += yes->on(rt::events::Click, [this](rt::Event&) {
            quitButtons_ += rt::timers().timeout(0, [this] {
                closeQuitScreen();
                backBtn_.reset();
                leave();
            });
        });
}

void puzzleScreen::closeQuitScreen() {
    quitButtons_.clear();
    if (myQuitScreen) myQuitScreen->removeFromParent();
    myQuitScreen.reset();
}

void puzzleScreen::leave() {
    if (leaving_) return;
    // Set before the closing starts, so a further call can't run the routes twice.
    leaving_ = true;
    stopFollowing();
    closeThrough([this] {
        tearDownLevel();
        // Copied because destroySelf ends this screen, and the member routes_ with it.
        auto routes = routes_;
        routes.toHub();
        routes.destroySelf();
    });
}

}  // namespace game
