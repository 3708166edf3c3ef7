/*
 * Draws the limit dungeon's ladder as a pager of backgrounds with one fixed overlay of boss slots,
 * paths and a chest on top, which is redrawn for whichever page has settled. active() takes the
 * passed and the next stage from the model as _passIndex and _nextIndex, and nearly every look on
 * the ladder comes from comparing a stage's index with these two. When a scroll starts the overlay
 * fades out; settleOnPage() redraws it and fades it in again. A click on a slot or the chest sets
 * _selectedDupId, which onFight() then enters.
 */
#include "zelgame/dup/view/dupView/DupLimitView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/sdk/Sdk.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/award.h"
#include "schema/dup_config.h"
#include "schema/dup_limit_config.h"
#include "schema/monster.h"
#include "texts/common.h"
#include "texts/dupView.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupLimitTables.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupLimitVo.h"
#include "zelgame/dup/topics/DupStagePanels.h"
#include "zelgame/dup/view/dupView/LimitLadder.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/LoopActivityEvents.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/openServerRank/OpenServerRankController.h"
#include "zelgame/openServerRank/OpenServerRankEvents.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/welfare/WelfareController.h"

namespace {

namespace act = engine::action;

constexpr int LADDER_SLOTS = LimitLadder::SLOTS;
// The last stop on a page, and the one place where either a boss or a chest can stand.
constexpr int LADDER_FINAL_SLOT = 4;
// States of a slot's scInfo. showSlotState() gives InfoLocked to an unpassed stage even when it is
// the next one; selectSlot() replaces it with InfoFirstPass once the slot is chosen.
enum LadderSlotInfo : int { InfoFirstPass = 0, InfoSweep = 1, InfoLocked = 2, InfoPassed = 3 };
enum LadderBubble : int { BubbleFirstPass = 0, BubbleSweep = 1 };
enum LadderPathLook : int { PathGrey = 0, PathLit = 1 };
constexpr int LADDER_MARK_EFFECT = 70122;
constexpr float LADDER_MARK_EFFECT_SHIFT = 10;
constexpr double CHEST_LIGHT_FADE = 0.5, CHEST_LIGHT_PAUSE = 0.4;
constexpr double LADDER_PAGE_SCROLL = 0.5, LADDER_OVERLAY_FADE = 0.1, LADDER_SELECT_DELAY = 0.5;
/// Tags of the overlay's fades, so that one can cut the other short.
enum LadderFade : int { FadeOutTag = 1, FadeInTag = 2 };
/// The ladder closes to the player an hour before the activity ends.
constexpr std::int64_t LIMIT_CLOSING_MARGIN = 3600;
/// Figures of stages other than the next stand in the dark.
constexpr float LADDER_DARK = 80.0F / 255;
constexpr float LIMIT_PREVIEW_SIZE = 52;
/// Where the table's offsets of a boss are counted from in its slot, and how much larger than the table's scale.
constexpr engine::Vec2 LADDER_BOSS_BASE{10, 100};
constexpr float LADDER_BOSS_SCALE = 1;
constexpr std::string_view LIMIT_REPEAT_TEXT = "重复挑战";
constexpr std::string_view LIMIT_START_TEXT = "开始闯关";

void floatLimitText(const std::string& text) {
    TipController::get().showMsgOnNode(text);
}

}  // namespace

int DupLimitView::shownPage() const {
    auto& pager = *_ui.panel.ladder.pvLadder;
    const float width = pager.getItemSize().width;
    // Rounds to the nearest page, counted from 1: an offset of 1.6 widths gives 2.1, cut to 2, so
    // page 3. A pager without a width yet counts as standing on page 1.
    return width > 0 ? static_cast<int>(pager.getScrollOffset() / width + 0.5F) + 1 : 1;
}

bool DupLimitView::isClearing() {
    return LoopActivityController::get().checkIsClearing(LoopActivityDefine::TypeLimitDup);
}

