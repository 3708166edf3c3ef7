/*
 * Fills a scrolling list with item cells for the rewards, and names the icon pictures of the ways.
 */
#include "zelgame/common/RewardStrip.h"

#include <fmt/format.h>

#include "platform/base/Numbers.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"

namespace RewardStrip {

void show(Ptr<zel::ListView> list, const std::vector<RewardRecord>& rewards, Options options) {
    // Filtered before the cells are counted, so an unknown reward leaves no empty cell.
    const auto known = AwardCells::knownRewards(rewards);
    list->setItemCount(countOf(known));
    for (int at = 0; at < countOf(known); ++at) {
        const auto cell = list->getItem(at);
        // A cell kept from an earlier call still holds its old item.
        cell->removeAllChildren();
        const RewardRecord& reward = known.at(static_cast<std::size_t>(at));
        PropItem::createItem(cell,
                             PropsController::createPropsVo({.itemTid = reward.tid,
                                                             .cnt = reward.num,
                                                             .isBind = reward.bind,
                                                             .expTime = options.showsExpiry ? reward.deadline : 0}))
            .setAwardGetState(options.isGot);
    }
}

std::string serviceIconOf(int icon) {
    // The zeros are fixed, not padding: 3 gives openServiceIcon003.png and 12 gives
    // openServiceIcon0012.png.
    return fmt::format("openServiceIcon00{}.png", icon);
}

}  // namespace RewardStrip
