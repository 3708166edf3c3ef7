/*
 * Fills a paged list of bosses cell by cell and keeps the cells in view current. active() counts
 * the bosses and resets the list; the list's add and remove events then drive onCellAdd() and
 * onCellRemove(), which keep _cells and _countdowns under the same position, counted from 1. Boss
 * data and bag events redraw just the status or the ticket line of cells held in _cells. The go
 * button hands the walk to the controller and closes the view.
 */
#include "zelgame/extraterritorialWar/view/ExtraterritorialBossMainView.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/region_boss.h"
#include "texts/common.h"
#include "texts/extraterritorialWar.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarEvents.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/extraterritorialWar/model/constData/ExtraterritorialWarDefine.h"
#include "zelgame/extraterritorialWar/view/FieldBossPurchase.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/tip/TipController.h"

namespace {

const ExtraterritorialBossVo& listedBosses() {
    return ExtraterritorialWarController::getModel().getBossVo();
}

/// The tickets needed and those held, the held ones in red when short.
std::string ticketLine(const RegionBossRow& row, bool prefixed) {
    // Only a count below the need is coloured: with key_num 2 and 1 held the 1 comes out red, with
    // 2 held it is plain text.
    const std::int64_t held = ExtraterritorialBossVo::getBossTicketInBag(row.boss_key);
    const std::string heldText =
        held < row.key_num ? fmt::format("<font color = '#fc1b1b'>{}</font>", held) : std::to_string(held);
    const std::string needed = prefixed ? fmt::format("x{}", row.key_num) : std::to_string(row.key_num);
    return lang(text::CostHeld, needed, heldText);
}

}  // namespace

void ExtraterritorialBossMainView::onCreate() {
    setTitle("域外首领");
    _ui.imgBg->setPictureName("png/img_extraterritorial01.png");
}

void ExtraterritorialBossMainView::bindAllEvents() {
    bindEvent(_ui.btnRule,
              [this] { TipController::get().showHelp(lang(text::RegionRuleHelp), _ui.btnRule->getScreenCenter()); });
    bindEvent(_ui.btnRemind, [this] {
        Preferences& preferences = game().preferences();
        // Flips the stored value itself; drawRemind() then reads it back, so the tick shows what
        // was saved.
        preferences.setBool(ExtraterritorialWarDefine::BOSS_REFRESH_KEY,
                            !preferences.getBool(ExtraterritorialWarDefine::BOSS_REFRESH_KEY));
        drawRemind();
    });
    bindEvent(_ui.btnGo, &ExtraterritorialBossMainView::onGo);
    bindEvent(_ui.pgvBoss, zel::ItemAdd, &ExtraterritorialBossMainView::onCellAdd);
    bindEvent(_ui.pgvBoss, zel::ItemRemove, &ExtraterritorialBossMainView::onCellRemove);
}

void ExtraterritorialBossMainView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateExtraterritorialBossMainView>(&ExtraterritorialBossMainView::fillList);
    addGlobalEventHandler(&ExtraterritorialBossMainView::onBossData);
    addGlobalEventHandler<Event::UpdateBossRefreshRemind>(&ExtraterritorialBossMainView::drawRemind);
    addGlobalEventHandler(&ExtraterritorialBossMainView::onBagRefresh);
    // Only asks for the data again; nothing in the view is redrawn at this point.
    addGlobalEventHandler<Event::Reconnect>(
        [] { ExtraterritorialWarController::get().requestExtraterritorialWarData(); });
}

void ExtraterritorialBossMainView::active(bool returnsToMain) {
    _return.set(returnsToMain);
    fillList();
    drawRemind();
}

void ExtraterritorialBossMainView::deactive() {
    // The countdowns' callbacks write to cell labels, so they are dropped before the view goes
    // inactive. drawStatus() creates them anew when a cell needs one.
    _countdowns.clear();
    UnFullScreenViewMaster::deactive();
}

void ExtraterritorialBossMainView::fillList() {
    // Counts by probing positions from 1 until one has no data, so the positions must run without
    // a gap: data at 1, 2 and 4 would give a list of 2.
    int count = 0;
    while (listedBosses().getBossData(count + 1)) ++count;
    _ui.pgvBoss->reset(count);
}

