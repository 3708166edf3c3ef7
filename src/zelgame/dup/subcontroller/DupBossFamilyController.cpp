/*
 * Closes the guide dungeon's trace panel on leaving and then moves the boss family guide to its
 * last step. This happens on every leave, as no result of the run is checked.
 */
#include "zelgame/dup/subcontroller/DupBossFamilyController.h"

#include "zelgame/dup/subcontroller/DupLevelGate.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"

namespace {

constexpr int GUIDE_LAST_STEP = 8;

}  // namespace

void DupBossFamilyController::removeDupTraceView() {
    DupBaseController::removeDupTraceView();
    closeIfOpen(DupDefine::DupTraceView(DupDefine::BossFamilyGuideType));
    GuideController::get().doGuide({}, GuideDefine::GUIDE_ID::BOSS_FAMILY, GUIDE_LAST_STEP);
}

bool DupBossFamilyController::isOpen() const {
    return DupLevelGate::reached(FuncOpenDefine::FuncId::BossFamily);
}
