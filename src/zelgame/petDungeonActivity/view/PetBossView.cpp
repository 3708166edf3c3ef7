/*
 * Shows the round's stages in a paged list and keeps the page, the buttons and the award preview
 * in step with the model. active picks the page of the current stage and resets the list; the list
 * then hands each page to onPageAdd, which draws it. Movement raises _scrolling, and onScrollEnded
 * alone settles _page from the list, lowers the flag and opens the preview for the page's last
 * stage. Stage and rank events refresh what is already on screen, while fight and sweep ask the
 * controllers afresh before they act. Stage and page numbers count from 1, the list's indexes from
 * 0.
 */
#include "zelgame/petDungeonActivity/view/PetBossView.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "schema/award.h"
#include "schema/monster.h"
#include "schema/pet_dungeon.h"
#include "texts/common.h"
#include "texts/petBoss.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/NotchFit.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/dup/view/dupView/DupPressurePreView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/openServerRank/OpenServerRankController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/petDungeonActivity/PetDungeonActivityController.h"
#include "zelgame/petDungeonActivity/PetDungeonActivityEvents.h"
#include "zelgame/petDungeonActivity/model/PetDungeonActivityModel.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/welfare/WelfareController.h"
#include "zelgame/welfare/model/constData/WelfareDefine.h"

namespace {

using Page = layout::BeautyBoss::Root::StagePage;

constexpr int BOSS_KIND = LoopActivityDefine::TypeGirlDup;
constexpr int BOSS_EFFECT = 70122;
// Serves two waits: from the reset of the list to its first scroll, and from the adding of the
// opening page to its preview.
constexpr double FIRST_SCROLL_DELAY = 0.03;
constexpr double FIRST_SCROLL_SECONDS = 0.05;
constexpr double PAGE_SECONDS = 0.5;
constexpr float BOSS_EFFECT_RISE = 30;
/// The award preview stands beside its stage this much below the slot's middle, clear of the titles of the slots
/// that it covers.
constexpr float PREVIEW_DROP = 40;
// The states of a slot's scPower: the recommended power for a stage still to be passed, the beaten
// look for one below the current stage.
enum PowerPage { PowerShown = 0, Beaten = 1 };

PetDungeonActivityModel& bossModel() {
    return PetDungeonActivityController::getModel();
}

// The round number is asked for on each call, so the list and all counts taken from it follow the
// running round. Don't keep the reference across a change of round.
const PetDungeonActivityModel::StageList& stages() {
    return bossModel().getPetBossCfg(LoopActivityController::get().getRoundNum());
}

// The fight value of the formation set up for the pet boss, not of any other formation type.
// drawPage compares each stage's recommended power with it.
std::int64_t formationFight() {
    auto& pets = PetModel::get();
    const int type = PetConst::FormationType::PetBoss;
    return pets.getFormationFight(type, pets.getFormationID(type));
}

}  // namespace

int PetBossView::stageCount() const {
    return countOf(stages());
}

// Stages 1 to 5 give page 1 and stage 6 gives page 2: (6 - 1) / 5 + 1. A stage out of range is
// clamped first, so 0 gives page 1 and a stage past the end gives the last stage's page. The inner
// max keeps the upper bound at 1 for an empty list, as std::clamp needs bounds in order.
int PetBossView::pageOfStage(int stage) const {
    return floorDiv(std::clamp(stage, 1, std::max(1, stageCount())) - 1, StagesPerPage) + 1;
}

void PetBossView::onCreate() {
    NotchFit::narrowWidth(*_ui.root.pvStages);
}

void PetBossView::bindAllEvents() {
    bindEvent(_ui.root.btn_close, [this] { close(); });
    // Both arrows ignore taps while the list moves, because _page still holds the page it left
    // until onScrollEnded. The range checks repeat those of refreshPageButtons, so a tap can't ask
    // for a page beyond them.
    bindEvent(_ui.root.btnPrev, [this] {
        if (!_scrolling && _page > 1) scrollTo(_page - 1, PAGE_SECONDS);
    });
    bindEvent(_ui.root.btnNext, [this] {
        if (!_scrolling && _page < stageCount() / StagesPerPage) scrollTo(_page + 1, PAGE_SECONDS);
    });
    bindEvent(_ui.root.btnHelp, [this] {
        TipController::get().showHelp(lang(text::PetBossHelp), _ui.root.btnHelp->getScreenCenter(),
                                      lang(text::HelpTitle));
    });
    bindEvent(_ui.root.btnRank, [] { OpenServerRankController::get().openGirlRankDetailsView(); });
    bindEvent(_ui.root.btnShop, [] { WelfareController::get().openGirlLoop(WelfareDefine::LoopThree); });
    bindEvent(_ui.root.btnSweep, &PetBossView::onSweep);
    bindEvent(_ui.root.btnFight, &PetBossView::onFight);
    bindEvent(_ui.root.pvStages, zel::ItemAdd, &PetBossView::onPageAdd);
    // The list's own scroll event raises the flag too, so a movement that scrollTo did not begin
    // is also settled in onScrollEnded.
    bindEvent(_ui.root.pvStages, zel::Scrolling, [this] { _scrolling = true; });
    bindEvent(_ui.root.pvStages, zel::AutoScrollEnded, &PetBossView::onScrollEnded);
}