void DupLimitView::onCreate() {
    auto& ladder = _ui.panel.ladder;
    // Pages are counted from 1, so the page of the last stage is also the number of pages.
    ladder.pvLadder->setItemCount(_ladder.pageOf(_ladder.stageCount()));
    auto& chest = ladder.wtOverlay.wtChest;
    chest.imgLight->runAction(act::repeatForever(
        act::sequence({act::fadeOut(CHEST_LIGHT_FADE), act::delay(CHEST_LIGHT_PAUSE), act::fadeIn(CHEST_LIGHT_FADE)})));
    const EffectOptions mark{.offset = engine::Vec2{LADDER_MARK_EFFECT_SHIFT, 0}};
    for (const Slot& slot : ladder.wtOverlay.slot) WidgetEffects::addEffect(slot.imgChoose, LADDER_MARK_EFFECT, mark);
    WidgetEffects::addEffect(chest.imgChoose, LADDER_MARK_EFFECT, mark);
    if (Sdk::get().isIphoneX()) {
        const auto screen = zel::WidgetManager::get().getScreenSize();
        const auto design = zel::WidgetManager::DESIGN_SIZE;
        // The ratio of the screen's aspect to the design's: 2.1 against 1.5 gives a scale of 1.4.
        // Only the pager with the backgrounds is scaled, not the overlay.
        const float scale = (screen.width / screen.height) * (design.height / design.width);
        ladder.pvLadder->setScale(scale);
    }
}

void DupLimitView::bindAllEvents() {
    auto& panel = _ui.panel;
    bindEvent(panel.btn_close_master, [this] { close(); });
    bindEvent(panel.btnHelp, [this] {
        TipController::get().showHelp(lang(text::LimitDungeonHelp), _ui.panel.btnHelp->getScreenCenter());
    });
    bindEvent(panel.wtButtons.btnFight, &DupLimitView::onFight);
    // The button is disabled both while the activity is clearing and for a stage whose turn has
    // not come, so the reason is worked out at the click.
    bindEvent(panel.wtButtons.btnFight, zel::DisabledClicked,
              [] { floatLimitText(lang(isClearing() ? text::LimitClearingNoFight : text::LimitPassEarlierFirst)); });
    bindEvent(panel.wtButtons.btn3, &DupLimitView::onSweep);
    bindEvent(panel.wtButtons.btn3, zel::DisabledClicked, [] { floatLimitText(lang(text::LimitClearingNoSweep)); });
    bindEvent(panel.btnRank, [] { OpenServerRankController::get().openRankDetailsView(); });
    bindEvent(panel.btnJump, &DupLimitView::onJump);
    bindEvent(panel.btnShop, [] { WelfareController::get().openGirlLoop(1); });
    auto& ladder = panel.ladder;
    bindEvent(ladder.btnLeft, [this] { turnPage(-1); });
    bindEvent(ladder.btnRight, [this] { turnPage(1); });
    bindEvent(ladder.pvLadder, zel::ItemAdd, &DupLimitView::onPageAdd);
    bindEvent(ladder.pvLadder, zel::Scrolling, &DupLimitView::onScrolling);
    bindEvent(ladder.pvLadder, zel::AutoScrollEnded, &DupLimitView::onScrollEnded);
    for (int number = 1; number <= LADDER_SLOTS; ++number) {
        // Each handler keeps its own copy of the slot number. The stage behind it depends on the
        // page, so onClickBoss() looks it up at the click.
        bindEvent(nth(ladder.wtOverlay.slot, number), [this, number] { onClickBoss(number); });
    }
    bindEvent(ladder.wtOverlay.wtChest, &DupLimitView::onClickChest);
}

void DupLimitView::addAllGlobalEventHandler() {
    // An update redraws the labels and the sweep button only. The ladder's looks rest on
    // _passIndex and _nextIndex, which are set in active().
    addGlobalEventHandler<Event::UpdateLimitView>(&DupLimitView::refreshPanel);
    addGlobalEventHandler<Event::RefreshRankDetailsView>([] { DupStagePanels::get().requestDupLimitPanel(); });
    addGlobalEventHandler<Event::LoopActivityStateUpdate>(&DupLimitView::onLoopActivityState);
}

void DupLimitView::onPageAdd(const zel::ItemEvent& event) {
    const layout::Limiteddup::Panel::Ladder::LadderPage page{event.item};
    // The event counts pages from 0, the ladder from 1.
    page.imgBg->setPictureName(LimitLadder::backgroundOf(event.index + 1));
}

