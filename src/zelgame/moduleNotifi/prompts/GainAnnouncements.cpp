/*
 * Sorts the records of a bag update into drops, rewards and gain texts and sends each group its
 * own way: events for drops, the tip controller for the other two. calcBagRefreshData builds
 * separate items for this display, with listFor choosing the list for each record. The chat lines
 * bypass that sorting and come from the update's list of added ids, so they appear even without a
 * packet. Both paths look items up in the bag, which must therefore have stored the update before
 * announce is called.
 */
#include "zelgame/moduleNotifi/prompts/GainAnnouncements.h"

#include "core/base/EventBus.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "protocol/PropsProtocol.h"
#include "schema/scene.h"
#include "texts/itemtips.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/scene/model/consts/MapConsts.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int FAVOUR_POINT_TID = 1190001;

struct SortedGains {
    ItemList drops;
    ItemList rewards;
    ItemList texts;
};

// Null means that the record is not announced through these lists. Otherwise the result points
// into gains and must not outlive it.
Ptr<ItemList> listFor(const ItemRecord& record, SortedGains& gains) {
    if (record.source == BagDefine::SourceType::Drop) return &gains.drops;
    if (!BagDefine::getIsNeedShowGetPop(record.source))
        return BagDefine::getIsNeedNoticeGetProp(record.source) ? &gains.texts : nullptr;
    // A CONVEY record shows only when its first parameter is 1: {1, 30} passes, {0, 30} and an
    // empty list do not.
    const bool isShown =
        record.source != BagDefine::SourceType::CONVEY || (!record.params.empty() && record.params.front() == 1);
    return isShown ? &gains.rewards : nullptr;
}

SortedGains calcBagRefreshData(const std::vector<ItemRecord>& records) {
    SortedGains gains;
    for (const ItemRecord& record : records) {
        const auto list = listFor(record, gains);
        if (!list || !ConfigManager::getItemData(record.tid)) continue;
        // These are only shown: the bag's own record reports the expiry.
        const auto add = [&list](const ItemRecord& shown, std::int64_t count) {
            const Item& item = list->emplace_back(PropsVo::fromServer(shown));
            // Replaces the record's count with the amount to announce, on the display item only.
            item->cnt = count;
            item->removeExpTimer();
        };
        // What the bag took is listed at what it added; money and experience are no item of the bag, and the player's
        // record announces their rise as it stores it.
        if (const Item held = BagModel::get().getUnitByItemId(record.id); held && held->addNum > 0)
            add(record, held->addNum);
        // The second parameter is announced as an entry of its own: {1, 30} adds 30 of
        // FAVOUR_POINT_TID, whether or not the bag took the record's item.
        if (record.source == BagDefine::SourceType::CONVEY && record.params.size() > 1) {
            ItemRecord favour = record;
            favour.tid = FAVOUR_POINT_TID;
            add(favour, record.params[1]);
        }
    }
    return gains;
}

// Needs at least one drop. The first one's scene decides for the whole list, and missing
// parameters look up scene 0.
void announceDrops(const ItemList& drops) {
    fireGlobalEvent(Event::AddSceneDrops{drops});
    const auto& params = drops.front()->getParams();
    const auto scene = ConfigManager::getScene(params.empty() ? 0 : static_cast<int>(params.front()));
    if (scene && scene->type == MapConsts::MAP_TYPE_BOSS_FAMILY) fireGlobalEvent(Event::BossFamilyDrop{drops});
}

void simulateChat(const BagRefreshInfo& change) {
    for (std::size_t i = 0; i < change.addIdList.size(); ++i) {
        const Item item = BagModel::get().getUnitByItemId(change.addIdList[i]);
        if (!item) continue;
        // The {0} is not filled in here; the item goes along as the last argument.
        SocialityController::get().simulationSendMsg(ChannelType::SYSTEM,
                                                     "您获得了{0}*" + std::to_string(change.addIdNumList.at(i)),
                                                     SocialityDefine::SHOW_IN_SYSTEM_CHANNEL, {item});
    }
}

}  // namespace

void GainAnnouncements::announce(const BagRefreshInfo& change) {
    const SortedGains gains = change.packet ? calcBagRefreshData(change.packet->updates) : SortedGains{};
    if (!gains.drops.empty()) announceDrops(gains.drops);
    if (!gains.rewards.empty()) TipController::get().showPropsList(gains.rewards);
    for (const Item& item : gains.texts) {
        // Throws when the item's colour has no entry in the table.
        const std::string color(PropsDefine::PropNameColor.at(static_cast<std::size_t>(item->getDefaultcolor())));
        TipController::get().showGetMsgByCount(lang(text::GainedItemCount, item->cnt, color, item->getName()), {}, {});
    }
    simulateChat(change);
}
