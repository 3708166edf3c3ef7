/*
 * Lists the kills that the model holds, one row each, with the drops of that kill as cells.
 * rebuild only resets the row count; a row is filled in onRowAdd, which the list's ItemAdd event
 * calls with an index into the model's kill list. The view keeps no copy of its own, so an award
 * update resets the list, and a reconnect or a finished entry into the game closes the window.
 */
#include "zelgame/bossFamily/view/BossFamilyTotalGift.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/rich/Markup.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "platform/ui/scroll/ScrollView.h"
#include "schema/item_data.h"
#include "schema/scene.h"
#include "texts/bossFamily.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/BossFamilyEvents.h"
#include "zelgame/bossFamily/view/BossFamilyLooks.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"

namespace {

using BossRow = layout::BossFamilyTotalGift::Wt1::BossRow;
constexpr int CELLS_IN_VIEW = 4;
constexpr float CELL_SIZE = 64;

int sortOf(int tid) {
    // An item without a config row sorts as 0; onRowAdd leaves such a drop out of the cells
    // anyway.
    const auto item = ConfigManager::getItemData().find(tid);
    return item ? item->sort : 0;
}

/// The time of day at which the player made that kill; empty when another player made it.
std::optional<std::string> ownKillTime(const BossKillRef& kill) {
    const auto boss = BossFamilyController::getModel().getBoss(kill.tid);
    if (!boss) return std::nullopt;
    for (const BossKillEntry& entry : boss->kill_record_list) {
        // The boss's record can hold other kills and other killers, so both the kill's id and the
        // player's must match.
        if (entry.mon_id != kill.id || entry.killer_id != MainPlayData::get().getPlayerId()) continue;
        return Time::getHMSByTime(static_cast<double>(entry.kill_time - Time::getZeroTime(entry.kill_time)));
    }
    return std::nullopt;
}

}  // namespace

void BossFamilyTotalGift::bindAllEvents() {
    bindEvent(_ui.wt1.btnClose, [this] { close(); });
    bindEvent(_ui.wt1.lvBoss, zel::ItemAdd, &BossFamilyTotalGift::onRowAdd);
}

void BossFamilyTotalGift::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateAllKillBossAward>(&BossFamilyTotalGift::rebuild);
    addGlobalEventHandler<Event::Reconnect, Event::EnterGameEnd>([this] { close(); });
}

void BossFamilyTotalGift::active() {
    rebuild();
}

void BossFamilyTotalGift::rebuild() {
    const auto count = static_cast<int>(BossFamilyController::getModel().getAllKillBoss().size());
    _ui.wt1.lvBoss->reset(count);
    _ui.wt1.wtNothing->setVisible(count == 0);
}

void BossFamilyTotalGift::onRowAdd(const zel::ItemEvent& event) {
    const BossRow row{event.item};
    const BossFamilyModel& model = BossFamilyController::getModel();
    // The count given to reset comes from this same list, so the index fits as long as the list
    // has not shrunk since; at() throws past its end.
    const BossKillRef& kill = model.getAllKillBoss().at(static_cast<std::size_t>(event.index));
    // This can be empty; the frame then takes state 0, and the level and floor name are blank.
    const auto boss = model.getBossByIndex(model.getCfgByTid(kill.tid));
    const auto scene = boss ? ConfigManager::getScene().find(boss->row->map_id) : nullptr;
    row.imgHead->setPictureName(BossFamilyLooks::headOf(kill.tid));
    row.headFrame->setState(boss && boss->row->super_boss == 1 ? 1 : 0);
    row.labLevel->setText(boss ? fmt::format("Lv.{}", boss->level) : std::string());
    row.rlabName->setText(lang(text::KilledBossName, zel::escapeMarkup(BossFamilyLooks::nameOf(kill.tid)),
                               zel::escapeMarkup(scene ? scene->name : std::string())));
    // The player's own kill says when it was made; drops from another's kill say how they came.
    const auto killedAt = ownKillTime(kill);
    row.labInfoCaption->setText(lang(killedAt ? text::KilledAtCaption : text::PickedUpCaption));
    row.labInfo->setText(killedAt.value_or(lang(text::PickedUp)));

    // A copy, so that sorting leaves the model's own order alone.
    std::vector<BossDropItem> items = model.getKillAward(kill.id);
    std::ranges::stable_sort(items, [](const BossDropItem& left, const BossDropItem& right) {
        // Higher color first, then lower sort: drops with color and sort (3, 1), (5, 20), (5, 10)
        // end up as (5, 10), (5, 20), (3, 1). Drops equal in both keep the model's order.
        if (left.color != right.color) return left.color > right.color;
        return sortOf(left.tid) < sortOf(right.tid);
    });
    ItemList cells;
    for (const BossDropItem& item : items) {
        if (!ConfigManager::getItemData().find(item.tid)) continue;
        cells.push_back(PropsController::createPropsVo({.itemTid = item.tid, .cnt = item.count, .isBind = item.is_bind},
                                                       item.attr_list));
    }
    AwardCells::show(row.lvGift.giftRow, cells, {.size = CELL_SIZE, .most = static_cast<int>(cells.size())});
    // Judged by the cells made and not by the drops received, since drops without an item row were
    // skipped: four cells stay fixed, a fifth turns scrolling on.
    row.lvGift->setScrollEnabled(std::ssize(cells) > CELLS_IN_VIEW);
    row.lvGift->jumpToTop();
}
