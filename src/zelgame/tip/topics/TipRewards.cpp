/*
 * Turns reward records from the server into items and shows them in the you-got window, a preview
 * or another reward window. The you-got calls differ in their order, which is either as received,
 * by the record's colour or by the template's, and then meet in showGained. Windows with content
 * go through openOrRefill with the new data, and nothing is kept here between calls.
 */
#include "zelgame/tip/topics/TipRewards.h"

#include <algorithm>
#include <functional>

#include "core/utils/Common.h"
#include "platform/base/Log.h"
#include "schema/award.h"
#include "schema/guild_boss_config.h"
#include "schema/monster.h"
#include "zelgame/tip/TipEvents.h"
#include "zelgame/tip/view/TipOpening.h"
#include "zelgame/tip/view/rewards/GetItemView.h"
#include "zelgame/tip/view/rewards/TipCurrencyViews.h"
#include "zelgame/tip/view/rewards/TipPreviewViews.h"
#include "zelgame/tip/view/rewards/TipWeaponView.h"

namespace {

// Keeps the order of the rewards. The result can be shorter than the input, or empty, so an index
// into one does not fit the other.
ItemList itemsOfRewards(const std::vector<RewardRecord>& rewards) {
    ItemList items;
    for (const RewardRecord& reward : rewards) {
        // Tested before the item is built, so that one unknown template costs only its own entry
        // and not the whole list.
        if (ConfigManager::getItemData(reward.tid)) {
            items.push_back(PropsVo::createVoByRewardMsgVo(reward));
        } else {
            log_error("a reward has the unknown template {}", reward.tid);
        }
    }
    return items;
}

/// A list longer than any window's comes only from a broken or hostile server, and the shared passes would take
/// minutes over it: it is sorted best first in n log n, keeping its order among equals.
constexpr std::size_t LONGEST_LIST_IN_PASSES = 1000;

// Quality may be a lambda or a pointer to a member, as the two callers below show; it must yield
// something that compares with >.
template <class List, class Quality>
void sortBestFirst(List& list, Quality quality) {
    // The limit itself still takes the shared pass: 1000 entries go to bubbleSort, 1001 to the
    // stable sort.
    if (list.size() > LONGEST_LIST_IN_PASSES) {
        log_warn("a reward list of {} entries", list.size());
        std::ranges::stable_sort(list, std::greater{}, quality);
        return;
    }
    // std::invoke is needed because a pointer to a member, such as &RewardRecord::color, cannot be
    // called like a function.
    Common::bubbleSort(
        list, [&quality](const auto& a, const auto& b) { return std::invoke(quality, a) > std::invoke(quality, b); });
}

// Works on finished items, because the template's colour is read from the item; rewards must be
// converted first.
ItemList bestTemplateFirst(ItemList items) {
    sortBestFirst(items, [](const Item& item) { return item->getDefaultcolor(); });
    return items;
}

// Sorts before converting, because the colour compared is a field of the record. The parameter is
// a copy, so the caller's list keeps its order.
ItemList bestRewardFirst(std::vector<RewardRecord> rewards) {
    sortBestFirst(rewards, &RewardRecord::color);
    return itemsOfRewards(rewards);
}

// Every you-got call ends here. The message is set each time, even when empty, so a refilled
// window does not keep the text of the previous gain. The view is returned for callers that adjust
// it further, as showExploreGift does with its title picture.
Ptr<GetItemView> showGained(ItemList items, const std::string& message) {
    const auto view = openOrRefill<GetItemView>(nullptr);
    view->setMsg(message);
    view->showItems(std::move(items));
    return view;
}

}  // namespace

void TipRewards::showgetSomething(const std::vector<RewardRecord>& items, const std::string& message) {
    showGained(itemsOfRewards(items), message);
}

void TipRewards::showPropsList(ItemList items, const std::string& message) {
    showGained(bestTemplateFirst(std::move(items)), message);
}

void TipRewards::showGetGiftResult(const std::vector<RewardRecord>& rewards, const std::string& message) {
    showGained(bestRewardFirst(rewards), message);
}

Ptr<GetItemView> TipRewards::showDCSortGiftResult(const std::vector<RewardRecord>& rewards,
                                                  const std::string& message) {
    return showGained(bestTemplateFirst(itemsOfRewards(rewards)), message);
}

void TipRewards::showPetDecomposeAward(const std::vector<RewardRecord>& rewards, const std::string& message) {
    showGained(itemsOfRewards(rewards), message);
}

void TipRewards::showExploreGift(const std::vector<RewardRecord>& rewards, const std::string& message,
                                 const std::string& titlePicture) {
    showGained(bestRewardFirst(rewards), message)->setTitleImg(titlePicture);
}

void TipRewards::showGiftPreview(const std::vector<RewardRecord>& rewards, const GiftPreviewOptions& options) {
    openOrRefill<TipGiftPreview>(nullptr, itemsOfRewards(rewards), options);
}

void TipRewards::showGiftPreview(int awardId, const GiftPreviewOptions& options) {
    if (const auto award = ConfigManager::getAwardInfo(awardId)) showGiftPreview(award->index, options);
}

void TipRewards::showBossTipView(int guildBossId) {
    // Nothing to tell of a boss that the tables do not hold, as before the server has named one (0).
    if (!confById(table::guild_boss_config, guildBossId, true) || !confById(table::monster, guildBossId, true)) return;
    openOrRefill<TipBossDetail>(nullptr, guildBossId);
}

void TipRewards::showGetWeaponByLevel(int suitLevel) {
    constexpr int TOP_LEVEL = (TipWeaponView::TIERS - 1) * TipWeaponView::LEVELS_A_TIER;
    openOrRefill<TipWeaponView>(nullptr, suitLevel);
    // The event names the level one tier above the given one, except at the top, where it repeats
    // the level. If there were 5 tiers of 10 levels, TOP_LEVEL would be 40: 30 sends 40, and 40
    // sends 40 again.
    fireGlobalEvent(Event::DivineUpdate{suitLevel == TOP_LEVEL ? suitLevel : suitLevel + TipWeaponView::LEVELS_A_TIER});
}

void TipRewards::showGoldNoEnough() {
    openUnlessOpen<TipGoldNoEnoughView>();
}

Ptr<TipHowToBeRich> TipRewards::showHowToBeRich(TipDefine::GoldType kind, std::vector<CurrencyWay> ways,
                                                engine::Vec2 point) {
    return openOrRefill<TipHowToBeRich>(nullptr, kind, std::move(ways), point);
}
