/*
 * Runs the window in which a field boss is picked by difficulty and entered. active() fills the
 * carousel and selects the default; select() moves the circle and, for a new choice, draws the
 * details through showDetail() and showOpenState(). The latter turns level, boss status and entry
 * time into texts, two countdowns and the button's glow, and boss events for the current position
 * come back to it. onGo() tests the conditions again on the records before it requests entry,
 * offers tickets or asks about a paid extra place.
 */
#include "zelgame/extraterritorialWar/view/ExtraterritorialBossEntranceView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/region_boss.h"
#include "texts/common.h"
#include "texts/extraterritorialWar.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarEvents.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/extraterritorialWar/view/FieldBossPurchase.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/tip/TipController.h"

namespace {

using DifficultyCell = layout::ExtraterritorialBossEntranceView::DifficultyCell;

// Looked up at each call, so a callback that runs later reads the records as they are then.
const ExtraterritorialBossVo& entranceBosses() {
    return ExtraterritorialWarController::getModel().getBossVo();
}

std::string centred(const std::string& text) {
    return UIUtil::getCenterText(text);
}

void tell(int textId) {
    TipController::get().showMsgOnNode(lang(textId));
}

/// The places shown: the ordinary ones taken of all of them, and the extra ones taken of theirs.
std::pair<std::string, std::string> placeTexts(int entered) {
    // This is the number of entries after which the extra places begin; onGo() compares with the
    // same number.
    const int ordinary = ExtraterritorialBossVo::getParticipantsExtraLimitCount();
    const int extra = ExtraterritorialBossVo::getParticipantsExtraMaxCount();
    // With 10 ordinary and 5 extra places, 7 entered gives (7/10) and (0/5), and 12 entered gives
    // (10/10) and (2/5).
    return {fmt::format("({}/{})", std::min(entered, ordinary), ordinary),
            fmt::format("({}/{})", entered > ordinary ? entered - ordinary : 0, extra)};
}

}  // namespace

void ExtraterritorialBossEntranceView::onCreate() {
    setTitle("域外首领");
    _ui.imgBg->setPictureName("png/img_extraterritorial01.png");
    // Built from the layout's widgets, and needed before active(), select() or markCircle() runs.
    _carousel.emplace(_ui.lvDifficulty, _ui.btnLeft, _ui.btnRight);
}

void ExtraterritorialBossEntranceView::bindAllEvents() {
    // The neighbour is passed unchecked; select() refuses 0 and anything past the last difficulty.
    bindEvent(_ui.btnLeft, [this] { select(_current - 1); });
    bindEvent(_ui.btnRight, [this] { select(_current + 1); });
    bindEvent(_ui.btnGo, &ExtraterritorialBossEntranceView::onGo);
    bindEvent(_ui.btnAdd, [this] {
        if (const auto row = entranceBosses().getBossData(_current))
            FieldBossPurchase::buy(whileOpen(), row->dup_id, text::NoPurchasesLeft);
    });
    bindEvent(_ui.btnTip,
              [this] { TipController::get().showHelp(lang(text::BossOpenTip), _ui.btnTip->getScreenCenter()); });
    bindEvent(_ui.btnRule,
              [this] { TipController::get().showHelp(lang(text::RegionRuleHelp), _ui.btnRule->getScreenCenter()); });
    bindEvent(_ui.lvDifficulty, zel::Scrolling, [this] {
        _carousel->noteScrolling();
        // No cell counts as chosen during a drag, so the circle goes out. select() lights it
        // again, even when the snap comes back to the same difficulty.
        if (_carousel->isDragged()) markCircle(_current, false);
    });
    const auto snap = [this] {
        if (const auto index = _carousel->takeSnap()) select(*index);
    };
    bindEvent(_ui.lvDifficulty, zel::TouchEnded, snap);
    bindEvent(_ui.lvDifficulty, zel::TouchLeaved, snap);
}