void DupLimitView::active() {
    const auto limit = _ladder.vo();
    if (!limit) return;
    std::vector<RewardRecord> preview;
    if (const auto first = _ladder.stageOf(limit->getDupId(1))) {
        // The preview belongs to the current cycle's entry in the first stage's row. With no such
        // entry, or no award behind it, the preview is shown empty.
        const auto entry = std::ranges::find(first->displayaward, limit->_cycle, &DupLimitDisplay::cycle);
        const auto award =
            entry != first->displayaward.end() ? ConfigManager::getAwardInfo(entry->displayaward) : nullptr;
        if (award) preview = award->index;
    }
    AwardCells::show(_ui.panel.awardPreview, preview, {.size = LIMIT_PREVIEW_SIZE});
    _selectedDupId = limit->_nextDupId != 0 ? limit->_nextDupId : limit->_passDupId;
    // 0 means that nothing is passed: stage indexes start at 1, so no stage then compares as
    // passed.
    _passIndex = limit->_passDupId != 0 ? _ladder.indexOf(limit->_passDupId) : 0;
    // With no next stage the index goes one past the end. On a ladder of 20 stages it becomes 21,
    // so every path is lit and no stage is drawn as the next.
    _nextIndex = limit->_nextDupId != 0 ? _ladder.indexOf(limit->_nextDupId) : _ladder.stageCount() + 1;
    // Needs _passIndex from above, for the floor label and the sweep button's text.
    refreshPanel();
    onJump();
    limit->setHasTouchTab();
    // Fired after setHasTouchTab(), so that listeners see the page as already visited. This view
    // is one of them and runs refreshPanel() again.
    fireGlobalEvent(Event::UpdateLimitView{});
}

void DupLimitView::deactive() {
    for (int number = 1; number < LADDER_SLOTS; ++number)
        _figures.remove(nth(_ui.panel.ladder.wtOverlay.slot, number).bossNode);
    _clock.stop();
    // With no drawn page, the next onJump() treats itself as an opening, and refreshView() draws
    // even if the ladder reopens on the same page.
    _drawnPage.reset();
}

void DupLimitView::refreshPanel() {
    const auto limit = _ladder.vo();
    if (!limit) return;
    auto& buttons = _ui.panel.wtButtons;
    const bool canSweep = limit->_totalSweepTimes > 0 && limit->_sweepTimes > 0;
    buttons.btn3->setVisible(canSweep);
    if (canSweep) {
        const bool clearing = isClearing();
        // While the activity is clearing the button stays in sight but disabled, so that a click
        // can still explain why.
        setWidgetEnabled(buttons.btn3, !clearing);
        buttons.btn3.redPot->setVisible(!clearing);
        buttons.btn3->setText(lang(text::LimitSweepTo, _passIndex));
    }
    _ui.panel.labPassed->setText(lang(text::FloorN, _passIndex));
    _ui.panel.labRank->setText(limit->_passDupId == 0 ? lang(text::NotRanked) : std::to_string(limit->_rank));
    showTimeLeft();
}

void DupLimitView::showTimeLeft() {
    // Captures only the view and is copied into both clock callbacks, since this local is gone by
    // the time they run.
    const auto show = [this](std::int64_t left) {
        _ui.panel.labTime->setText(Time::getRemainTime2(static_cast<double>(left)));
    };
    // One that opens past the end shows 0 at once.
    _clock.start(LoopActivityController::get().getEndTime() - LIMIT_CLOSING_MARGIN, show, [show] { show(0); });
}

void DupLimitView::refreshView(int page) {
    // A page already drawn is not drawn again. Code that changes _passIndex or _nextIndex must
    // reset _drawnPage first, or the old looks stay.
    if (_drawnPage == page) return;
    _drawnPage = page;
    auto& overlay = _ui.panel.ladder.wtOverlay;
    for (int number = 1; number <= LADDER_SLOTS; ++number) {
        const int dupId = _ladder.dupIdAt(page, number);
        if (number > 1) {
            const int index = _ladder.indexOf(dupId);
            // Path number - 1 leads from the slot before to this one, so the first slot has none.
            // With _nextIndex 6 the paths up to stage 6 are lit and the one to stage 7 is grey; a
            // slot without a stage has index 0 and a grey path.
            nth(overlay.imgPath, number - 1)->setState(index != 0 && index <= _nextIndex ? PathLit : PathGrey);
        }
        const bool isLast = number == LADDER_FINAL_SLOT;
        const int index = _ladder.indexOf(dupId);
        // The boss slot and the chest share this place, so whichever is drawn, the other must be
        // hidden: the page before may have left it visible.
        if (isLast && _ladder.isChestStage(index)) {
            nth(overlay.slot, LADDER_FINAL_SLOT)->setVisible(false);
            drawChest(dupId);
            continue;
        }
        if (isLast) overlay.wtChest->setVisible(false);
        drawBoss(nth(overlay.slot, number), dupId, isLast);
    }
    showPaging();
}

