/*
 * Joins activation and training into one model and tells the windows when either changes. Data is
 * stored before its event is fired, so a listener that reads the model at once gets the new state.
 * The red-dot checks ask whether the function is open before they go through the bonds.
 */
#include "zelgame/fetters/model/FettersModel.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "schema/fetters.h"
#include "zelgame/fetters/FettersEvents.h"
#include "zelgame/fetters/model/FettersDefine.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"

namespace {

bool isOpen() {
    return FuncOpenController::get().isFuncOpen(FuncId::Fetters);
}

}  // namespace

void FettersModel::updateFetterData(const std::vector<FetterDataRecord>& records) {
    storeFetterData(records);
    fireGlobalEvent(Event::UpdateFetterData{});
}

void FettersModel::updateFetterTrainPanelData(const std::vector<FetterTrainRecord>& records) {
    storeTrainRecords(records);
    fireGlobalEvent(Event::UpdateFetterTrainPanelData{});
}

bool FettersModel::hasSomethingToDo(int fetterId) const {
    // At most one side holds for a bond, since training stays closed until the bond is complete.
    return getFettersActiveState(fetterId) == FettersDefine::CanActive || isShowFettersUpgradeAndBreakRed(fetterId);
}

// Does not ask whether the function is open; the controller does so before it calls this.
int FettersModel::getFettersCanActiveIndex() const {
    const auto& bonds = getFettersCfgList();
    for (int position = 1; position <= countOf(bonds); ++position) {
        if (hasSomethingToDo(nth(bonds, position)->id)) return position;
    }
    return 0;
}

bool FettersModel::isShowFettersRed() const {
    return isOpen() && std::ranges::any_of(getFettersCfgList(), [this](const Ptr<const FettersCfgRow>& row) {
               return getFettersActiveState(row->id) == FettersDefine::CanActive;
           });
}

bool FettersModel::isShowAllFettersTrainRed() const {
    return isOpen() && std::ranges::any_of(getFettersCfgList(), [this](const Ptr<const FettersCfgRow>& row) {
               return isShowFettersUpgradeAndBreakRed(row->id);
           });
}

// Both sets go before the first event, so no listener sees new activation beside old training.
void FettersModel::clear() {
    clearActivation();
    clearTraining();
    fireGlobalEvent(Event::UpdateFetterData{});
    fireGlobalEvent(Event::UpdateFetterTrainPanelData{});
}
