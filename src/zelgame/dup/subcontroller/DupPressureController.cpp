/*
 * Opens the pressure dungeon's windows, asks for its lobby data after a run and answers questions
 * about its floors from the config table. It also listens for map changes, to move a waiting guide
 * on once the player stands on a normal map.
 */
#include "zelgame/dup/subcontroller/DupPressureController.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "schema/dup_stress2_config.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupPressureVo.h"
#include "zelgame/dup/topics/DupStagePanels.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/scene/MainPlayerEvents.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

// A match on either of these steps lets the guide go on to step 4.
constexpr int GUIDE_LEFT_STEPS[] = {2, 3};
constexpr int GUIDE_BACK_STEP = 4;

}  // namespace

void DupPressureController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::ChangeMapDown>(&DupPressureController::onChangeMapDown);
}

void DupPressureController::onChangeMapDown() {
    using GuideDefine::GUIDE_ID::DUP_PRESSURE;
    GuideController& guide = GuideController::get();
    const bool waiting =
        std::ranges::any_of(GUIDE_LEFT_STEPS, [&](int step) { return guide.checkGuideById(DUP_PRESSURE, step); });
    // Both conditions are needed: arriving on a map that is not a normal one leaves the guide
    // where it is, and the next map change tests it again.
    if (waiting && MapTypeUtil::isInNormalMap()) guide.doGuide({}, DUP_PRESSURE, GUIDE_BACK_STEP);
}

void DupPressureController::removeDupTraceView() {
    DupBaseController::removeDupTraceView();
    closeIfOpen(DupDefine::DupTraceView(DupDefine::PressureType));
}

void DupPressureController::showDupSuccessView(DupDefine::DupResultType resultType, const DupResultData& data) {
    openWindow("DupPressureSuccessView", {resultType, data});
}

void DupPressureController::showDupFailView(const DupFailData& data) {
    openWindow("DupPressureFailView", {data});
}

void DupPressureController::requestViewDataWhenExitDup() {
    DupStagePanels::get().requestPressureViewInfo();
}

bool DupPressureController::isOpen() const {
    // Asks the function-open controller, unlike the kinds that compare the player's level through
    // DupLevelGate.
    return FuncOpenController::get().isFuncOpen(FuncOpenDefine::FuncId::Dup_Pressure);
}

Ptr<const DupStress2ConfigRow> DupPressureController::getMaxDupInfo() const {
    Ptr<const DupStress2ConfigRow> highest;
    for (const DupStress2ConfigRow& row : ConfigManager::getPressureConfig()) {
        // The whole table is scanned, so the order of its rows does not matter. Of rows with equal
        // indexes the first stays, and an empty table gives null.
        if (!highest || row.index > highest->index) highest = &row;
    }
    return highest;
}

int DupPressureController::getPassDupIndex() const {
    const auto vo = getModel().getDupVoAs<DupPressureVo>(DupDefine::PressureType);
    const int passed = vo ? vo->getPassDupId() : 0;
    if (passed == 0) return 0;
    // The record holds a dungeon id, not a floor index, so the row translates it. An id without a
    // row gives 0, the same as no floor passed.
    const auto row = ConfigManager::getPressureConfig(passed);
    return row ? row->index : 0;
}

void DupPressureController::openFameView() {
    openWindow("DupPressureFameView", {});
}
