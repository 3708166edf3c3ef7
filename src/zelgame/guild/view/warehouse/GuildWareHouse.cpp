/*
 * Lists the guild warehouse page by page and lets an officer allocate the chosen item or a member
 * apply for it. GuildModel holds the pages received; rebuildList() turns them into sorted entries,
 * the grid asks onCellAdd() to fill its cells, and chooseEntry() fills the detail pane. The choice
 * is kept as both a record id and an index, and every rebuild clears it. Officers and members have
 * separate button groups that share their handlers, which ask for the role on each tap.
 */
#include "zelgame/guild/view/warehouse/GuildWareHouse.h"

#include "core/managers/SystemParam.h"
#include "core/ui/WidgetMarks.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "params/guild.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "texts/guild.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/constData/GuildDefine.h"
#include "zelgame/guild/view/warehouse/WarehouseApplyViews.h"
#include "zelgame/guild/view/warehouse/WarehouseLogView.h"
#include "zelgame/petGuildWar/PetGuildWarController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/model/ItemTipTexts.h"
#include "zelgame/worldBoss/WorldBossController.h"

namespace {

constexpr float APPLY_DOT_OFFSET = 10;

GuildModel& warehouseModel() {
    return GuildController::getModel();
}

}  // namespace

void GuildWareHouse::onCreate() {
    setTitle(lang(text::WarehouseTitle));
    // Scrolling near the end asks for the page after the one the model holds, as long as the model
    // says there is one.
    _nextPage.bind(
        *_ui.gd_bag,
        {this, [] { GuildController::get().sendGuildWarehouse(warehouseModel().curGuildWareHousePage + 1); }},
        {.nearEnd = {zel::Scrolling, zel::AutoScrollEnded}, .onBottom = true, .throttled = true, .hasNextPage = [] {
             return warehouseModel().hasNextWareHousePage();
         }});
}

void GuildWareHouse::bindAllEvents() {
    bindEvent(_ui.gd_bag, zel::ItemAdd, &GuildWareHouse::onCellAdd);
    bindEvent(_ui.manager.btn_use, &GuildWareHouse::onUse);
    bindEvent(_ui.member.btn_use, &GuildWareHouse::onUse);
    bindEvent(_ui.manager.btn_log, &GuildWareHouse::openLog);
    bindEvent(_ui.member.btn_log, &GuildWareHouse::openLog);
    bindEvent(_ui.manager.btn_myapply, &GuildWareHouse::openApplications);
    bindEvent(_ui.member.btn_myapply, &GuildWareHouse::openApplications);
    bindEvent(_ui.btn_rules, [this] {
        TipController::get().showHelp(lang(text::WarehouseRules), _ui.btn_rules->getDerivedPosition());
    });
    bindEvent(_ui.btnBossWay, [this] {
        // The window closes only if the way there really opened; a refusal leaves the player here.
        if (WorldBossController::get().tryOpenEnter()) close();
    });
    bindEvent(_ui.btnPetWarWay, [this] {
        if (PetGuildWarController::get().tryOpenEnter()) close();
    });
    bindEvent(_ui.btnGuildBoss, [this] {
        GuildController::get().openEnterBossView();
        // The opening call's result is not used here, so the open window itself is the proof.
        if (game().ui().isOpened("GuildBossView")) close();
    });
}

void GuildWareHouse::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::GuildWareHouseChange>(&GuildWareHouse::rebuildList);
    addGlobalEventHandler<Event::GuildWareHouseApplyListChange>(&GuildWareHouse::refreshApplyDot);
    addGlobalEventHandler<Event::SelfGuildInfoChange, Event::GuildMemberUpdate>(&GuildWareHouse::showUseButtons);
}

// The allocation closes before the rebuild, because showUseButtons() hides the officer's button
// while it is open. The entries already held are shown at once, and page 1 is asked for last.
void GuildWareHouse::active() {
    GuildDefine::changeGuildWarehouseCheckTime();
    _allocation.close();
    refreshApplyTimes();
    refreshApplyDot();
    _ui.btnBossWay->setText(lang(text::WarehouseWorldBossWay));
    _ui.btnPetWarWay->setText(lang(text::WarehousePetWarWay));
    _ui.manager->setVisible(isOfficer());
    _ui.member->setVisible(!isOfficer());
    _ui.gd_bag->jumpToTop();
    _nextPage.unblock();
    rebuildList();
    GuildController::get().sendGuildWarehouse(1);
}

void GuildWareHouse::deactive() {
    _allocation.close();
}

bool GuildWareHouse::isOfficer() const {
    return WarehouseRules::hasOfficerControls(warehouseModel().getMyGuildJobId());
}

// With no application left the member's button is greyed; a tap still says why.
void GuildWareHouse::refreshApplyTimes() {
    const int left = warehouseModel().wareHouseApplyTimes;
    _ui.member.labApplyTimes->setText(lang(text::WarehouseApplicationsLeft, left));
    _ui.member.btn_use->setGrayEnabled(left <= 0);
}

void GuildWareHouse::refreshApplyDot() {
    WidgetMarks::setRedDocVisible(_ui.manager.btn_myapply, !warehouseModel().getGuildWareHouseApplyList().empty(),
                                  APPLY_DOT_OFFSET, APPLY_DOT_OFFSET);
}