void PetBossView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdatePetDungeonActivityStage>(&PetBossView::onStageChange);
    addGlobalEventHandler<Event::UpdatePetDungeonActivityMyRank>(&PetBossView::refreshRank);
}

// The current stage stands one past the last when all are beaten; with 20 stages, 21 opens page 4,
// while 7 opens page 2. A round with fewer than five stages still gets one page, through the max
// with 1.
void PetBossView::active() {
    const int current = bossModel().getCurStage();
    _page = current > stageCount() ? std::max(1, stageCount() / StagesPerPage) : pageOfStage(current);
    // Raised, like _page, ahead of the reset, since onPageAdd reads both for the pages that the
    // reset brings in.
    _firstRefresh = true;
    _ui.root.pvStages->reset(std::max(1, stageCount() / StagesPerPage));
    // The list gets a moment after its reset before it is scrolled. The flag goes up in the same
    // callback, otherwise onScrollEnded would drop the end of this scroll.
    game().timer().delayCallback(FIRST_SCROLL_DELAY, {whileOpen(), [this] {
                                                          _scrolling = true;
                                                          _ui.root.pvStages->scrollToChildByIndex(_page - 1,
                                                                                                  FIRST_SCROLL_SECONDS);
                                                      }});
    refreshRank();
    // The first stage's extra_pai stands for the whole round. Without stages, or without an award
    // row for it, the strip is given an empty list.
    const auto first = stages().empty() ? nullptr : conf(table::award).find(stages().front()->extra_pai);
    AwardCells::showNamedRow(_ui.root.extraStrip, first ? first->index : std::vector<RewardRecord>());
    refreshSweep();
    refreshFight();
    refreshPageButtons();
    refreshCountdown();
}

// The arrow is held through GuideController and the countdown ends in close(), so both are taken
// down here. Lowering the flag makes onScrollEnded ignore a scroll end that arrives late.
void PetBossView::deactive() {
    removeSweepArrow();
    _scrolling = false;
    _countdown.stop();
}

void PetBossView::onPageAdd(const zel::ItemEvent& event) {
    drawPage(Page{event.item}, event.index + 1);
    // The preview is placed by a slot's position on screen, so the first one waits for its page to
    // be added. The flag drops at once, so that later additions of the same page don't open it
    // again.
    if (_firstRefresh && event.index + 1 == _page) {
        _firstRefresh = false;
        game().timer().delayCallback(FIRST_SCROLL_DELAY, {whileOpen(), [this] { openPreview(_page * StagesPerPage); }});
    }
}

