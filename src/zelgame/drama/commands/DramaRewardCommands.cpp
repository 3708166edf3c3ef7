// The story award and the loader's fast mode.
#include "core/managers/ResourceLoader.h"
#include "schema/drama.h"
#include "zelgame/drama/DramaAPI.h"
#include "zelgame/drama/DramaController.h"

namespace {

void award(DramaCall& call) {
    DramaController::get().storyAward(call.cmd.param_1);
}

// The mode belongs to the loader, not to the group: a row with 1 turns it on, and a later row with
// 0 turns it off.
void fastLoad(DramaCall& call) {
    ResourceLoader::enableFastMode(call.cmd.param_1 != 0);
}

}  // namespace

void DramaAPI::addRewardCommands(Table& table) {
    table.insert({{"award", award}, {"fastLoad", fastLoad}});
}