void DupLimitView::drawBoss(Slot slot, int dupId, bool isFinal) {
    const auto row = _ladder.stageOf(dupId);
    slot->setVisible(row != nullptr);
    // Comes before the early return, so that the figure of the page drawn before does not stay in
    // a slot that has no stage now.
    _figures.remove(slot.bossNode);
    if (!row) return;
    const auto limit = _ladder.vo();
    if (const auto model = LimitLadder::bossModelOf(dupId)) {
        // The table's offsets are added to the base: 5 and -20 place the figure at 15, 80.
        const engine::Vec2 offset(LADDER_BOSS_BASE.x + static_cast<float>(row->offsetx),
                                  LADDER_BOSS_BASE.y + static_cast<float>(row->offsety));
        const float scale = static_cast<float>(row->scale) * LADDER_BOSS_SCALE;
        if (const auto figure = _figures.show(slot.bossNode, *model, offset, scale)) {
            const float shade = row->index == _nextIndex ? 1 : LADDER_DARK;
            // The figure's child nodes take on the shade only when the colour cascades.
            figure->setCascadeColorEnabled(true);
            figure->setColor({shade, shade, shade, 1});
        }
    }
    slot.labTip->setText(lang(text::FloorN, row->index));
    const auto fight = DupLimitTables::fightOf(row, limit->_cycle);
    slot.labFight->setText(fight ? lang(text::FightPowerN, *fight) : std::string());
    // A stage without a listed power gets an empty text, and the colour then doesn't matter. A
    // power equal to the player's own counts as good.
    slot.labFight->setTextColor(fight && *fight <= MainPlayData::get().fight ? "good" : "bad");
    slot.imgChoose->setVisible(false);
    if (!isFinal) return showSlotState(slot, dupId);
    const bool passed = row->index <= _passIndex;
    // The last slot is never drawn as locked: until it is passed it shows its first-pass awards,
    // even from far below.
    slot.scInfo->setState(passed ? InfoPassed : InfoFirstPass);
    if (!passed) {
        _ladder.showAwards(slot.scInfo.firstAwards, *row, LimitLadder::Awards::FirstPass);
    }
}

void DupLimitView::showSlotState(Slot slot, int dupId) {
    slot.scInfo->setState(_ladder.indexOf(dupId) > _passIndex ? InfoLocked : InfoPassed);
}

void DupLimitView::drawChest(int dupId) {
    auto& chest = _ui.panel.ladder.wtOverlay.wtChest;
    const auto row = _ladder.stageOf(dupId);
    chest->setVisible(row != nullptr);
    if (!row) return;
    chest.imgChoose->setVisible(false);
    chest.labTip->setText(lang(text::FloorN, row->index));
    const bool passed = row->index <= _passIndex;
    chest.imgChestClose->setVisible(!passed);
    chest.imgChestOpen->setVisible(passed);
    // The bubble of a passed chest stays closed until the chest is clicked, when onClickChest()
    // opens it with the sweep awards.
    chest.scBubble->setVisible(!passed);
    chest.imgLight->setVisible(!passed && row->index == _nextIndex);
    if (passed) return;
    chest.scBubble->setState(BubbleFirstPass);
    _ladder.showAwards(chest.scBubble.firstAwards, *row, LimitLadder::Awards::FirstPass);
}

void DupLimitView::showPaging() {
    const int page = _drawnPage.value_or(1);
    const int pages = _ladder.pageOf(_ladder.stageCount());
    auto& ladder = _ui.panel.ladder;
    ladder.btnLeft->setVisible(page > 1);
    ladder.btnRight->setVisible(page < pages);
    _ui.panel.btnJump->setVisible(page != _ladder.pageOf(_nextIndex));
}

