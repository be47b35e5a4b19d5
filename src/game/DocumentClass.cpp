#include "DocumentClass.h"

#include "codeIgniter.h"
#include "com/data/Repository.h"
#include "com/utils/MouseTrailer.h"
#include "com/utils/PlayerData.h"
#include "runtime/Runtime.h"
#include "runtime/core/Trace.h"

namespace game {

std::unique_ptr<PlayerData> DocumentClass::myCookie;

DocumentClass::DocumentClass() { setName("documentClass"); }
DocumentClass::~DocumentClass() = default;

void DocumentClass::startUp() {
    auto& stage = rt::stage();
    Repository::GAME_ID = "air." + rt::services().app->id();
    rt::debugLine("Game id is : " + Repository::GAME_ID);

    stage.setClearColor(0xFFF6EC);  // where no art covers the screen, the game's cream, never black
    Repository::STAGE_REF = &stage;
    Repository::STAGE_HEIGHT = stage.designHeight();
    Repository::STAGE_WIDTH = stage.designWidth();

    double screenWidth = stage.deviceWidth(), screenHeight = stage.deviceHeight();
    Repository::measureScreen(screenWidth, screenHeight);

    myCookie = std::make_unique<PlayerData>();
    myCookie->setPlayerCookieData();

    arrangeByWidth = screenWidth / Repository::STAGE_WIDTH > screenHeight / Repository::STAGE_HEIGHT;

    // The controller starts as it joins, so the intro is up before the trail.
    myCodeIgniter = std::make_shared<codeIgniter>();
    addChild(myCodeIgniter);

    myTrail = std::make_shared<MouseTrailer>();
    myTrail->init();
    addChild(myTrail);
    myTrail->setMouseEnabled(false);
    myTrail->setMouseChildren(false);
}

}  // namespace game