// Serves both new pages and the redraw in onStageChange, so whatever it adds to a slot it first
// removes, and each mark is set on or off explicitly.
void PetBossView::drawPage(const Page& page, int pageNumber) {
    const int current = bossModel().getCurStage();
    // Capped, so that after the last of 20 stages the label stays at 20 instead of showing 21.
    _ui.root.labProgress->setText(lang(text::FloorN, std::min(current, stageCount())));
    const std::int64_t mine = formationFight();
    for (int slotNumber = 1; slotNumber <= StagesPerPage; ++slotNumber) {
        // Slot 3 of page 2 is stage (2 - 1) * 5 + 3 = 8. Slots past the last stage are hidden and
        // left unfilled.
        const int stage = (pageNumber - 1) * StagesPerPage + slotNumber;
        const auto& slot = nth(page.slot, slotNumber);
        slot->setVisible(stage <= stageCount());
        if (stage > stageCount()) continue;
        const PetBossStageRow& row = *nth(stages(), stage);
        slot.labStage->setText(lang(text::FloorN, stage));
        bindEvent(slot, [this, stage] { openPreview(stage); });
        const bool isCurrent = stage == current;
        // The current stage is marked in one of two ways: the first four slots show imgChoose, the
        // fifth carries the boss effect. The effect is removed beforehand, or a redraw would stack
        // a second one and a passed stage would keep its own.
        slot.imgChoose->setVisible(isCurrent && slotNumber < StagesPerPage);
        WidgetEffects::removeEffect(slot.effectNode, BOSS_EFFECT);
        if (isCurrent && slotNumber == StagesPerPage)
            WidgetEffects::addEffectRo(slot.effectNode, BOSS_EFFECT, {.offset = engine::Vec2{0, BOSS_EFFECT_RISE}});
        slot.imgLinkBefore->setVisible(stage != 1);
        slot.imgLinkAfter->setVisible(stage != stageCount());
        const bool passed = stage < current;
        slot.scPower->setState(passed ? Beaten : PowerShown);
        slot.scPower.labPowerCaption->setText(lang(text::RecommendedPower));
        slot.scPower.labPower->setText(std::to_string(row.fight));
        // A power equal to the recommended one is enough: at 100 against 100 the number is "good"
        // and there is no danger mark, at 99 it is "bad" and an unpassed stage shows the mark.
        slot.scPower.labPower->setTextColor(row.fight <= mine ? "good" : "bad");
        slot.imgDanger->setVisible(!passed && row.fight > mine);
        slot.imgKilled->setVisible(passed);
        slot.figure->removeAllChildren();
        // The first member of the formation stands for the stage. Without a monster row the slot
        // keeps its texts and marks but has no figure.
        const auto member = row.formation.empty() ? nullptr : conf(table::monster).find(row.formation.front().id);
        if (!member) continue;
        // Offsets count as quarters from the middle of the figure's width and from 40 up: in a
        // slot 200 wide, offsetx 40 and offsety 20 give (110, 45). The cast comes before the
        // division, so fractions survive.
        UIModels::addModelInWidget(slot.figure, member->res_id,
                                   {slot.figure->getWidth() / 2 + static_cast<float>(row.offsetx) / 4,
                                    static_cast<float>(row.offsety) / 4 + 40},
                                   static_cast<float>(row.scale));
        slot.figure->setGrayEnabled(passed);
    }
}

void PetBossView::onScrollEnded() {
    // An end without a scroll under way is ignored, so one movement is settled once.
    if (!_scrolling) return;
    // The list's first visible index is 0-based; a negative one counts as page 1.
    _page = std::max(0, _ui.root.pvStages->getBeginIndex()) + 1;
    _scrolling = false;
    refreshPageButtons();
    openPreview(_page * StagesPerPage);
}

// The flag goes up before the list starts to move, which locks the arrows at once. _page is left
// alone until onScrollEnded reads where the list stopped.
void PetBossView::scrollTo(int page, double seconds) {
    _scrolling = true;
    _ui.root.pvStages->scrollToChildByIndex(page - 1, seconds);
}

void PetBossView::refreshPageButtons() {
    _ui.root.btnPrev->setVisible(_page > 1);
    _ui.root.btnNext->setVisible(_page < stageCount() / StagesPerPage);
}

void PetBossView::refreshSweep() {
    const bool can = PetDungeonActivityController::get().checkSweepState();
    _ui.root.btnSweep->setGrayEnabled(!can);
    UIUtil::setRedDocVisible(_ui.root.btnSweep, can);
    // Removed before it may be created again, so repeated refreshes leave no second arrow and a
    // sweep no longer possible leaves none.
    removeSweepArrow();
    if (can) {
        GuideController::get().createGuideArrow(_ui.root.btnSweep, lang(text::ClickToSweep),
                                                GuideDefine::GUIDE_ARROW_DIR::LEFT);
    }
}

void PetBossView::removeSweepArrow() {
    GuideController::get().removeGuideArrowOf(_ui.root.btnSweep);
}

void PetBossView::refreshFight() {
    // Past the last stage there is nothing to fight. The gray state set here is also what onFight
    // reads to refuse a press.
    const bool over = bossModel().getCurStage() > stageCount();
    _ui.root.btnFight->setGrayEnabled(over);
    UIUtil::setRedDocVisible(_ui.root.btnFight,
                             !over && PetDungeonActivityController::get().checkFightState(_lastPower));
}

void PetBossView::refreshRank() {
    const auto rank = bossModel().getMyRank();
    _ui.root.labRank->setText(RankMark::placeText(rank.value_or(0)));
}

