// The guides of the pet dungeon, the pet arena and the exploration.
#include "texts/guide.h"
#include "texts/task.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guide/model/constData/GuideStepRecord.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/petDungeon/model/constData/PetDungeonConst.h"
#include "zelgame/petFight/PetFightController.h"
#include "zelgame/petPVP/PetPVPController.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace {

using namespace GuideActs;
namespace Id = GuideDefine::GUIDE_ID;
namespace Dir = GuideDefine::GUIDE_ARROW_DIR;

PetDungeonController& petDungeon() {
    return PetDungeonController::get();
}

}  // namespace

void GuideStepConfig::addPetModeGuides(GuideStepTable& table) {
    // This id belongs to the pet dungeon; the arena is handled by the PET_FIGHT list below. Step 3
    // sends the start of the fight before it closes the prewar view, then passes on to step 4,
    // which has no text and passes on in turn. The closing step first ends the guide and then
    // closes four views: the entry, the prewar view, the success view and the fight view.
    table[Id::PET_PVP_GUIDE] = {
        {.guideStr = text::GuideOpenPetDungeon,
         .arrowDir = Dir::BOTTOM,
         .arrowPos = Dir::RIGHT,
         .callBack = {record, stateOn, call([] { petDungeon().openEnter(PetDungeonConst::ViewIndex::PetDungeon); })}},
        {.guideStr = text::GuideBeginPetDungeon, .arrowDir = Dir::LEFT, .callBack = {record, stateOn, nextStep}},
        {.guideStr = text::GuidePetDungeonChallenge,
         .arrowDir = Dir::LEFT,
         .callBack = {record, stateOn, call([] { petDungeon().sendStartFight(); }),
                      call([] { petDungeon().closePrewarView(); }), nextStep}},
        {.callBack = {record, stateOn, nextStep}},
        {.guideStr = text::GuideCloseWindow,
         .arrowDir = Dir::BOTTOM,
         .arrowPos = Dir::RIGHT,
         .callBack = {over, stateOff, end, call([] { petDungeon().closeEnter(); }),
                      call([] { petDungeon().closePrewarView(); }),
                      call([] { petDungeon().closePetDungeonSuccessView(); }),
                      call([] { PetFightController::get().closeFightView(); })}},
    };
    // Leads from the play hall into the arena. Step 2 opens the arena window first and closes the
    // hall afterwards. Step 3 starts the fight, and the tap on step 4 only ends the guide: no
    // window is closed here, so that is left to the arena and the player.
    table[Id::PET_FIGHT] = {
        {.guideStr = text::GuideOpenPlayHall,
         .arrowDir = Dir::BOTTOM,
         .arrowPos = Dir::RIGHT,
         .callBack = {record, stateOn, call([] { PlayHallController::get().openEnter(PlayHallDefine::RiChang, 0); })}},
        {.guideStr = text::TaskGoThere,
         .arrowDir = Dir::BOTTOM,
         .arrowPos = Dir::RIGHT,
         .callBack = {record, call([] { PetPVPController::get().openEnter(); }), stateOn,
                      call([] { PlayHallController::get().closeEnter(); })}},
        {.guideStr = text::GuideStartChallenge,
         .arrowDir = Dir::LEFT,
         .callBack = {record, call([] { PetPVPController::get().guideFight(); }), stateOn}},
        {.guideStr = text::GuideBeatTheBoss, .arrowDir = Dir::LEFT, .callBack = {over, stateOff, end}},
    };
    // No step here turns the guide state on, since showing a step does that, but the last one
    // still has to turn it off. Steps 1 to 3 fire no GuideNextStep, so each next step is started
    // from outside this list. The closing step marks the guide as over before it closes the
    // exploration, and ends it after that.
    table[Id::PET_EXPLORE] = {
        {.guideStr = text::GuideOpenExplore,
         .arrowDir = Dir::BOTTOM,
         .arrowPos = Dir::RIGHT,
         .callBack = {record, call([] { petDungeon().openEnter(PetDungeonConst::ViewIndex::Explore); })}},
        {.guideStr = text::GuideGoExplore, .arrowDir = Dir::RIGHT, .callBack = {record, call([] {
                                                                                    petDungeon().guideGotoExplore();
                                                                                })}},
        {.guideStr = text::GuideStartExplore,
         .arrowDir = Dir::TOP,
         .arrowPos = Dir::RIGHT,
         .callBack = {record, call([] { petDungeon().guideStartExplore(); })}},
        {.guideStr = text::GuideCloseWindow,
         .arrowDir = Dir::LEFT,
         .callBack = {over, stateOff, call([] { petDungeon().closePetExplore(); }), end}},
    };
}