// The choice is cleared before the grid is reset, so that the first cell drawn chooses itself in
// onCellAdd().
void GuildWareHouse::rebuildList() {
    _chosenId.reset();
    _chosenIndex = 0;
    _entries = WarehouseRules::sortedEntries(warehouseModel().guildWareHouseList);
    // Entries without an item go before the cells are counted. Cell index and entry index must
    // agree, as onCellAdd() and onUse() look entries up by it.
    std::erase_if(_entries, [](const GuildWarehouseEntry& entry) { return !entry.propVo; });
    _ui.gd_bag->reset(WarehouseRules::cellCount(_entries.size()));
    // Only the first page returns to the top; a further page leaves the player where he was
    // scrolling.
    if (warehouseModel().curGuildWareHousePage <= 1) _ui.gd_bag->jumpToTop();
    const bool hasItems = !_entries.empty();
    _ui.detail->setVisible(hasItems);
    _ui.wtEmpty->setVisible(!hasItems);
    // With no entries no cell will choose one, so the pane must be emptied here.
    if (!hasItems) _pane.refreshItemDes(nullptr);
    showUseButtons();
}

void GuildWareHouse::showUseButtons() {
    const bool hasItems = !_entries.empty();
    const std::int64_t needed = ConfigManager::getSystemParam(param::GuildWarehouseApplyContribution);
    // A missing selfVo is passed on as no value rather than as a contribution of 0, and the rule
    // decides on it.
    const bool mayApply = WarehouseRules::mayApply(
        warehouseModel().selfVo ? std::optional(warehouseModel().selfVo->donateContribution) : std::nullopt, needed);
    _ui.manager.btn_use->setVisible(hasItems && !_allocation.isOpen());
    // A member sees either the button or the contribution needed, never both, and neither while
    // the warehouse is empty.
    _ui.member.btn_use->setVisible(hasItems && mayApply);
    _ui.member.labCantApply->setText(lang(text::WarehouseContributionNeeded, needed));
    _ui.member.labCantApply->setVisible(hasItems && !mayApply);
}

void GuildWareHouse::onCellAdd(const zel::ItemEvent& event) {
    const layout::GuildWarehouse::GdItem cell{event.item};
    cell.select1->setVisible(false);
    // The grid may have more cells than entries: with 7 entries, index 7 is a filler. It is
    // cleared and given an empty tap handler, so it shows and does nothing.
    if (event.index < 0 || event.index >= static_cast<int>(_entries.size())) {
        PropItem::clear(cell.goodsicon);
        bindEvent(cell, [] {});
        return;
    }
    const GuildWarehouseEntry& entry = _entries[static_cast<std::size_t>(event.index)];
    PropItem::createItem(cell.goodsicon, entry.propVo, {.notTips = true});
    bindEvent(cell, [this, index = event.index] { chooseEntry(index); });
    // Once something is chosen, the record's id decides the mark. Before that the cell at
    // _chosenIndex, 0 after a rebuild, is marked and chosen, which sets the id for the cells that
    // follow.
    if (_chosenId ? *_chosenId == entry.record.id : event.index == _chosenIndex) {
        cell.select1->setVisible(true);
        if (!_chosenId) chooseEntry(event.index);
    }
}

void GuildWareHouse::chooseEntry(int index) {
    if (index < 0 || index >= static_cast<int>(_entries.size())) return;
    const GuildWarehouseEntry& entry = _entries[static_cast<std::size_t>(index)];
    _chosenId = entry.record.id;
    _chosenIndex = index;
    {
        // Marks just the cells the grid has at hand; one drawn later gets its mark in onCellAdd().
        for (const auto& [shown, other] : _ui.gd_bag->getVisitItems())
            layout::GuildWarehouse::GdItem{other}.select1->setVisible(shown == index);
    }
    _pane.refreshItemDes(entry.propVo);
}

void GuildWareHouse::onUse() {
    if (_entries.empty()) return;
    // The index is in range whenever there are entries: a rebuild sets it to 0, and chooseEntry()
    // refuses anything outside the list.
    const GuildWarehouseEntry& entry = _entries.at(static_cast<std::size_t>(_chosenIndex));
    if (isOfficer()) return _allocation.open(entry);
    // The officer has already left by now, so the count of applications limits members only.
    if (warehouseModel().wareHouseApplyTimes <= 0) {
        TipController::get().showMsgOnNode(lang(text::WarehouseNoApplicationsLeft));
        return;
    }
    game().ui().open<GuildWareHouseApply>(entry);
}

void GuildWareHouse::openLog() {
    // The day is taken from the server's time, not the device's, so the log asked for is that of
    // the server's current day.
    const Time::Date today = Time::toDate(GameData::get().getServerTime());
    GuildController::get().sendGuildWarehouseAssignList(today.year, today.month, today.day);
    game().ui().open<GuildWareHouseLogView>();
}

void GuildWareHouse::openApplications() {
    // An officer opens the list of applications, a member his own.
    if (isOfficer()) {
        game().ui().open<GuildWareHouseApplyList>();
    } else {
        game().ui().open<GuildMyWareHouseApply>();
    }
}

// The counted description comes first and the item's plain one stands in when there is none;
// QingYuanBox items keep the bag's own wording.
std::string GuildWareHouse::describe(const PropsVo& item) {
    if (item.getType() == BagDefine::ItemType::QingYuanBox) return BagDetailPanel::describeInBag(item);
    return ItemTipTexts::countedDescription(item).value_or(item.getItemDes());
}
