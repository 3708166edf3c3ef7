// The merge pet exchange's part of the merge activity model.
#include <algorithm>

#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/mergeactivity/MergeActivityEvents.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"

void MergeActivityModel::initMergeGirlExchangeInfos(const std::vector<MergeExchangePetInfo>& rows) {
    _mergeGirlExchange.data = rows;
    // Sorted by the `index` field, which gives the list positions that the exchange event reports.
    std::ranges::stable_sort(_mergeGirlExchange.data, {}, &MergeExchangePetInfo::index);
    fireGlobalEvent(Event::MergeGirlExchangeInfosInit{});
    fireGlobalEvent(Event::MergeGirlExchangeEnterRed{});
}

void MergeActivityModel::afterMergeGirlExchangeSuccess(int index) {
    auto& rows = _mergeGirlExchange.data;
    const auto row = std::ranges::find(rows, index, &MergeExchangePetInfo::index);
    if (row == rows.end()) return;
    row->is_exchanged = 1;
    // `index` is the row's own number, while the event carries its place in the list: with rows
    // numbered 2, 5 and 7, a success for 5 reports position 2. An unknown number changes nothing
    // and fires nothing.
    fireGlobalEvent(Event::AfterMergeGirlExchangeSuccess{.index = static_cast<int>(row - rows.begin()) + 1});
}

bool MergeActivityModel::isOpenOnMergeGirlExchange() const {
    return FuncOpenController::get().isFuncOpen(FuncId::MergeActivity) && !_mergeGirlExchange.data.empty();
}

bool MergeActivityModel::canPayForMergeGirl(const MergeExchangePetInfo& row) {
    // An exchanged row is ruled out first, without counting the bag.
    return row.is_exchanged == 0 && BagController::getModel().getCntByItemTId(row.item_tid) >= row.item_num;
}

bool MergeActivityModel::isRedOnMergeGirlExchange() const {
    // Once looked at, the dot stays off even for affordable rows, until setRedIsLooked(false) or a
    // reset.
    if (!isOpenOnMergeGirlExchange() || _mergeGirlExchange.isLooked) return false;
    return std::ranges::any_of(_mergeGirlExchange.data, &MergeActivityModel::canPayForMergeGirl);
}
