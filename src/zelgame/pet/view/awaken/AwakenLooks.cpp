/*
 * Draws the panel effect of an awakening level and picks out the bag changes that touch awakening
 * equipment.
 */
#include "zelgame/pet/view/awaken/AwakenLooks.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "protocol/PropsProtocol.h"
#include "schema/item_data.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/pet/model/constData/PetConst.h"

namespace AwakenLooks {

void showPanelEffect(Ptr<zel::Widget> holder, int awakenLv) {
    // Every child goes, so the holder must carry nothing else that has to stay.
    holder->removeAllChildren();
    UIUtil::addEffectRo(holder, PetConst::getAwakenPanelEffect(awakenLv));
}

bool touchesAwakenEquip(const BagRefreshInfo& change) {
    if (!change.packet) return false;
    const auto isAwakenEquip = [](const auto& entry) {
        const auto item = conf(table::item_data).find(entry.tid);
        // An id that the item table lacks does not count as awaken equipment.
        return item && item->type == BagDefine::ItemType::Awaken;
    };
    return std::ranges::any_of(change.packet->updates, isAwakenEquip) ||
           std::ranges::any_of(change.packet->deletions, isAwakenEquip);
}

}  // namespace AwakenLooks
