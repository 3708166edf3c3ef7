/*
 * Shows the normal stages of the awakening dungeon in a page view and keeps the page, the chosen
 * stage, the rewards and the start button in step. The chosen stage, _chosen, is the state shared
 * by the refresh methods: choose() sets it, marks its cell and redraws the rewards and the button.
 * A page is filled when the page view adds it, and when scrolling settles a stage on the visible
 * page is chosen. Model and bag events redraw just the parts they affect, while a new top state
 * rebuilds the pages. A press on the start button either sends a request, opens the preparation
 * window or tells why not.
 */
#include "zelgame/petAwakenDup/view/PetAwakenDupView.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/managers/ConfigManager.h"
#include "core/managers/SystemParam.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "params/petDungeon.h"
#include "platform/base/Numbers.h"
#include "schema/award.h"
#include "schema/item_data.h"
#include "schema/monster.h"
#include "schema/pet_dungeon.h"
#include "texts/common.h"
#include "texts/petAwakenDup.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petAwakenDup/PetAwakenDupController.h"
#include "zelgame/petAwakenDup/PetAwakenDupEvents.h"
#include "zelgame/petAwakenDup/model/PetAwakenDupConst.h"
#include "zelgame/petAwakenDup/model/PetAwakenDupModel.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

using PetAwakenDupConst::StagesPerPage;

// How long a scroll by the arrow buttons takes, as passed to scrollToChildByIndex. Page changes
// from buildPages jump instead and don't use it.
constexpr double PAGE_SECONDS = 0.1;
constexpr int DIMMED = 150;
constexpr float RED_DOT_X = 15;
constexpr float RED_DOT_Y = 10;
// State indexes of the sweep sprite: SweepOpen while the stage's passes today are below its daily
// limit, SweepUsed once they reach it.
enum SweepPicture { SweepOpen = 0, SweepUsed = 1 };

PetAwakenDupModel& stageModel() {
    return PetAwakenDupController::getModel();
}

// Counts in 64 bits, as the bag does. The header shows the number, and onStart uses it to tell a
// complete lack of means from a shortage that can still be mended.
std::int64_t keysHeld() {
    return BagController::getModel().getCntByItemTId(PropsDefine::IDAwakenKey);
}

/// The stage's battle ground, as the battle screen shows it.
std::string stageBackground(int battleMap) {
    // The position in this array is the battle_map value of the stage row, so the order of the
    // pictures must not change.
    static constexpr std::array<const char*, 5> PICTURES{
        "jpg/img_turnbattlescene01.jpg", "jpg/img_turnbattlescene_Ice.jpg", "jpg/img_turnbattlescene_Fire.jpg",
        "jpg/img_turnbattlescene_Thunder.jpg", "jpg/img_turnbattlescene_Posion.jpg"};
    // Out-of-range map numbers fall back to the nearest picture: -1 gives the first and 7 the
    // last, index 4. The clamp also keeps at() from throwing.
    return PICTURES.at(static_cast<std::size_t>(std::clamp(battleMap, 0, static_cast<int>(PICTURES.size()) - 1)));
}

}  // namespace

// Stages count from 1 and pages from 0, hence the minus one: with four stages to a page, stage 4
// is on page 0 and stage 5 on page 1. Stage 0 would give page -1, so buildPages raises the stage
// to 1 first.
int PetAwakenDupView::pageOf(int stage) {
    return floorDiv(stage - 1, StagesPerPage);
}

// Division rounded up, so that a partly filled last page counts: 9 stages at four to a page give
// (9 + 3) / 4 = 3 pages.
int PetAwakenDupView::pageCount() const {
    return (stageModel().getNormalStageCount() + StagesPerPage - 1) / StagesPerPage;
}

bool PetAwakenDupView::isAvailable() const {
    return PetAwakenDupController::get().isCanChanllenge();
}

