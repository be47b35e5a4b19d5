#include "GameEntry.h"

#include "runtime/Runtime.h"
#include "runtime/display/Text.h"

namespace game {

void launch() {
    auto label = std::make_shared<rt::Text>("Glimmerglade", rt::TextFormat{64, 0x6B3B7A, rt::TextAlign::Centre});
    label->setPosition(360, 600);
    rt::stage().addChild(label);
}

std::string traceState() { return "intro"; }

}  // namespace game
