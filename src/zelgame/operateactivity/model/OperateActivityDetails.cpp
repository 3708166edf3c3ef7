// The detail half of the operating activities' model: the rebates' reward rows and the limited sale's items.
#include <algorithm>
#include <utility>

#include "core/base/EventBus.h"
#include "platform/base/Numbers.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/operateactivity/OperateActivityEvents.h"
#include "zelgame/operateactivity/model/OperateActivityModel.h"

using namespace OperateActivityDefine;

namespace {

// Status comes before index in the sort keys, so a row whose status changes can move; markClaimed
// therefore sorts again.
void sortRebateRows(std::vector<OperateAwardRow>& rows) {
    AwardClaim::sortRows(rows, &OperateAwardRow::status, &OperateAwardRow::index);
}

/// Items not bought first, then by entry id.
void sortSaleItems(std::vector<LimitSaleEntry>& items) {
    // With (status, id) of (0, 7), (1, 3) and (0, 5) the order becomes 5, 7, 3: the bought entry
    // goes last in spite of its low id.
    std::ranges::stable_sort(items, [](const LimitSaleEntry& a, const LimitSaleEntry& b) {
        return std::pair(a.status, a.item.id) < std::pair(b.status, b.item.id);
    });
}

// Returned by reference when a kind has no rows, so it has to outlive the call.
const std::vector<OperateAwardRow> NoRows;

}  // namespace

// Rebates and the sale share one detail map keyed by record id, and a new list replaces the whole
// entry. The lookup has to come before the insert, or no list would ever count as the first.
bool OperateActivityModel::storeRebate(int id, std::int64_t curVal, std::vector<OperateAwardRow> rows) {
    sortRebateRows(rows);
    const bool isFirst = !_activityDetailDatas.contains(id);
    _activityDetailDatas.insert_or_assign(id, OperateActivityDetail{.curVal = curVal, .awardList = std::move(rows)});
    return isFirst;
}

void OperateActivityModel::initAccPayInfo(int id, std::int64_t curVal, std::vector<OperateAwardRow> rows) {
    const bool isFirst = storeRebate(id, curVal, std::move(rows));
    fireGlobalEvent(Event::OperateActivityAccPayInit{});
    fireGlobalEvent(Event::OperateActivityEnterRed{});
    // isCanShowActivity needs a detail entry, so the first rows can make an open activity
    // showable; later lists cannot change that.
    if (isFirst) fireGlobalEvent(Event::OperateActivityEnterVisible{});
}

void OperateActivityModel::initAccCostInfo(int id, std::int64_t curVal, std::vector<OperateAwardRow> rows) {
    const bool isFirst = storeRebate(id, curVal, std::move(rows));
    fireGlobalEvent(Event::OperateActivityAccCostInit{});
    fireGlobalEvent(Event::OperateActivityEnterRed{});
    if (isFirst) fireGlobalEvent(Event::OperateActivityEnterVisible{});
}

// Changes the stored rows in place. After the sort the iterator may point at another row, so
// callers get only a bool and name the row by its index.
bool OperateActivityModel::markClaimed(int id, int index) {
    const auto detail = _activityDetailDatas.find(id);
    if (detail == _activityDetailDatas.end()) return false;
    auto& rows = detail->second.awardList;
    const auto row = std::ranges::find(rows, index, &OperateAwardRow::index);
    if (row == rows.end()) return false;
    row->status = AwardClaimState::AlreadyGot;
    sortRebateRows(rows);
    return true;
}

// An answer for an unknown record or row stops here, and no event tells the pages of a claim that
// changed nothing.
void OperateActivityModel::afterGetAccPayAward(int id, int index) {
    if (!markClaimed(id, index)) return;
    fireGlobalEvent(Event::OperateActivityGotAccPayAward{index});
    fireGlobalEvent(Event::OperateActivityEnterRed{});
}

void OperateActivityModel::afterGetAccCostAward(int id, int index) {
    if (!markClaimed(id, index)) return;
    fireGlobalEvent(Event::OperateActivityGotAccCostAward{index});
    fireGlobalEvent(Event::OperateActivityEnterRed{});
}