void PetAwakenDupView::bindAllEvents() {
    bindEvent(_ui.wtBottom.btnStart, &PetAwakenDupView::onStart);
    bindEvent(_ui.wtHeader.btnAdd, &PetAwakenDupView::onBuy);
    bindEvent(_ui.wtHeader.btnElite, [] { game().ui().open("PetAwakenDupEliteView"); });
    bindEvent(_ui.wtHeader.btnHelp, [this] {
        TipController::get().showHelp(lang(text::AwakenDupHelp), _ui.wtHeader.btnHelp->getScreenCenter());
    });
    // The stage is chosen before the pages are built, because buildPages jumps to the page of
    // _chosen.
    bindEvent(_ui.wtBottom.btnJump, [this] {
        choose(stageModel().getNextStage());
        buildPages();
    });
    // The target index is held at 0 here and at the last page in the next handler, so a press at
    // either end scrolls to no page that doesn't exist.
    bindEvent(_ui.btnPrev, [this] {
        _ui.pvStages->scrollToChildByIndex(std::max(0, _ui.pvStages->getBeginIndex() - 1), PAGE_SECONDS);
    });
    bindEvent(_ui.btnNext, [this] {
        _ui.pvStages->scrollToChildByIndex(std::min(pageCount() - 1, _ui.pvStages->getBeginIndex() + 1), PAGE_SECONDS);
    });
    bindEvent(_ui.pvStages, zel::ItemAdd, &PetAwakenDupView::onPageAdd);
    bindEvent(_ui.pvStages, zel::AutoScrollEnded, &PetAwakenDupView::onPageSettled);
}

// Each event redraws the parts that depend on it. Challenge times and the bag both bear on whether
// a challenge is possible, so both handlers also refresh the start button and take back a shortage
// message that no longer holds.
void PetAwakenDupView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::PetAwakenDupUpdate>([this] {
        refreshHeader();
        refreshEliteDot();
    });
    // The top state decides the lock, the sweep sprite and the dimming in every cell, so the pages
    // are rebuilt rather than patched.
    addGlobalEventHandler<Event::PetAwakenDupUpdateTopState>(&PetAwakenDupView::buildPages);
    addGlobalEventHandler<Event::PetAwakenDupUpdateChallengeTimes>([this] {
        refreshTimes();
        refreshEliteDot();
        refreshStart();
        takeBackShortageOnceAvailable();
    });
    addGlobalEventHandler<Event::PetAwakenDupPassTimesUpdate>([this] {
        refreshStart();
        refreshSweeps();
    });
    addGlobalEventHandler<Event::PetAwakenDupSweepEnd>(&PetAwakenDupView::refreshSweeps);
    // After a fight the choice moves to the next stage, and the rebuilt pages open where that
    // stage is.
    addGlobalEventHandler<Event::PetAwakenDupFightEnd>([this] {
        choose(stageModel().getNextStage());
        buildPages();
    });
    addGlobalEventHandler<Event::PetAwakenDupForceHideEliteRedDot>(&PetAwakenDupView::refreshEliteDot);
    addGlobalEventHandler<Event::BagRefresh>([this] {
        refreshKeys();
        refreshStart();
        takeBackShortageOnceAvailable();
    });
}

// The first argument is not used here. _chosen must be set before buildPages, which jumps to its
// page and, through choose(), draws the rewards and the start button; that is why neither is
// refreshed separately below.
void PetAwakenDupView::active(int, std::optional<int> stageId) {
    // Forgetting the handled page lets the first settling count even if it's the page that was
    // last open.
    _handledPage.reset();
    // Kept until the first page settles. Without it onPageSettled would replace the requested
    // stage with the one nearest to the next unpassed stage.
    _forced = stageId;
    _chosen = stageId.value_or(stageModel().getNextStage());
    if (const auto key = conf(table::item_data).find(PropsDefine::IDAwakenKey))
        _ui.wtHeader.labKeyName->setText(key->name + ":");
    buildPages();
    refreshHeader();
    refreshTimes();
    refreshKeys();
    refreshEliteDot();
}