void DupLimitView::turnPage(int step) {
    // Counts from where the pager stands now and not from _drawnPage, which changes only once a
    // scroll has settled. From page 2 a step of 1 gives target 3, which the pager knows as child
    // 2.
    const int target = shownPage() + step;
    if (target < 1 || target > _ladder.pageOf(_ladder.stageCount())) return;
    _ui.panel.ladder.pvLadder->scrollToChildByIndex(target - 1, LADDER_PAGE_SCROLL);
}

void DupLimitView::onScrolling() {
    // Scrolling is reported again and again during one movement; only the first report may start
    // the fade. settleOnPage() clears the flag.
    if (_isDragging) return;
    _isDragging = true;
    const float offset = _ui.panel.ladder.pvLadder->getScrollOffset();
    const float last =
        static_cast<float>(_ladder.pageOf(_ladder.stageCount()) - 1) * _ui.panel.ladder.pvLadder->getItemSize().width;
    // A pull beyond either end leads to no other page, so the overlay stays. With 3 pages of width
    // 800 the range is 0 to 1600.
    if (offset >= 0 && offset <= last) fadeOverlay(false);
}

void DupLimitView::onScrollEnded() {
    settleOnPage(shownPage());
}

void DupLimitView::settleOnPage(int page) {
    _isDragging = false;
    _ui.panel.ladder.wtOverlay->setVisible(true);
    // Redrawn before the fade-in starts, so that the new page's stages are in place when the
    // overlay comes back.
    refreshView(page);
    fadeOverlay(true);
}

void DupLimitView::fadeOverlay(bool isIn) {
    auto& overlay = *_ui.panel.ladder.wtOverlay;
    const float alpha = overlay.getAlpha();
    // A page that settles before the fade-out has run its course takes the overlay back from wherever it is: the
    // fade-out would otherwise leave the ladder clear, with nothing to bring it back.
    const bool isFadingOut = overlay.hasActionWithTag(FadeOutTag);
    if (isIn && (alpha <= 0 || isFadingOut)) {
        overlay.stopActionByTag(FadeOutTag);
        overlay.runAction(act::fadeIn(LADDER_OVERLAY_FADE), FadeInTag);
    }
    // Starts only from a fully visible overlay with no fade-in running, so the two fades never
    // work against each other.
    if (!isIn && alpha >= 1 && !overlay.hasActionWithTag(FadeInTag)) {
        overlay.runAction(act::fadeOut(LADDER_OVERLAY_FADE), FadeOutTag);
    }
}

void DupLimitView::onJump() {
    const auto limit = _ladder.vo();
    if (!limit) return;
    _selectedDupId = limit->_nextDupId != 0 ? limit->_nextDupId : limit->_passDupId;
    const int index = _ladder.indexOf(_selectedDupId);
    // The page comes from the stage to play next or, with the ladder finished, from the last one
    // passed.
    const int page = _ladder.pageOf(index);
    auto& overlay = *_ui.panel.ladder.wtOverlay;
    if (!_drawnPage) {
        // Opening: the ladder stands at once, whatever an earlier opening left half faded.
        overlay.stopAllActions();
        overlay.setAlpha(1);
    }
    if (shownPage() != page || !_drawnPage) {
        // The pager jumps without scrolling, so no scroll's end brings the overlay back: the jump settles it itself,
        // fading the new page in over the one it left.
        if (_drawnPage) {
            // Both fades must be stopped before the alpha is set, or a running one would go on
            // changing it. An alpha of 0 is also what makes settleOnPage() start the fade-in.
            overlay.stopActionByTag(FadeInTag);
            overlay.stopActionByTag(FadeOutTag);
            overlay.setAlpha(0);
        }
        _ui.panel.ladder.pvLadder->jumpToChildByIndex(page - 1);
        settleOnPage(page);
    }
    // The delay outlasts the overlay's fade, 0.5 against 0.1 seconds, so the stage is marked on a
    // ladder in full view. On a chest stage the boss slot is hidden, so the chest has to be
    // selected instead.
    game().timer().delayCallback(LADDER_SELECT_DELAY, {whileOpen(), [this, index] {
                                                           const int slot = LimitLadder::slotOf(index);
                                                           if (slot == LADDER_FINAL_SLOT && _ladder.isChestStage(index))
                                                               return onClickChest();
                                                           selectSlot(slot);
                                                       }});
}

