#include "zelgame/beautyLottery/view/LotteryPrizeCells.h"

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "platform/base/Log.h"
#include "schema/item_data.h"
#include "zelgame/common/DrawLogLines.h"
#include "zelgame/props/view/PropItem.h"

namespace LotteryPrizeCells {

namespace {

bool isKnown(int tid) {
    if (conf(table::item_data).find(tid)) return true;
    Logger::logOnce(LL_WARN, fmt::format("a draw names the item {}, which has no row", tid));
    return false;
}

}  // namespace

bool show(Ptr<zel::Widget> holder, const RewardRecord& reward) {
    if (!isKnown(reward.tid)) {
        PropItem::clear(holder);
        return false;
    }
    PropItem::createRewardItem(holder, reward);
    return true;
}

bool showTemplate(Ptr<zel::Widget> holder, int tid) {
    return show(holder, RewardRecord{.tid = tid, .num = 1});
}

std::string colouredName(int tid) {
    const auto row = conf(table::item_data).find(tid);
    return row ? DrawLogLines::itemName(*row) : std::string();
}

}  // namespace LotteryPrizeCells