void PetAwakenDupView::deactive() {
    _handledPage.reset();
}

// The page count is set before the jump, since the target page has to exist. The closing choose()
// marks the cell in the visited pages and refreshes rewards and button, even when the stage itself
// hasn't changed.
void PetAwakenDupView::buildPages() {
    _ui.pvStages->reset(pageCount());
    _ui.pvStages->jumpToChildByIndex(pageOf(std::max(_chosen, 1)));
    refreshPageButtons();
    choose(_chosen);
}

// Works out the stage from the zero-based page index and the one-based slot: index 2 and slot 3
// give 2 * 4 + 3 = 11. The press handler captures that number by value, so it doesn't depend on
// the loop or on the event after this call.
void PetAwakenDupView::onPageAdd(const zel::ItemEvent& event) {
    const layout::PetAwakenDup::StagePage page{event.item};
    for (int slot = 1; slot <= StagesPerPage; ++slot) {
        const int stage = event.index * StagesPerPage + slot;
        const auto& cell = nth(page.slot, slot);
        bindEvent(cell, [this, stage] { choose(stage); });
        drawSlot(cell, stage);
    }
}

// Draws one cell from the stage's config row and the top state. Slots past the last stage have no
// row and are hidden: with 9 stages the third page shows one cell and hides three.
void PetAwakenDupView::drawSlot(const layout::PetAwakenDup::StagePage::Slot& slot, int stage) {
    const auto row =
        stage <= stageModel().getNormalStageCount() ? conf(table::pet_awake_normal_config).find(stage) : nullptr;
    slot->setVisible(static_cast<bool>(row));
    if (!row) return;
    const int top = stageModel().getTopState();
    slot.labName->setText(row->name);
    slot.imgBg->setPictureName(stageBackground(row->battle_map));
    // The lock and the sweep sprite exclude each other: stages above the top state show their
    // condition, those up to it show the sweep.
    slot.wtLocked->setVisible(stage > top);
    slot.wtLocked.labDescribe->setText(row->battle_describe);
    slot.wtLocked.labSpecial->setVisible(!row->special_describe.empty());
    slot.wtLocked.labSpecial->setText(row->special_describe);
    slot.spSweep->setVisible(stage <= top);
    const auto times = stageModel().getLvTimes(stage);
    slot.spSweep->setState(times.passedToday < times.dailyLimit ? SweepOpen : SweepUsed);
    slot.imgSelected->setVisible(stage == _chosen);
    // Clears the figure of an earlier drawing before a new one is added, so that models don't pile
    // up in the cell.
    slot.figure->removeAllChildren();
    // The enemy shown is the last entry of the stage's formation. With an empty formation or an
    // unknown monster the cell stays without a figure.
    const auto monster = row->formation.empty() ? nullptr : conf(table::monster).find(row->formation.back().id);
    if (!monster) return;
    const auto figure = UIModels::addModelInWidget(
        slot.figure, monster->res_id,
        {slot.figure->getWidth() / 2 + static_cast<float>(row->offsetx), static_cast<float>(row->offsety) + 20},
        static_cast<float>(row->scale));
    // Stages beyond the next one are dimmed. With top state 4, stage 5 keeps its colours, since 4
    // < 4 is false, and stage 6 is darkened.
    if (const Ptr<WindowModel> model = figure; model && top < stage - 1)
        model->setColor(engine::Color::rgb(DIMMED, DIMMED, DIMMED));
}

// Picks a stage when scrolling comes to rest. With top state 5 the next stage is 6: page 1 (stages
// 5 to 8) gets 6, page 0 gets 4, its last stage, and page 2 gets 9, its first.
void PetAwakenDupView::onPageSettled() {
    refreshPageButtons();
    const int page = std::max(0, _ui.pvStages->getBeginIndex());
    // Settling again on the same page must not overwrite a stage the player has chosen there.
    if (_handledPage == page) return;
    _handledPage = page;
    // A stage requested through active() is used once and then dropped, so later page changes
    // follow the normal rule.
    if (_forced) {
        choose(*_forced);
        _forced.reset();
        return;
    }
    const int first = page * StagesPerPage + 1;
    const int last = std::min(first + StagesPerPage - 1, stageModel().getNormalStageCount());
    const int next = stageModel().getTopState() + 1;
    choose(std::clamp(next, first, last));
}