void DupLimitView::onClickBoss(int slot) {
    const int dupId = _ladder.dupIdAt(_drawnPage.value_or(1), slot);
    const int index = _ladder.indexOf(dupId);
    // Only the last slot refuses the click itself. With stage 6 passed and 7 next, a last slot
    // holding stage 8 gets the message and the former choice stays. A locked stage in another slot
    // can be selected to see its awards, with the fight button disabled.
    if (slot == LADDER_FINAL_SLOT && index > _passIndex && index != _nextIndex) {
        floatLimitText(lang(text::LimitFinalNeedsAll, _ladder.stageCount()));
        setWidgetEnabled(_ui.panel.wtButtons.btnFight, false);
        return;
    }
    selectSlot(slot);
}

void DupLimitView::selectSlot(int slotNumber) {
    const int page = _drawnPage.value_or(1);
    const int dupId = _ladder.dupIdAt(page, slotNumber);
    const auto row = _ladder.stageOf(dupId);
    if (!row) return;
    _selectedDupId = dupId;
    auto& overlay = _ui.panel.ladder.wtOverlay;
    // Puts the other boss slots back to their plain state first, so that only the chosen one shows
    // awards.
    hideBossMarks(page, slotNumber);
    // hideBossMarks() leaves the last slot out, so its mark and the chest's are cleared here.
    nth(overlay.slot, LADDER_FINAL_SLOT).imgChoose->setVisible(false);
    overlay.wtChest.imgChoose->setVisible(false);
    if (_ladder.indexOf(_ladder.dupIdAt(page, LADDER_FINAL_SLOT)) <= _passIndex)
        overlay.wtChest.scBubble->setVisible(false);
    const Slot slot = nth(overlay.slot, slotNumber);
    auto& fight = _ui.panel.wtButtons.btnFight;
    // The branch for passed stages does not touch the red dot, so one left by an earlier choice
    // must go now.
    fight.redPot->setVisible(false);
    if (row->index <= _passIndex) {
        slot.imgChoose->setVisible(true);
        slot.scInfo->setState(InfoSweep);
        _ladder.showAwards(slot.scInfo.sweepAwards, *row, LimitLadder::Awards::Sweep);
        fight->setText(std::string(LIMIT_REPEAT_TEXT));
        setWidgetEnabled(fight, true);
    } else {
        // A stage beyond the next one still shows its first-pass awards, but gets no mark and a
        // disabled button.
        const bool isNext = row->index == _nextIndex;
        showFightButton(dupId, isNext);
        slot.imgChoose->setVisible(isNext);
        slot.scInfo->setState(InfoFirstPass);
        // drawBoss() has already filled the last slot's first-pass awards.
        if (slotNumber != LADDER_FINAL_SLOT) {
            _ladder.showAwards(slot.scInfo.firstAwards, *row, LimitLadder::Awards::FirstPass);
        }
    }
    // Must come last, as both branches above set the button's text and state.
    lockFightWhileClearing();
}

// Works on the slots before the last one. A keptSlot of 0 matches none, so each of them returns to
// its locked or passed look.
void DupLimitView::hideBossMarks(int page, int keptSlot) {
    for (int number = 1; number < LADDER_SLOTS; ++number) {
        const Slot slot = nth(_ui.panel.ladder.wtOverlay.slot, number);
        slot.imgChoose->setVisible(false);
        if (number != keptSlot) showSlotState(slot, _ladder.dupIdAt(page, number));
    }
}

// Only locks and never unlocks: outside clearing the button keeps what the caller has just set.
void DupLimitView::lockFightWhileClearing() {
    if (!isClearing()) return;
    auto& fight = _ui.panel.wtButtons.btnFight;
    fight->setText(std::string(LIMIT_START_TEXT));
    setWidgetEnabled(fight, false);
}

void DupLimitView::showFightButton(int dupId, bool isNextStage) {
    auto& fight = _ui.panel.wtButtons.btnFight;
    fight->setText(std::string(LIMIT_START_TEXT));
    setWidgetEnabled(fight, isNextStage);
    const auto limit = _ladder.vo();
    const auto power = DupLimitTables::fightOf(_ladder.stageOf(dupId), limit ? limit->_cycle : 0);
    // The dot invites to a fight that the player's power is up to: a listed 5000 shows it from
    // 5000 on. A stage without a listed power gets no dot.
    fight.redPot->setVisible(isNextStage && power && *power <= MainPlayData::get().fight);
}