void ExtraterritorialBossEntranceView::addAllGlobalEventHandler() {
    const auto redrawCurrent = [this](std::optional<int> position) {
        // An event without a position, or for another difficulty, changes nothing on screen;
        // select() reads the records when that difficulty is chosen.
        if (position && *position == _current) showOpenState(_current);
    };
    addGlobalEventHandler<Event::UpdateExtraterritorialBossData>(
        [redrawCurrent](const Event::UpdateExtraterritorialBossData& event) { redrawCurrent(event.position); });
    addGlobalEventHandler<Event::UpdateExtraterritorialBossLimitTime>(
        [redrawCurrent](const Event::UpdateExtraterritorialBossLimitTime& event) { redrawCurrent(event.position); });
    addGlobalEventHandler(&ExtraterritorialBossEntranceView::onBagRefresh);
    addGlobalEventHandler<Event::MapChange>(&ExtraterritorialBossEntranceView::close);
}

void ExtraterritorialBossEntranceView::active() {
    // Zero stands for no choice yet, so the first select() cannot match it and draws the details
    // even when the window opens on the same difficulty as before.
    _current = 0;
    _defaultToMark = entranceBosses().getDefaultBossDifficultyIndex();
    _ui.lblDesc->setText(lang(text::BossDifficultyDesc));
    // Positions count from 1 and end at the first one without a row, so a gap would hide the rows
    // after it.
    int count = 0;
    while (entranceBosses().getBossData(count + 1)) ++count;
    // Copied before reset(), because fillCell() sets the field to -1 once it has marked the
    // default.
    const int wanted = _defaultToMark;
    const bool changed = _carousel->reset(count, [this](int index, Ptr<zel::Widget> cell) { fillCell(index, cell); });
    // An unchanged number of cells can be centred at once; after a change the selection waits for
    // FIRST_SELECT_DELAY.
    if (!changed) return select(wanted);
    _pendingSelect = game().timer().delayCallback(FIRST_SELECT_DELAY, {whileOpen(), [this, wanted](double) {
                                                                           // The id is cleared as the callback begins, so
                                                                           // deactive() does not try to stop a call that has
                                                                           // already run.
                                                                           _pendingSelect = 0;
                                                                           select(wanted);
                                                                       }});
}

// Stops what could still write to the window, both countdowns and a delayed first selection, and
// takes off the glow and the circle before the base class closes it.
void ExtraterritorialBossEntranceView::deactive() {
    _refreshCountdown.stop();
    _limitCountdown.stop();
    setGlow(false);
    if (_pendingSelect != 0) game().timer().stopDelayCallback(std::exchange(_pendingSelect, 0));
    markCircle(_current, false);
    UnFullScreenViewMaster::deactive();
}

void ExtraterritorialBossEntranceView::fillCell(int index, Ptr<zel::Widget> widget) {
    const DifficultyCell cell{widget};
    const auto row = entranceBosses().getBossData(index);
    cell.imgIcon->setPictureName(fmt::format("img_dupdegree{}.png", index));
    // A position without a row shows level 0.
    cell.lblLevel->setText(lang(text::LevelN, row ? row->level : 0));
    const bool marked = index == _defaultToMark;
    // No cell has the index -1, so the default is marked once for each opening, and later marks
    // come from select().
    if (marked) _defaultToMark = -1;
    cell.stCircle->setState(marked ? Marked : Unmarked);
    bindEvent(widget, [this, index] { select(index); });
}

void ExtraterritorialBossEntranceView::markCircle(int index, bool marked) {
    // cellOf() gives nothing for 0 or beyond the ends, so callers may pass _current before a first
    // choice.
    if (const auto cell = _carousel->cellOf(index)) DifficultyCell{cell}.stCircle->setState(marked ? Marked : Unmarked);
}

void ExtraterritorialBossEntranceView::select(int index) {
    // Stops the arrows at the ends and a snap that lands beyond them: with 5 difficulties, 0 and 6
    // are refused.
    if (index <= 0 || index > _carousel->getCount()) return;
    _carousel->centreOn(index);
    // The old circle goes out before the new one is lit; in the other order, selecting the same
    // difficulty again would leave it dark.
    markCircle(_current, false);
    markCircle(index, true);
    // The same difficulty is centred and marked again, but its details are not redrawn.
    if (index == _current) return;
    showDetail(index);
    _current = index;
}