// Sets _chosen first, because both refreshes below read it. Marks are changed just in the pages
// the view currently holds; a page added later gets its mark from drawSlot, which compares with
// _chosen.
void PetAwakenDupView::choose(int stage) {
    _chosen = stage;
    for (const auto& [index, page] : _ui.pvStages->getVisitItems()) {
        const layout::PetAwakenDup::StagePage cells{page};
        for (int slot = 1; slot <= StagesPerPage; ++slot)
            nth(cells.slot, slot).imgSelected->setVisible(index * StagesPerPage + slot == stage);
    }
    refreshAwards();
    refreshStart();
}

// Shows the number of the next stage, or of the top one when the table has no row after it: top
// state 12 shows 13 as long as row 13 exists, otherwise 12.
void PetAwakenDupView::refreshHeader() {
    const int top = stageModel().getTopState();
    const bool hasNext = static_cast<bool>(conf(table::pet_awake_normal_config).find(top + 1));
    _ui.wtHeader.labTitle->setText(lang(text::FloorN, hasNext ? top + 1 : top));
}

void PetAwakenDupView::refreshTimes() {
    const int left = stageModel().getRemainChallengeTimes();
    _ui.wtHeader.labTimes->setText(std::to_string(left) + "次");
    _ui.wtHeader.labTimes->setTextColor(left > 0 ? PropsDefine::PropEnough : PropsDefine::PropLack);
}

void PetAwakenDupView::refreshKeys() {
    const std::int64_t held = keysHeld();
    _ui.wtHeader.labKeys->setText(std::to_string(held) + "个");
    _ui.wtHeader.labKeys->setTextColor(held > 0 ? PropsDefine::PropEnough : PropsDefine::PropLack);
}

void PetAwakenDupView::refreshEliteDot() {
    UIUtil::setRedDocVisible(_ui.wtHeader.btnElite, PetAwakenDupController::get().isShowEliteRedDot());
}

// Goes from the stage row to its show_award entry in the award table. If either is missing an
// empty list is passed on, so the rewards of the stage chosen before aren't shown for this one.
void PetAwakenDupView::refreshAwards() {
    const auto row = conf(table::pet_awake_normal_config).find(_chosen);
    const auto awards = row ? conf(table::award).find(row->show_award) : nullptr;
    AwardCells::show(_ui.wtBottom.awardRow, awards ? awards->index : std::vector<RewardRecord>(), {.size = 64});
}

// The button sweeps a passed stage and challenges one above the top state. With top state 5, stage
// 3 is active while its daily limit and the challenge times allow, stage 6 while the times allow,
// and stage 7 stays grey. The red dot is the exact opposite of grey in both branches. onStart
// tests the same conditions for a press, so the two must change together.
void PetAwakenDupView::refreshStart() {
    const auto& button = _ui.wtBottom.btnStart;
    const int top = stageModel().getTopState();
    const bool available = isAvailable();
    const auto times = stageModel().getLvTimes(_chosen);
    const bool underLimit = times.passedToday < times.dailyLimit;
    bool grey = true;
    bool red = false;
    if (_chosen <= top) {
        button->setText(lang(text::SweepStage));
        grey = !underLimit || !available;
        red = available && underLimit;
    } else {
        button->setText(lang(text::ChallengeStageN, _chosen));
        grey = _chosen != top + 1 || !available;
        red = _chosen == top + 1 && available;
    }
    button->setGrayEnabled(grey);
    UIUtil::setRedDocVisible(button, red, RED_DOT_X, RED_DOT_Y);
}