// The window closes as the cycle ends, never showing 0; opened after the end, it stays open.
void PetBossView::refreshCountdown() {
    const std::int64_t endTime = LoopActivityController::get().getEndTime();
    if (endTime <= GameData::get().getServerTime()) return _countdown.stop();
    _countdown.start(
        endTime,
        [this](std::int64_t left) {
            // The zero tick writes nothing, as the closing callback takes over.
            if (left == 0) return;
            const Time::Duration span = Time::getDHMSByTime(static_cast<double>(left));
            const int seconds = static_cast<int>(span.seconds);
            // The two largest units are shown: 0 days, 2 hours and 5 minutes reads as hours and
            // minutes, and seconds appear only in the last hour.
            _ui.root.labTime->setText(span.days > 0    ? lang(text::SpanDaysHours, span.days, span.hours)
                                      : span.hours > 0 ? lang(text::SpanHoursMinutes, span.hours, span.minutes)
                                                       : lang(text::SpanMinutesSeconds, span.minutes, seconds));
        },
        [this] { close(); });
}

// Does nothing for a stage outside the round, so callers may pass the last slot of a page that
// isn't full. It also holds back while PetFightView is open, which matters for the calls made by
// timers and scroll ends.
void PetBossView::openPreview(int stage) {
    if (game().ui().isOpened("PetFightView") || stage < 1 || stage > stageCount()) return;
    const PetBossStageRow& row = *nth(stages(), stage);
    // With top stage 7, stage 8 shows its first-pass award and stage 7 the normal one.
    const bool first = bossModel().getTopStage() < stage;
    const auto preview = game().ui().openChild<DupPressurePreView>(this, first ? row.first_pai : row.normal_pai);
    if (!preview) return;
    // A tap beside the preview closes it and still reaches the stage slots under it.
    preview->getRootWidget()->setSwallowTouches(false);
    preview->setTitle(lang(first ? text::FirstPassAward : text::PassAward));
    // Placing needs the stage's page in the list; without it the preview stays open where it
    // appeared. Stage 8 is found on index 1, in slot (8 - 1) mod 5 + 1 = 3.
    const auto page = _ui.root.pvStages->getVisitItem(pageOfStage(stage) - 1);
    if (!page) return;
    const Page cells{page};
    const engine::Vec2 centre = nth(cells.slot, floorMod(stage - 1, StagesPerPage) + 1)->getScreenCenter();
    preview->setTipPosition(centre.x, centre.y - PREVIEW_DROP);
}

void PetBossView::onStageChange() {
    const int stage = std::min(bossModel().getCurStage(), stageCount());
    refreshFight();
    refreshRank();
    // A stage on another page is reached by scrolling, and onScrollEnded then updates _page. On
    // the same page nothing would be added anew, so the page is redrawn in place if the list has
    // it.
    if (pageOfStage(stage) != _page) {
        scrollTo(pageOfStage(stage), PAGE_SECONDS);
    } else if (const auto page = _ui.root.pvStages->getVisitItem(_page - 1)) {
        drawPage(Page{page}, _page);
    }
    // This path can only switch the sweep off; switching it on is left to refreshSweep, which
    // active calls.
    if (bossModel().getSweepId() <= stage) {
        _ui.root.btnSweep->setGrayEnabled(true);
        UIUtil::setRedDocVisible(_ui.root.btnSweep, false);
        removeSweepArrow();
    }
}

void PetBossView::onFight() {
    if (_ui.root.btnFight->isGrayEnabled()) return TipController::get().showMsgOnNode(lang(text::CannotChallengeNow));
    auto& loops = LoopActivityController::get();
    if (!loops.checkIsOpen(BOSS_KIND)) return TipController::get().showMsgOnNode(lang(text::ActivityNotOpen));
    if (loops.checkIsClearing(BOSS_KIND)) return TipController::get().showMsgOnNode(lang(text::BossClearing));
    // Stored before refreshFight, which passes it to checkFightState, so the red dot is judged
    // against the new value.
    _lastPower = PetDungeonActivityController::get().getLastCheckPower();
    refreshFight();
    PetDungeonController::get().openPrewarView(PetConst::FormationType::PetBoss);
}

void PetBossView::onSweep() {
    // Asks the controller again instead of reading the button's gray state, which may date from
    // the last refresh.
    if (!PetDungeonActivityController::get().checkSweepState())
        return TipController::get().showMsgOnNode(lang(text::NothingToSweep));
    removeSweepArrow();
    PetDungeonActivityController::get().requsetSweep();
}
