/*
 * Fills a grid with one card for each VIP dungeon and a second grid with the awards of the chosen
 * card. active() resets the card grid and selects the first card; onDupAdd() dresses a card as it
 * is added, and select() moves the choice mark and resets the awards, which onAwardAdd() then
 * reads through _position. Server updates go through onPanelUpdate(), which redraws the state of
 * the cards without rebuilding them. Positions count from 1, the grids' indices from 0.
 */
#include "zelgame/dup/view/dupView/DupVipView.h"

#include <array>
#include <optional>
#include <vector>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/award.h"
#include "schema/dup_config.h"
#include "schema/monster.h"
#include "texts/common.h"
#include "texts/dupView.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/common/frames/FrameEvents.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupVipVo.h"
#include "zelgame/dup/topics/DupSinglePanels.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/tip/TipController.h"

namespace {

using Cell = layout::VIPdup::ConDup;

/// The VIP levels of the four looks of a card.
constexpr std::array LOOK_VIP_LEVELS{1, 3, 6, 9};
/// The boss's feet in the first four cards, as far down from the middle of its place; later cards stand it there.
constexpr std::array BOSS_DROPS{-110.0F, -55.0F, -65.0F, -65.0F};
constexpr float BOSS_ACROSS = 100;
constexpr float BOSS_MIDDLE = 150;
constexpr float BOSS_SCALE = 1.4F;

/// The look of a card of that VIP level; none for a level without a look of its own.
std::optional<int> lookOf(int vipLevel) {
    // The result is an index into the level table, which doubles as the picture state: VIP level 6
    // gives 2, and level 2 gives none.
    for (int look = 0; look < std::ssize(LOOK_VIP_LEVELS); ++look) {
        if (LOOK_VIP_LEVELS.at(static_cast<std::size_t>(look)) == vipLevel) return look;
    }
    return std::nullopt;
}

/// The page of a card's state container for the server's state of the dungeon.
int pageOf(int state) {
    // Not reached 0, enterable 1, spent 2, passed before 3, spent and reset 4.
    constexpr std::array PAGES{3, 0, 2, 1, 4};
    // Any state outside the table, such as the -1 that showState() passes for a dungeon without a
    // record, gets page 0. A state of 2 gets page 2, and 3 gets page 1.
    return state >= 0 && state < std::ssize(PAGES) ? PAGES.at(static_cast<std::size_t>(state)) : 0;
}

// Card 2 puts its boss at a height of 150 - 55 = 95; card 5 is past the table and stays at 150.
// The range check must come before the lookup, since the table holds only four drops.
engine::Vec2 bossOffset(int position) {
    const bool isPlaced = position >= 1 && position <= std::ssize(BOSS_DROPS);
    return {BOSS_ACROSS, BOSS_MIDDLE + (isPlaced ? nth(BOSS_DROPS, position) : 0)};
}

/// The model of a VIP dungeon's boss: the first monster of its first mission.
std::optional<int> bossModel(const DupConfigRow& row) {
    if (row.mission_list.empty() || row.mission_list.front().mon_list.empty()) return std::nullopt;
    const auto monster = conf(table::monster).find(row.mission_list.front().mon_list.front().key);
    return monster ? std::optional(monster->res_id) : std::nullopt;
}

// A dungeon without a config row or an award entry yields an empty list, so callers can take its
// size without a check of their own.
std::vector<RewardRecord> awardsOf(int dupId) {
    const auto row = DupMainController::getModel().getDupCfg(dupId);
    const auto award = row ? ConfigManager::getAwardInfo(row->extra_pai) : nullptr;
    return award ? award->index : std::vector<RewardRecord>{};
}

}  // namespace

void DupVipView::onCreate() {
    _ui.Label_80->setText(lang(text::VipDungeonAwards));
    const auto vip = vo();
    _ui.PagedGridView_84->reset(vip ? std::ssize(vip->getDupIdList()) : 0);
}

void DupVipView::bindAllEvents() {
    bindEvent(_ui.PagedGridView_84, zel::ItemAdd, &DupVipView::onDupAdd);
    bindEvent(_ui.pgAward, zel::ItemAdd, &DupVipView::onAwardAdd);
    bindEvent(_ui.btnHelp,
              [this] { TipController::get().showHelp(lang(text::VipDungeonHelp), _ui.btnHelp->getScreenCenter()); });
}

void DupVipView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateVipView>(&DupVipView::onPanelUpdate);
}

void DupVipView::active(const ViewArgs& /*frameArgs*/) {
    const auto vip = vo();
    // deactive() drops the models, so the cards are added afresh on each opening to show them
    // again. The reset comes before select(), which needs the first card to be in the grid.
    _ui.PagedGridView_84->reset(vip ? std::ssize(vip->getDupIdList()) : 0);
    select(1);
}

void DupVipView::deactive() {
    _models.clear();
}

Ptr<DupVipVo> DupVipView::vo() const {
    return DupMainController::getModel().getDupVoAs<DupVipVo>(DupDefine::VipType);
}

int DupVipView::dupIdAt(int position) const {
    const auto vip = vo();
    return vip ? vip->getDupId(position) : 0;
}

