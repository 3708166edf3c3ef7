// The guides of the smithy and of the treasure.
#include "texts/guide.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guide/model/constData/GuideStepRecord.h"
#include "zelgame/trump/TrumpController.h"

void GuideStepConfig::addSmithyGuides(GuideStepTable& table) {
    using namespace GuideActs;
    namespace Id = GuideDefine::GUIDE_ID;
    namespace Dir = GuideDefine::GUIDE_ARROW_DIR;

    // Strengthening fires GuideNextStep, so the closing step follows without a further tap. That
    // step ends the guide and turns the state off first, then closes the smithy and the view that
    // shows the result of the strengthening.
    table[Id::EQUIP_STRENGTH_GUIDE] = {
        {.guideStr = text::GuideOpenSmithy,
         .arrowDir = Dir::LEFT,
         .callBack = {record, stateOn, call([] { ForgingController::get().openEnter(); })}},
        {.guideStr = text::GuideStrengthenOnce,
         .arrowDir = Dir::LEFT,
         .callBack = {record, stateOn, call([] { ForgingController::get().guideEquipStreng(); }), nextStep}},
        {.guideStr = text::GuideCloseWindow,
         .arrowDir = Dir::BOTTOM,
         .arrowPos = Dir::RIGHT,
         .callBack = {over, end, stateOff, call([] { ForgingController::get().closeExit(); }),
                      call([] { ForgingController::get().closeEquipStrengShowView(); })}},
    };
    // Step 2 explains the gains and can be passed by a tap anywhere, with a clear mask and a still
    // bubble; passed that way, it is not recorded, because its action does not run. Step 3 raises
    // the treasure without firing GuideNextStep. In the closing step End comes after the window is
    // closed, the reverse of the smithy guide.
    table[Id::TRUMP_SPACE_GUIDE] = {
        {.guideStr = text::GuideOpenTreasure,
         .arrowDir = Dir::TOP,
         .arrowPos = Dir::RIGHT,
         .callBack = {record, stateOn, call([] { TrumpController::get().openEnter(); })}},
        {.guideStr = text::GuideTreasureGains,
         .arrowDir = Dir::LEFT,
         .NextStep = true,
         .isGray = false,
         .callBack = {record, stateOn, nextStep}},
        {.guideStr = text::GuideRaiseTreasure,
         .arrowDir = Dir::LEFT,
         .callBack = {record, stateOn, call([] { TrumpController::get().guideLevelUp(); })}},
        {.guideStr = text::GuideCloseWindow,
         .arrowDir = Dir::LEFT,
         .callBack = {over, stateOff, call([] { TrumpController::get().closeEnter(); }), end}},
    };
}