// Each kind other than TypeAccPay is sent as a cost claim. Nothing is marked here; the row changes
// only through the afterGet methods. Without a record of the kind the id sent is 0.
void OperateActivityModel::reqGetAccAward(int type, int index) const {
    const int id = getActivityTypeToID(type);
    auto& controller = OperateActivityController::get();
    if (type == TypeAccPay) return controller.csGetAccPayAward(id, index);
    controller.csGetAccCostAward(id, index);
}

const std::vector<OperateAwardRow>& OperateActivityModel::getAccPayOrCostItemList(int type) const {
    const auto data = getActivityDataByType(type);
    // Both arms are const lvalues, so the result refers to the stored rows and not to a copy. The
    // next list for the record changes them under the caller, and clearData ends their life.
    return data && data->detail ? data->detail->awardList : NoRows;
}

const OperateViewParams* OperateActivityModel::getViewParamsByType(int type) const {
    const auto* record = recordOfType(type);
    return record ? &record->params : nullptr;
}

// Gives 0 both for a true zero and for a kind whose data has not arrived.
std::int64_t OperateActivityModel::getCurValByType(int type) const {
    const auto data = getActivityDataByType(type);
    return data && data->detail ? data->detail->curVal : 0;
}

bool OperateActivityModel::isHaveAwardOnAccAward(int type) const {
    if (!isCanShowActivity(type)) return false;
    return std::ranges::any_of(getAccPayOrCostItemList(type),
                               [](const OperateAwardRow& row) { return row.status == AwardClaimState::CanGet; });
}

// _saleItems is the working list and the map holds a copy, so this has to run after each change to
// keep the two alike.
void OperateActivityModel::storeSale() {
    _activityDetailDatas.insert_or_assign(_saleId, OperateActivityDetail{.saleItems = _saleItems});
}

// Each entry starts again as not bought, and limitBuyFeedBack marks only entries already held, so
// the bought list has its effect only after this one.
void OperateActivityModel::initLimitBuyInfo(int id, const std::vector<LimitSaleItem>& items) {
    _saleId = id;
    _saleItems.clear();
    for (const LimitSaleItem& item : items) {
        if (auto entry = readSaleItem(item)) _saleItems.push_back(std::move(*entry));
    }
    sortSaleItems(_saleItems);
    const bool isFirst = !_activityDetailDatas.contains(id);
    storeSale();
    if (isFirst) fireGlobalEvent(Event::OperateActivityEnterVisible{});
    // Set before the events below, so that a listener asking isRedShowOnLimitBuy gets the answer
    // for the new list.
    _isShowRed = true;
    fireGlobalEvent(Event::OperateActivityLimitBuyInit{});
    fireGlobalEvent(Event::OperateActivityEnterRed{});
}

void OperateActivityModel::reqLimitBuy(int type, int cycle, int saleId) const {
    OperateActivityController::get().csLimitSaleBuy(getActivityTypeToID(type), cycle, saleId);
}

// The bought list names sale entries by their id, in a field called item_id.
void OperateActivityModel::limitBuyFeedBack(const std::vector<LimitSaleBought>& bought) {
    for (LimitSaleEntry& entry : _saleItems) {
        const bool isBought = std::ranges::any_of(bought, [&](const LimitSaleBought& one) {
            // An unreadable item_id parses to an empty optional, which never equals the filled
            // one; "7" matches entry 7. Entries that the list does not name keep their status.
            return parseInteger(one.item_id) == std::optional<std::int64_t>(entry.item.id);
        });
        if (isBought) entry.status = AlreadyBuy;
    }
    sortSaleItems(_saleItems);
    // 0 means that no sale list has arrived, and storing then would create a detail entry for a
    // record 0.
    if (_saleId != 0) storeSale();
    fireGlobalEvent(Event::OperateActivityGotLimitBuy{});
    fireGlobalEvent(Event::OperateActivityEnterRed{});
}

// An empty list counts as sold out, which keeps the red dot off before the first list.
bool OperateActivityModel::isSoldOut() const {
    return std::ranges::none_of(_saleItems, [](const LimitSaleEntry& entry) { return entry.status == NotBuy; });
}

// Only asks listeners to check again; a change through setShowRed has to come before it to be
// seen.
void OperateActivityModel::RefreshRedOnClose() {
    fireGlobalEvent(Event::OperateActivityEnterRed{});
}