void ExtraterritorialBossEntranceView::showDetail(int index) {
    const auto row = entranceBosses().getBossData(index);
    if (!row) return;
    // Difficulties count from 1 and the picture's states from 0, so difficulty 3 shows state 2.
    _ui.stDifficulty->setState(row->difficulty - 1);
    showOpenState(index);
    AwardCells::show(_ui.awards, row->awards, {.size = 64, .most = 5});
}

// The cases are tested in order: level too low, boss not open, entry time running, entry time
// over. A low level therefore wins over a closed boss and shows no countdown.
void ExtraterritorialBossEntranceView::showOpenState(int index) {
    const auto row = entranceBosses().getBossData(index);
    if (!row) return;
    const int level = MainPlayData::get().getLevel();
    const bool levelEnough = level >= row->level;
    const bool open = entranceBosses().getBossStatus(row->dup_id);
    const bool shown = levelEnough && open;
    _ui.conOpen->setVisible(shown);
    _ui.rlblLimit->setVisible(shown);
    _ui.rlblNotOpen->setVisible(!shown);
    _ui.btnGo->setGrayEnabled(!shown);
    _ui.btnGo->setText(lang(text::GoChallenge));
    // onGo() takes its row from this number, so the button acts on the difficulty whose state was
    // drawn.
    _ui.btnGo->setIntParam("index", index);
    _ui.btnAdd->setIntParam("index", index);
    // Both are reset before the cases, so the glow or the countdown of the boss shown before
    // cannot carry on; the case with entry time left sets them anew.
    setGlow(false);
    _limitCountdown.stop();
    if (!levelEnough) {
        _ui.rlblNotOpen->setText(centred(lang(text::BossNeedsLevel, row->level, level)));
        _ui.btnGo->setText(lang(text::NotOpened));
        // Both cases write to the same label, so a refresh countdown left running would overwrite
        // the level text.
        return _refreshCountdown.stop();
    }
    if (!open) return startRefreshCountdown();
    if (entranceBosses().getIsAtTheBossLimitTime(row->dup_id)) {
        startLimitCountdown(row->dup_id);
        // The glow invites to enter, so a boss already entered gets the countdown without it.
        if (!entranceBosses().getIsBossEntered(row->dup_id)) setGlow(true);
    } else {
        _ui.rlblLimit->setText(centred(lang(text::BossEntryClosed)));
    }
    _refreshCountdown.stop();
    showTicketsAndPlaces(*row);
}

void ExtraterritorialBossEntranceView::startRefreshCountdown() {
    // The end time does not depend on the difficulty, so a running countdown is kept when one
    // closed boss follows another.
    if (_refreshCountdown.isRunning()) return;
    _refreshCountdown.startUntil(
        entranceBosses().getNextBossRefreshTime(),
        [this](std::int64_t left) {
            _ui.rlblNotOpen->setText(centred(lang(text::BossOpensIn, Time::getHMSByTime(static_cast<double>(left)))));
        },
        {}, {.lowersFirst = true});
}

// When the time runs out, the label and the glow change here without waiting for an event. The
// button is not greyed, but onGo() tests the entry time itself.
void ExtraterritorialBossEntranceView::startLimitCountdown(int dupId) {
    _limitCountdown.startUntil(
        entranceBosses().getBossLimitTime(dupId),
        [this](std::int64_t left) {
            _ui.rlblLimit->setText(centred(lang(text::BossEntryLeft, Time::getMSByTime(static_cast<double>(left)))));
        },
        [this] {
            _ui.rlblLimit->setText(centred(lang(text::BossEntryClosed)));
            setGlow(false);
        },
        {.lowersFirst = true});
}

void ExtraterritorialBossEntranceView::showTicketsAndPlaces(const RegionBossRow& row) {
    // With 2 tickets needed and 1 held, the line gets x2 and a red 1.
    const std::int64_t held = ExtraterritorialBossVo::getBossTicketInBag(row.boss_key);
    const std::string heldText =
        held < row.key_num ? fmt::format("<font color = '#fc1b1b'>{}</font>", held) : std::to_string(held);
    _ui.conOpen.rlblTicket->setText(lang(text::CostHeld, fmt::format("x{}", row.key_num), heldText));
    const auto record = entranceBosses().getParticipantsData(row.dup_id);
    // Without a record nobody counts as entered.
    const auto [ordinary, extra] = placeTexts(record ? record->enter_num : 0);
    _ui.conOpen.lblOrdinary->setText(ordinary);
    _ui.conOpen.lblExtra->setText(extra);
}