// Changes just the sweep sprites of the pages the view holds, which leaves scroll position,
// figures and choice alone. Slots past the last stage are hidden by drawSlot and skipped here.
void PetAwakenDupView::refreshSweeps() {
    for (const auto& [index, page] : _ui.pvStages->getVisitItems()) {
        const layout::PetAwakenDup::StagePage cells{page};
        for (int slot = 1; slot <= StagesPerPage; ++slot) {
            const int stage = index * StagesPerPage + slot;
            if (stage > stageModel().getNormalStageCount()) continue;
            const auto times = stageModel().getLvTimes(stage);
            nth(cells.slot, slot).spSweep->setState(times.passedToday < times.dailyLimit ? SweepOpen : SweepUsed);
        }
    }
}

// Hides the arrow that would lead nowhere: with 3 pages, the previous one on page 0 and the next
// one on page 2. A negative begin index counts as page 0.
void PetAwakenDupView::refreshPageButtons() {
    const int page = std::max(0, _ui.pvStages->getBeginIndex());
    _ui.btnPrev->setVisible(page > 0);
    _ui.btnNext->setVisible(page < pageCount() - 1);
}

// The checks go from general to particular. With no times, no keys and no purchases left, a final
// message is shown; a shortage that buying can mend comes second. Reversed, the player would be
// told to buy when that is no longer possible.
void PetAwakenDupView::onStart() {
    const auto& model = stageModel();
    if (model.getRemainChallengeTimes() <= 0 && keysHeld() <= 0 && model.getBuyTimes() >= model.getCanToBuyTimes())
        return TipController::get().showMsgOnNode(lang(text::NoChallengesAtAll));
    // Told through _toldShort, not directly, so that takeBackShortageOnceAvailable can deal with
    // the message when times or keys arrive.
    if (!isAvailable()) return _toldShort.tell(lang(text::NoChallengeTimesBuyMore));
    const int top = model.getTopState();
    if (_chosen <= top) {
        const auto times = model.getLvTimes(_chosen);
        // A passed stage is sent straight to the server with no preparation window; the stage just
        // above the top state opens that window instead.
        if (times.passedToday < times.dailyLimit) return PetAwakenDupController::get().csChallenge(_chosen);
        return TipController::get().showMsgOnNode(lang(text::StageDailyLimit, times.dailyLimit));
    }
    if (_chosen == top + 1)
        return PetDungeonController::get().openPrewarView(PetConst::FormationType::Awaken, model.getNextStage());
    TipController::get().showMsgOnNode(lang(text::PassTheStagesBefore));
}

// Run after changes of the challenge times and of the bag. The text compared here has to be the
// same one that onStart tells.
void PetAwakenDupView::takeBackShortageOnceAvailable() {
    _toldShort.keepOnlyIf(isAvailable() ? std::string() : lang(text::NoChallengeTimesBuyMore));
}

void PetAwakenDupView::onBuy() {
    const auto& model = stageModel();
    if (model.getBuyTimes() >= model.getCanToBuyTimes())
        return TipController::get().showMsgOnNode(lang(text::NoPurchasesLeft));
    // The price rises by one step with each purchase already made: with a base of 50 and a step of
    // 10, the third purchase costs 50 + 10 * 2 = 70. The step is widened to 64 bits before the
    // multiplication, so the product isn't computed in int.
    const std::int64_t price =
        ConfigManager::getSystemParam(param::AwakenChallengePriceBase) +
        static_cast<std::int64_t>(ConfigManager::getSystemParam(param::AwakenChallengePriceStep)) * model.getBuyTimes();
    const int left = model.getCanToBuyTimes() - model.getBuyTimes();
    // The confirmation captures the price it displays, and the gold check uses that same figure
    // before the purchase request is sent.
    TipController::get().showConfirm(
        "提示", lang(text::BuyAwakenChallenge, price, left),
        {whileOpen(), [price] {
             if (!TipController::get().isGoldEnough(price, TipDefine::GoldCostType::Gold, true)) return;
             PetAwakenDupController::get().csBuyChallengeTimes();
         }});
}