void DupVipView::onDupAdd(const zel::ItemEvent& event) {
    const Cell cell{event.item};
    const int position = event.index + 1;
    const int dupId = dupIdAt(position);
    const auto row = DupMainController::getModel().getDupCfg(dupId);
    // A card whose dungeon has no config row stays as it was: no state, no model and no handlers.
    if (!row) return;
    if (const auto look = lookOf(row->vip_lv)) {
        for (const auto& picture : {cell.bg, cell.Vip, cell.StateContainer_80.simgUnreach,
                                    cell.StateContainer_80.simgFull, cell.imgBossName}) {
            picture->setState(*look);
        }
    } else {
        // A level without its own look borrows the first one for these four pictures; the boss's
        // name is left out, as the first look's name would belong to another boss.
        for (const auto& picture :
             {cell.bg, cell.Vip, cell.StateContainer_80.simgUnreach, cell.StateContainer_80.simgFull})
            picture->setState(0);
    }
    showState(cell, dupId);
    if (const auto model = bossModel(*row)) _models.show(cell.monster, *model, bossOffset(position), BOSS_SCALE);
    // select() marks only the cards in the grid at that moment, so a card added later takes its
    // mark from _position here.
    cell.imgChoice->setVisible(position == _position);
    // The handlers keep the dungeon's id and position by value, because the cell and the event are
    // gone from scope when a button is pressed.
    bindEvent(cell.StateContainer_80.challenge, [this, dupId] { challenge(dupId); });
    bindEvent(cell.StateContainer_80.btnReset, [this, dupId] { reset(dupId); });
    bindEvent(cell.StateContainer_80.btnSweep, [dupId] { DupMainController::get().requestSweepDup(dupId); });
    bindEvent(cell, [this, position] { select(position); });
}

// Shared by onDupAdd() and onPanelUpdate(), so a card shows the same state and reset price whether
// it is new or refreshed. Without a record the price reads 0.
void DupVipView::showState(Cell cell, int dupId) const {
    const auto vip = vo();
    const auto entry = vip ? vip->getDupInfo(dupId) : nullptr;
    cell.StateContainer_80->setState(pageOf(entry ? entry->state : -1));
    cell.StateContainer_80.lab2->setText(entry ? entry->reset_needgold : 0);
}

void DupVipView::onPanelUpdate() {
    // Only cards now in the grid are touched; the others read the current state when they are
    // added.
    for (const auto& [index, item] : _ui.PagedGridView_84->getVisitItems()) showState(Cell{item}, dupIdAt(index + 1));
    // What may be challenged can have changed with the update, and the lobby's red dots depend on
    // it.
    fireGlobalEvent(Event::UpdateFrameSmallRedDot{});
}

void DupVipView::select(int position) {
    // Stored before anything else, because onAwardAdd() finds its dungeon through _position once
    // the awards grid is reset below.
    _position = position;
    auto& grid = *_ui.PagedGridView_84;
    // With no such card in the grid, as when the list is empty, the marks and awards stay as they
    // are, but the position is kept.
    if (!grid.getVisitItem(position - 1)) return;
    for (const auto& [index, item] : grid.getVisitItems()) Cell{item}.imgChoice->setVisible(index == position - 1);
    _ui.pgAward->reset(std::ssize(awardsOf(dupIdAt(position))));
}

void DupVipView::onAwardAdd(const zel::ItemEvent& event) {
    // Cleared before the reward is looked up, so a cell without a reward ends up empty and one
    // filled again does not stack two items.
    event.item->destroyAllChildren();
    const std::vector<RewardRecord> awards = awardsOf(dupIdAt(_position));
    const auto reward = findNth(awards, event.index + 1);
    if (!reward) return;
    PropItem::createItem(event.item,
                         PropsController::get().createPropsVo({.itemTid = reward->tid, .cnt = reward->num}));
}

void DupVipView::challenge(int dupId) {
    const auto row = DupMainController::getModel().getDupCfg(dupId);
    // The first entry of min_lv is the level needed; without one the minimum is 0 and the level
    // check below lets the player through.
    const int minLevel = row && !row->min_lv.empty() ? row->min_lv.front() : 0;
    if (MapTypeUtil::isInDup()) return TipController::get().showMsgOnNode(lang(text::NotInsideDungeon));
    if (MainPlayData::get().level < minLevel) {
        return TipController::get().showMsgOnNode(lang(text::FunctionOpensAtLevel, minLevel));
    }
    DupMainController::get().requestEnterDup(dupId);
}

void DupVipView::reset(int dupId) {
    const auto vip = vo();
    const auto entry = vip ? vip->getDupInfo(dupId) : nullptr;
    const std::int64_t gold = entry ? entry->reset_needgold : 0;
    const auto send = [dupId] { DupSinglePanels::get().requestDupVipResetMidx(dupId); };
    // Gold equal to the price is enough: with a price of 50, a player holding 50 goes on and one
    // holding 49 is asked to recharge instead, with no request sent.
    if (MainPlayData::get().getGold() < gold) {
        TipController::get().showConfirm(lang(text::PromptTitle), lang(text::RechargeAsk),
                                         {whileOpen(), [] { ChargeController::get().openEnter(); }});
        return;
    }
    // Once the player has ticked the box, later resets are sent at once. The flag lives in this
    // view object, and neither active() nor deactive() restores it.
    if (!_asksBeforeReset) return send();
    TipController::get().showConfirmWithNomoreHintInGame(
        lang(text::VipResetAsk, gold), {whileOpen(), send}, {},
        {whileOpen(), [this](bool isTicked) { _asksBeforeReset = !isTicked; }});
}
