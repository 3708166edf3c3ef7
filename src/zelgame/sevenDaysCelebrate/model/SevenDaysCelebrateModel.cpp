/*
 * Supplies what the shared rules leave open: the current day, the achievement rows by day and the
 * boxes. The config tables are converted on the first call of rows or boxes and kept from then on.
 * Whether the celebration runs and when it ends come from the server's opening time in GameData,
 * while the look of each day is a fixed table.
 */
#include "zelgame/sevenDaysCelebrate/model/SevenDaysCelebrateModel.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/utils/Time.h"
#include "schema/celebration.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"

namespace {

using SevenDaysCelebrateDefine::DAY_COUNT;

/// From the midnight that ends the opening day to the one that ends the seventh.
constexpr std::int64_t LAST_DAYS_SECONDS = 6 * Time::DAY;

}  // namespace

int SevenDaysCelebrateModel::getCelebrateOpenDay() const {
    // Clamped so that callers get a valid day even outside the celebration: 0 gives 1, and a count
    // past the end gives DAY_COUNT.
    return std::clamp(GameData::get().getOpenDays(), 1, DAY_COUNT);
}

bool SevenDaysCelebrateModel::isSevenDaysCelebrateOpen() const {
    // Uses the raw day count, as the clamped day would always lie in range and the celebration
    // would never end.
    const int days = GameData::get().getOpenDays();
    return days >= 1 && days <= DAY_COUNT && FuncOpenController::get().isFuncOpen(FuncId::SevenDaysCelebrate);
}

std::int64_t SevenDaysCelebrateModel::getEndTime() const {
    // For a server opened on a Monday at 10:00, the next midnight begins Tuesday, and six days
    // more lead to the following Monday at 00:00.
    return Time::getNextDayZeroTime(GameData::get().getOpenTime()) + LAST_DAYS_SECONDS;
}

const std::array<CelebrationDayLook, DAY_COUNT>& SevenDaysCelebrateModel::getDaysInfo() {
    static const std::array<CelebrationDayLook, DAY_COUNT> days{{
        {2010001, "img_celebrationtxt_1.png"},
        {2020001, "img_celebrationtxt_2.png"},
        {28010004, "img_celebrationtxt_3.png"},
        {11001307, ""},
        {SevenDaysCelebrateDefine::STRENGTH_SHOWCASE_ITEM, "img_celebrationtxt_5.png"},
        {11001308, ""},
        {11001202, ""},
    }};
    return days;
}

std::string SevenDaysCelebrateModel::getAwardNameUrl(int day) {
    // Days count from 1 and the array from 0; the range test keeps at from throwing and gives an
    // empty name instead.
    return day >= 1 && day <= DAY_COUNT ? getDaysInfo().at(day - 1).awardNameUrl : std::string{};
}

int SevenDaysCelebrateModel::getShowDayItemId(int day) {
    return day >= 1 && day <= DAY_COUNT ? getDaysInfo().at(day - 1).itemId : 0;
}

const CelebrationRules::RowsByDay& SevenDaysCelebrateModel::rows() const {
    loadTables();
    return _rows;
}

const std::vector<CelebrationBox>& SevenDaysCelebrateModel::boxes() const {
    loadTables();
    return _boxes;
}

void SevenDaysCelebrateModel::loadTables() const {
    // A second pass would append every row again. Filling once also keeps pointers and references
    // into the tables valid.
    if (_loaded) return;
    _loaded = true;
    for (const QtsdAchieveRow& row : ConfigManager::getQtsdAchieveData())
        _rows[row.open_days].push_back(celebrationRowOf(row));
    const auto& boxTable = ConfigManager::getQtsdBoxData();
    for (const QtsdBoxRow& box : boxTable) {
        // Claimed boxes are matched by this position, so the table's order matters.
        _boxes.push_back({.id = boxTable.positionOf(box),
                          .openDays = box.open_days,
                          .costItemId = box.cost_item_id,
                          .num = box.num,
                          .boxAward = box.box_award});
    }
}