void ExtraterritorialBossMainView::onCellAdd(const zel::ItemEvent& event) {
    // The list counts its items from 0, the boss data, the pictures and both maps from 1.
    const int position = event.index + 1;
    const auto row = listedBosses().getBossData(position);
    if (!row) return;
    // The cell must be stored before drawStatus() and drawTicket() run, as both fetch it with
    // at(), which throws for an unknown position. A position that comes into view again gets its
    // new widget here.
    const Cell& cell = _cells.insert_or_assign(position, Cell{event.item}).first->second;
    // The three pictures are chosen by position, not by a field of the row, so the order of the
    // boss data has to match the numbering of the files.
    cell.imgName->setPictureName(fmt::format("img_typetempbossname{}.png", position));
    cell.imgLevel->setPictureName(fmt::format("img_typetempbosslevel{}.png", position));
    cell.imgModel->setPictureName(fmt::format("img_extr_bossmodel{}.png", position));
    cell.lblLevel->setText(lang(text::BossRowLevel, row->level));
    AwardCells::show(cell.awards, row->awards, {.size = 56, .most = 4});
    bindEvent(cell.btnTip,
              [this] { TipController::get().showHelp(lang(text::BossOpenTip), _ui.conTipAnchor->getScreenCenter()); });
    // Keeps the dungeon id by value, so that the handler doesn't depend on the local row when it
    // is pressed later.
    bindEvent(cell.btnAdd,
              [this, dupId = row->dup_id] { FieldBossPurchase::buy(whileOpen(), dupId, text::NoPurchasesLeft); });
    drawStatus(position);
    // The picture's states count from 0: position 1 shows state 0.
    cell.stTicket->setState(position - 1);
    drawTicket(position);
}

void ExtraterritorialBossMainView::onCellRemove(const zel::ItemEvent& event) {
    _cells.erase(event.index + 1);
    // The countdown goes with its cell, because its callback writes to that cell's label.
    _countdowns.erase(event.index + 1);
}

// Needs a position that is in _cells and has boss data; neither is tested here. onCellAdd()
// ensures both, and onBossData() calls it only for a stored cell, which onCellAdd() stored after
// finding its row.
void ExtraterritorialBossMainView::drawStatus(int position) {
    const Cell& cell = _cells.at(position);
    const RegionBossRow& row = *listedBosses().getBossData(position);
    const bool open = listedBosses().getBossStatus(row.dup_id);
    cell.btnTip->setVisible(open);
    cell.imgState->setPictureName(ExtraterritorialWarDefine::BOSS_STATE_IMG_URL.at(open ? 1 : 0));
    auto& countdown = _countdowns[position];
    // Made once per position and then reused, so a redraw restarts the same countdown instead of
    // adding a second one on the same label.
    if (!countdown) countdown = std::make_unique<CountedCountdown>(*this);
    if (open) {
        // A countdown left running from the closed state would write over the participants' text
        // set below.
        countdown->stop();
        // Without a record for the dungeon the line shows 0 of 0.
        const auto record = listedBosses().getParticipantsData(row.dup_id);
        cell.rlblState->setText(
            lang(text::BossParticipants, record ? record->enter_num : 0, record ? record->max_num : 0));
        return;
    }
    countdown->startUntil(
        listedBosses().getNextBossRefreshTime(),
        [label = cell.rlblState](std::int64_t left) {
            label->setText(lang(text::BossRefreshCountDown, Time::getHMSByTime(static_cast<double>(left))));
        },
        {}, {.lowersFirst = true});
}

void ExtraterritorialBossMainView::drawTicket(int position) {
    _cells.at(position).rlblTicket->setText(ticketLine(*listedBosses().getBossData(position), false));
}

void ExtraterritorialBossMainView::onBossData(const Event::UpdateExtraterritorialBossData& event) {
    // An event without a position, or for a boss out of view, changes nothing; such a boss gets
    // its current state when its cell is added again.
    if (event.position && _cells.contains(*event.position)) drawStatus(*event.position);
}

void ExtraterritorialBossMainView::onBagRefresh(const Event::BagRefresh& change) {
    // Several bosses may share one ticket, so the loop goes on after a match. Bosses out of view
    // need no redraw, as onCellAdd() reads the bag afresh.
    for (const auto& [position, cell] : _cells) {
        if (BagModel::isItemCountChangedInBag(change, listedBosses().getBossData(position)->boss_key))
            drawTicket(position);
    }
}

void ExtraterritorialBossMainView::drawRemind() {
    _ui.btnRemind.imgTick->setVisible(game().preferences().getBool(ExtraterritorialWarDefine::BOSS_REFRESH_KEY));
}

void ExtraterritorialBossMainView::onGo() {
    ExtraterritorialWarController& controller = ExtraterritorialWarController::get();
    // The callback is paired with the controller and captures nothing of this view, because the
    // view closes right below and the walk may start later.
    controller.enterWarAndChallenge(
        {controller, [] { ExtraterritorialWarController::get().mainPlayerMoveToBossNpc(); }});
    close();
}
