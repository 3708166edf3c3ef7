/*
 * Copies the packet's rows field by field into the row type of PayDayLists, which keeps them and
 * the total.
 */
#include "zelgame/cyclePayFeedback/model/CyclePayFeedbackModel.h"

void CyclePayFeedbackModel::initList(std::int64_t total, const std::vector<CyclePayDayRow>& rows) {
    std::vector<PayDayRow> kept;
    for (const CyclePayDayRow& row : rows) {
        kept.push_back({.id = row.id, .day = row.day, .num = row.num, .state = row.state, .awards = row.awards});
    }
    // The base is named because this method hides its namesake there.
    PayDayLists::initList(total, std::move(kept));
}
