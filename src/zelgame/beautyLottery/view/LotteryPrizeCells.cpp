/*
 * Fills prize cells and tells the caller by the result whether that worked, with a bare template
 * id treated as a reward of one.
 */
#include "zelgame/beautyLottery/view/LotteryPrizeCells.h"

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "platform/base/Log.h"
#include "schema/item_data.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/DrawLogLines.h"

namespace LotteryPrizeCells {

bool show(Ptr<zel::Widget> holder, const RewardRecord& reward) {
    if (AwardCells::showOne(holder, reward)) return true;
    Logger::logOnce(LL_WARN, fmt::format("a draw names the item {}, which has no row", reward.tid));
    return false;
}

bool showTemplate(Ptr<zel::Widget> holder, int tid) {
    return show(holder, RewardRecord{.tid = tid, .num = 1});
}

std::string colouredName(int tid) {
    const auto row = conf(table::item_data).find(tid);
    // An unknown id gives an empty name without the warning that show() logs.
    return row ? DrawLogLines::itemName(*row) : std::string();
}

}  // namespace LotteryPrizeCells
