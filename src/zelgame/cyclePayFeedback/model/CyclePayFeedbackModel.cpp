#include "zelgame/cyclePayFeedback/model/CyclePayFeedbackModel.h"

#include <algorithm>

#include "zelgame/common/AwardClaim.h"

namespace {

void sortDay(std::vector<CyclePayDayRow>& rows) {
    AwardClaim::sortRows(rows, &CyclePayDayRow::state, &CyclePayDayRow::id);
}

const std::vector<CyclePayDayRow> NoRows;

}  // namespace

void CyclePayFeedbackModel::initList(std::int64_t total, const std::vector<CyclePayDayRow>& rows) {
    _totalCharge = total;
    _infoList.clear();
    for (const CyclePayDayRow& row : rows) _infoList[row.day].push_back(row);
    for (auto& [day, list] : _infoList) sortDay(list);
}

std::optional<CyclePayDayRow> CyclePayFeedbackModel::updateList(int id, int state) {
    for (auto& [day, list] : _infoList) {
        const auto row = std::ranges::find(list, id, &CyclePayDayRow::id);
        if (row == list.end()) continue;
        row->state = state;
        CyclePayDayRow changed = *row;
        sortDay(list);
        return changed;
    }
    return {};
}

const std::vector<CyclePayDayRow>& CyclePayFeedbackModel::getInfolistByDay(int day) const {
    const auto found = _infoList.find(day);
    return found == _infoList.end() ? NoRows : found->second;
}

void CyclePayFeedbackModel::clearData() {
    _totalCharge = 0;
    _infoList.clear();
}