void DupLimitView::onClickChest() {
    const int page = _drawnPage.value_or(1);
    const int dupId = _ladder.dupIdAt(page, LADDER_FINAL_SLOT);
    const auto row = _ladder.stageOf(dupId);
    if (!row) return;
    _selectedDupId = dupId;
    auto& overlay = _ui.panel.ladder.wtOverlay;
    // No boss slot is kept, because the choice moves to the chest.
    hideBossMarks(page, 0);
    auto& chest = overlay.wtChest;
    auto& fight = _ui.panel.wtButtons.btnFight;
    fight.redPot->setVisible(false);
    if (row->index <= _passIndex) {
        chest.imgChoose->setVisible(true);
        chest.scBubble->setVisible(true);
        // drawChest() hid the bubble of a passed chest, so it is made visible here and turned to
        // the sweep awards.
        chest.scBubble->setState(BubbleSweep);
        _ladder.showAwards(chest.scBubble.sweepAwards, *row, LimitLadder::Awards::Sweep);
        fight->setText(std::string(LIMIT_REPEAT_TEXT));
        setWidgetEnabled(fight, true);
    } else if (row->index == _nextIndex) {
        chest.imgChoose->setVisible(true);
        // The bubble needs no change: drawChest() has already opened it with the first-pass
        // awards.
        showFightButton(dupId, true);
    } else {
        // With stage 6 next, a click on a chest at stage 8 tells that the earlier stages come
        // first. The chest still becomes the selected stage, but the button is disabled.
        floatLimitText(lang(text::LimitChestNeedsEarlier, row->index));
        showFightButton(dupId, false);
    }
    lockFightWhileClearing();
}

void DupLimitView::onFight() {
    if (isClearing()) return floatLimitText(lang(text::ActivityNotOpen));
    const int index = _ladder.indexOf(_selectedDupId);
    if (_selectedDupId == 0) return;
    // Holds the stage as it is now: the confirmation below may be answered later, and it must
    // enter the stage it asked about.
    const auto enter = [this, dupId = _selectedDupId] {
        DupMainController::get().requestEnterDup(dupId);
        close();
    };
    // A first attempt needs no question; only stages already passed go on to the checks below.
    if (index > _passIndex) return enter();
    // A passed chest leaves the fight button enabled with the repeat text, so the refusal has to
    // come from here.
    if (_ladder.isChestStage(index)) return floatLimitText(lang(text::ChestStageNotRepeatable));
    if (!_confirmRepeat) return enter();
    // Ticking the hint clears _confirmRepeat, and later repeats from this view then enter without
    // asking.
    TipController::get().showConfirmWithNomoreHintInGame(
        lang(text::LimitRepeatAsk), {whileOpen(), enter}, {},
        {whileOpen(), [this](bool ticked) { _confirmRepeat = !ticked; }});
}

void DupLimitView::onSweep() {
    const auto limit = _ladder.vo();
    if (!limit) return;
    if (limit->_sweepTimes <= 0) return floatLimitText(lang(text::NoRunsLeftVipHint));
    // A sweep without a price is requested at once. With a price of 50 and 30 gold the next line
    // refuses; with 50 or more the player is asked first.
    if (limit->_sweepGold <= 0) return DupStagePanels::get().requestDupLimitSweep();
    if (MainPlayData::get().gold < limit->_sweepGold) return floatLimitText(lang(text::NotEnoughGold));
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::LimitSweepCostAsk, limit->_sweepGold),
                                     {whileOpen(), [] { DupStagePanels::get().requestDupLimitSweep(); }});
}

void DupLimitView::onLoopActivityState() {
    // A closed activity shuts the view. One that is open but clearing leaves it up with the fight
    // and sweep buttons locked, and in any other state nothing changes here.
    if (!LoopActivityController::get().checkIsOpen(LoopActivityDefine::TypeLimitDup)) return close();
    if (!isClearing()) return;
    auto& buttons = _ui.panel.wtButtons;
    // The button may still read as a repeat from the last selection, so the text is set back along
    // with the lock, as in lockFightWhileClearing().
    buttons.btnFight->setText(std::string(LIMIT_START_TEXT));
    setWidgetEnabled(buttons.btnFight, false);
    setWidgetEnabled(buttons.btn3, false);
}