void ExtraterritorialBossEntranceView::setGlow(bool on) {
    // The flag mirrors the effect on the button, so it is not added twice and is removed only
    // where it was added.
    if (on == _hasGlow) return;
    _hasGlow = on;
    if (!on) return UIUtil::removeEffect(_ui.btnGo, GO_GLOW);
    UIUtil::addEffectRo(_ui.btnGo, GO_GLOW, {.offset = engine::Vec2{5, 0}, .scale = 0.8F});
}

void ExtraterritorialBossEntranceView::onGo() {
    const auto row = entranceBosses().getBossData(static_cast<int>(_ui.btnGo->getIntParam("index")));
    if (!row) return;
    const ExtraterritorialBossVo& bosses = entranceBosses();
    const auto record = bosses.getParticipantsData(row->dup_id);
    const int entered = record ? record->enter_num : 0;
    // Without a record both numbers are 0, so a press that gets as far as the places is told that
    // they are full.
    const int places = record ? record->max_num : 0;
    if (MainPlayData::get().getLevel() < row->level) return tell(text::BossLevelTooLow);
    if (!bosses.getBossStatus(row->dup_id)) return tell(text::BossNotOpen);
    if (!bosses.getIsAtTheBossLimitTime(row->dup_id)) return tell(text::BossEntryOver);
    if (bosses.getIsBossEntered(row->dup_id)) return tell(text::BossAlreadyEntered);
    // With 10 ordinary places and max_num 15, 12 entered leads to the question about an extra
    // place, 15 to the "full" message, and 7 on to the ticket test.
    if (ExtraterritorialBossVo::getParticipantsExtraLimitCount() <= entered && places > entered)
        return askExtraPlace(*row);
    if (places <= entered) return tell(text::BossPlacesFull);
    const int position = _current;
    // Too few tickets turn this press into a purchase, and no entry is requested here.
    if (!bosses.getIsBossTicketEnough(position))
        return FieldBossPurchase::buy(whileOpen(), row->dup_id, text::BossTicketsShortNoPurchase);
    DupMainController::get().requestEnterDup(row->dup_id);
}

void ExtraterritorialBossEntranceView::askExtraPlace(const RegionBossRow& row) {
    const ExtraterritorialBossVo& bosses = entranceBosses();
    // A dungeon without a position falls back to position 1 for the price and the ticket test.
    const auto position = bosses.positionOf(row.dup_id).value_or(1);
    const std::int64_t gold = bosses.getEnterDupGoldCost(position);
    const auto record = bosses.getParticipantsData(row.dup_id);
    // With a maximum of 15 and 12 entered, 3 places are left.
    const int left = ExtraterritorialBossVo::getParticipantsMaxCount() - (record ? record->enter_num : 0);
    // Missing tickets do not stop the player here; they just change the question.
    const int textId = bosses.getIsBossTicketEnough(position) ? text::ExtraPlaceAsk : text::ExtraPlaceTicketShortAsk;
    // The callback keeps the id and the position, not the row, which is held by reference. The
    // price, the player's gold and the places are read again on confirming, since they can change
    // while the question stands.
    TipController::get().showConfirm(lang(text::PromptTitle), lang(textId, gold, left),
                                     {whileOpen(), [dupId = row.dup_id, position] {
                                          const ExtraterritorialBossVo& now = entranceBosses();
                                          if (MainPlayData::get().getGold() < now.getEnterDupGoldCost(position))
                                              return UIUtil::openGoldNotEnoughTipsView();
                                          if (now.getIsBossParticipantsFull(dupId)) return tell(text::BossPlacesFull);
                                          DupMainController::get().requestEnterDup(dupId, 0, 1);
                                      }});
}

void ExtraterritorialBossEntranceView::onBagRefresh(const Event::BagRefresh& change) {
    const auto row = entranceBosses().getBossData(_current);
    // Tickets are shown just for an open boss; for a closed one showOpenState() draws them once it
    // opens.
    if (row && BagModel::isItemCountChangedInBag(change, row->boss_key) && entranceBosses().getBossStatus(row->dup_id))
        showTicketsAndPlaces(*row);
}
