#include "DocumentClass.h"

#include "com/utils/PlayerData.h"

namespace game {

std::unique_ptr<PlayerData> DocumentClass::myCookie;

DocumentClass::DocumentClass() = default;
DocumentClass::~DocumentClass() = default;

void DocumentClass::startUp() {}

}  // namespace game
