/*
 * Shows the automatic run of the dungeon and, in PetDungeonAutoOverView, the summary of a run. The
 * state of the run lives in the model: PetDungeonAutoView redraws the matching parts from it when
 * active runs or an event arrives, and its start, finish and collect buttons send requests through
 * the controller. During a run, onUpdate keeps the countdown going between events. _banked holds
 * the awards that the grid's cells are filled from, and _runningBar and _runningLeft point into
 * the row of the running stage, so they must be renewed together with their lists.
 */
#include "zelgame/petDungeon/view/PetDungeonAutoView.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/managers/SystemParam.h"
#include "core/ui/NumberTexts.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "layout/AwardCell.h"
#include "params/petDungeon.h"
#include "platform/engine/action/Action.h"
#include "schema/item_data.h"
#include "schema/pet_tables.h"
#include "texts/common.h"
#include "texts/petDungeon.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/petDungeon/PetDungeonEvents.h"
#include "zelgame/petDungeon/model/PetDungeonExpGain.h"
#include "zelgame/petDungeon/model/PetDungeonModel.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/vip/VipController.h"
#include "zelgame/vip/VipDefine.h"
#include "zelgame/vip/model/VipModel.h"

namespace {

using namespace engine::action;

constexpr float RUN_HEAD_SCALE = 0.8F;
constexpr float AWARD_CELL = 56;
constexpr double PULSE_SECONDS = 0.1;
constexpr float PULSE_GROWTH = 0.2F;
/// The item that stands for the pets' experience.
constexpr int EXP_ITEM = 10028;
constexpr double SUMMARY_FULL_BAR = 100;
constexpr double SUMMARY_BAR_SECONDS = 0.5;

PetDungeonModel& runModel() {
    return PetDungeonModel::get();
}

PetDungeonController& runController() {
    return PetDungeonController::get();
}

const std::vector<FormationMember>& runFormation() {
    return PetModel::get().getFormationInfo(PetConst::FormationType::Dungeon);
}

/// Hours, minutes and seconds, two digits each; the hours are not capped.
std::string clockText(std::int64_t seconds) {
    // 3725 seconds give 1, 62 % 60 = 2 and 5, so 01:02:05. A negative count would not come out as
    // a clock, so refreshTimeNeeded cuts it off at 0 first.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

int PetDungeonAutoView::secondsPerStage() {
    return ConfigManager::getSystemParam(param::TimePerPassKey);
}

std::int64_t PetDungeonAutoView::remainingSeconds() {
    // Turns negative once the finish time has passed and no new one has arrived; the callers clamp
    // or skip that case themselves.
    return runModel().getNextFinishTime() - GameData::get().getServerTime();
}

// The built values are taken before flyInto can shrink and move the root or the pulse can scale
// the label, as active and deactive return to them.
void PetDungeonAutoView::onCreate() {
    _builtScale = _ui.root->getScale();
    _builtPosition = _ui.root->getPosition();
    _rangeScale = _ui.root.labRange->getScale();
}

void PetDungeonAutoView::bindAllEvents() {
    bindEvent(_ui.root.btn_close, [] { runController().closeAutoView(); });
    bindEvent(_ui.root.scButtons.btnStart, &PetDungeonAutoView::onStart);
    bindEvent(_ui.root.scButtons.btnFinish, &PetDungeonAutoView::onFinish);
    bindEvent(_ui.root.scButtons.btnCollect, &PetDungeonAutoView::onCollect);
    bindEvent(_ui.root.btnGoFight, [this] {
        close();
        runController().openEnter();
    });
    bindEvent(_ui.root.btnHelp, [this] {
        TipController::get().showHelp(lang(text::AutoFightHelp), _ui.root.btnHelp->getScreenCenter());
    });
    bindEvent(_ui.root.scAwardArea.gdBanked, zel::ItemAdd, &PetDungeonAutoView::onBankedAdd);
}

void PetDungeonAutoView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateNextFinishTime>([this] {
        refreshStageList();
        restartRunningBar();
    });
    addGlobalEventHandler<Event::VipLvUp>(&PetDungeonAutoView::refreshPrice);
    addGlobalEventHandler<Event::UpdatePetDungeonFightState>([this] {
        refreshStatePages();
        refreshStageList();
        refreshTimeNeeded();
        refreshCollect();
    });
    addGlobalEventHandler<Event::UpdatePetDungeonAwardAdd>([this] {
        refreshStatePages();
        refreshStageList();
    });
    addGlobalEventHandler<Event::UpdatePetDungeonTotalAward>([this] {
        refreshStatePages();
        refreshCollect();
        refreshTimeNeeded();
    });
    addGlobalEventHandler<Event::UpdatePetDungeonStageAward>(&PetDungeonAutoView::refreshStageList);
    addGlobalEventHandler<Event::UpdatePetDungeonAutoFightTimes>(&PetDungeonAutoView::refreshTimes);
}

void PetDungeonAutoView::active() {
    // A flight left unfinished would go on changing scale and position after they are put back, so
    // it is stopped first.
    _ui.root->stopAllActions();
    _ui.root->setScale(_builtScale);
    _ui.root->setPosition(_builtPosition);
    refreshStageList();
    refreshStatePages();
    refreshPrice();
    refreshStageLabels();
    refreshCollect();
    _ui.root.labRange->runAction(
        sequence({scaleTo(PULSE_SECONDS, _rangeScale + PULSE_GROWTH), scaleTo(PULSE_SECONDS, _rangeScale)}));
    refreshTimes();
    refreshExpectedGain();
}

void PetDungeonAutoView::deactive() {
    enableUpdate(false);
    _ui.root.labRange->stopAllActions();
    // A pulse stopped halfway leaves the label enlarged.
    _ui.root.labRange->setScale(_rangeScale);
    // With no last value, the first onUpdate after the next opening redraws even if the remaining
    // seconds happen to be the same.
    _lastRemaining.reset();
}

void PetDungeonAutoView::flyInto(Ptr<zel::Widget> target, double seconds) {
    const auto parent = _ui.root->getParent();
    // moveTo works in the coordinates of the root's parent, so the target's centre goes through
    // world space into those. For a target 80 wide and 60 high, the point starts as (40, 30) in
    // the target's own space.
    const engine::Vec2 point =
        parent->convertToNodeSpace(target->convertToWorldSpace({target->getWidth() / 2, target->getHeight() / 2}));
    _ui.root->stopAllActions();
    _ui.root->runAction(
        sequence({spawn({scaleTo(seconds, 0), moveTo(seconds, point)}), call({this, [this] { close(); }})}));
}

void PetDungeonAutoView::refreshStatePages() {
    // Must be set before the grid's reset below, because onBankedAdd looks the awards up by index.
    _banked = runModel().getTotalAwardList();
    const bool running = runModel().isAutoFighting();
    enableUpdate(running);
    // A run in progress comes first: Running shows even when awards are banked. Without a run, an
    // empty bank gives Start and a filled one Collect, so banked awards keep Start away until they
    // are gone.
    _ui.root.scButtons->setState(running ? Running : _banked.empty() ? Start : Collect);
    _ui.root.scAwardArea->setState(!running && _banked.empty() ? NothingYet : Banked);
    _ui.root.scAwardArea.gdBanked->reset(countOf(_banked));
}

void PetDungeonAutoView::onBankedAdd(const zel::ItemEvent& event) {
    const layout::Breakthrough::Root::ScAwardArea::BankedCell cell{event.item};
    PropItem::clear(cell.icon);
    PropItem::createRewardItem(cell.icon, _banked.at(static_cast<std::size_t>(event.index)));
}

void PetDungeonAutoView::refreshStageList() {
    _ui.root.lvStages->clearItems();
    // clearItems takes the running row away, so the handles to its bar and label go too; they stay
    // empty unless a run is on.
    _runningBar = {};
    _runningLeft = {};
    if (runModel().isAutoFighting()) {
        const auto row = _ui.root.lvStages->addItem<layout::Breakthrough::Root::StageRow>();
        row->setState(RowRunning);
        row.labRunName->setText(runController().getChapterName(runModel().getCurStage()));
        _runningBar = row.pbRun;
        _runningLeft = row.labLeft;
        restartRunningBar();
    } else if (runModel().getIsFailStop() && runModel().getFailStage() != 0) {
        // The lost stage shows only while no run is on, and a fail stage of 0 means there is none
        // to show.
        const auto row = _ui.root.lvStages->addItem<layout::Breakthrough::Root::StageRow>();
        row->setState(Lost);
        row.labLostName->setText(runController().getChapterName(runModel().getFailStage()));
    }
    const auto& stages = runModel().getStageAwardList();
    // Read from the back, so that the last entry of the list comes first, right after a running or
    // lost row.
    for (auto stage = stages.rbegin(); stage != stages.rend(); ++stage) {
        const auto row = _ui.root.lvStages->addItem<layout::Breakthrough::Root::StageRow>();
        row->setState(Finished);
        row.labName->setText(runController().getChapterName(stage->first));
        AwardCells::show(row.awardRow, stage->second, {.size = AWARD_CELL});
    }
    refreshPetExp();
}

void PetDungeonAutoView::restartRunningBar() {
    const auto bar = Ptr<zel::ProgressBar>(_runningBar);
    if (!bar) return;
    const int perStage = secondsPerStage();
    // The clamp covers a finish time already past and one further off than a whole stage. With 30
    // seconds a stage and 12 left, the bar starts at 18 of 30 and fills in those 12 seconds.
    const std::int64_t left = std::clamp<std::int64_t>(remainingSeconds(), 0, perStage);
    bar->setAnimEnabled(false);
    if (perStage <= 0) {
        // A stage that takes no time is done as soon as it starts.
        bar->setValue(1, 1);
    } else {
        bar->setValue(static_cast<double>(perStage - left), perStage);
        bar->animateTo(perStage, static_cast<double>(left));
    }
    if (const auto label = Ptr<zel::Label>(_runningLeft)) label->setText(lang(text::SecondsToGo, left));
}

void PetDungeonAutoView::refreshPetExp() {
    _ui.root.lvPetExp->clearItems();
    // During a run the current stage is not finished yet, so only those before it count: at stage
    // 47, that is 46.
    const int stages = runModel().isAutoFighting() ? runModel().getCurStage() - 1 : runModel().getMaxAutoStage();
    // Each pet's row shows this whole amount; it is not divided among them.
    const std::int64_t gain = runController().getAutoFightExpAdd(stages);
    for (const FormationMember& member : runFormation()) {
        const auto pet = PetModel::get().getPetInfo(member.id);
        if (!pet) continue;
        const auto row = _ui.root.lvPetExp->addItem<layout::Breakthrough::Root::PetExp>();
        PetController::showPetHead(row.head, PetLooks::headIcon(*pet), pet->getQuality(), RUN_HEAD_SCALE);
        row.labExp->setText("经验+" + UIUtil::toChangeNumberWithDot(gain));
    }
}

void PetDungeonAutoView::refreshTimeNeeded() {
    const bool running = runModel().isAutoFighting();
    // Whole stages after the current one, widened before the multiplication so that the product is
    // not cut to int. With top stage 50, current stage 47, 30 seconds a stage and 12 left in a
    // run, 3 * 30 + 12 = 102 is shown as 00:01:42.
    std::int64_t seconds =
        static_cast<std::int64_t>(runModel().getTopStage() - runModel().getCurStage()) * secondsPerStage();
    if (running && remainingSeconds() >= 0) seconds += remainingSeconds();
    // Banked awards without a run mean that the run is over, so no time is needed.
    if (!running && runModel().hasTotalAward()) seconds = 0;
    // A current stage above the top one would otherwise give a negative time.
    _ui.root.labTime->setText(clockText(std::max<std::int64_t>(seconds, 0)));
}

void PetDungeonAutoView::refreshStageLabels() {
    _ui.root.labRange->setText(runController().getChapterName(1) + "~" +
                               runController().getChapterName(runModel().getTopStage()));
    _ui.root.labNext->setText(runController().getChapterName(runModel().getTopStage() + 1));
    refreshTimeNeeded();
}

void PetDungeonAutoView::refreshPrice() {
    const int price = ConfigManager::getSystemParam(param::PriceCompleteKey);
    _ui.root.scButtons.labVip->setText(lang(text::FreeFromVip, runController().getFreeVipLv()));
    // With the free finish, a text takes the place of the price, and the hint at the needed VIP
    // level is hidden.
    const bool free = VipController::getModel().getPetDungeonAutoFree();
    _ui.root.scButtons.labPrice->setText(free ? lang(text::FreeByVip) : std::to_string(price));
    _ui.root.scButtons.labVip->setVisible(!free);
}

void PetDungeonAutoView::refreshTimes() {
    const int total = runModel().getAutoFightTimesTotal();
    _ui.root.labTimes->setText(lang(text::RunsLeftToday, total - runModel().getAutoFightTimes(), total));
    UIUtil::setRedDocVisible(_ui.root.scButtons.btnStart, runController().isShowFightTimesRedDot());
}

void PetDungeonAutoView::refreshExpectedGain() {
    PropItem::clear(_ui.root.expCell);
    PropItem::createRewardItem(_ui.root.expCell, {.tid = EXP_ITEM, .num = 1});
    const auto item = conf(table::item_data).find(EXP_ITEM);
    _ui.root.labExpName->setText(item ? item->name : std::string());
    if (item) UIUtil::setNameColorByStep(_ui.root.labExpName, item->defaultcolor);
    _ui.root.labExpGain->setText("+" + std::to_string(runController().getAutoFightExpAdd()));
}

void PetDungeonAutoView::refreshCollect() {
    _ui.root.scButtons.btnCollect->setVisible(!runModel().isAutoFighting());
    UIUtil::setRedDocVisible(_ui.root.scButtons.btnCollect, runController().isShowGetAwardRedDot());
}

// Switched on only for a run, by refreshStatePages. The labels change once for each new second,
// and a negative rest leaves the last text standing until an event brings a new state.
void PetDungeonAutoView::onUpdate(double) {
    const std::int64_t remaining = remainingSeconds();
    if (remaining < 0 || remaining == _lastRemaining) return;
    _lastRemaining = remaining;
    refreshTimeNeeded();
    if (const auto label = Ptr<zel::Label>(_runningLeft))
        label->setText(lang(text::SecondsToGo, std::clamp<std::int64_t>(remaining, 0, secondsPerStage())));
}

void PetDungeonAutoView::onStart() {
    // Used-up runs are reported before an empty formation, and either one ends the click without a
    // request.
    if (runModel().getAutoFightTimes() >= runModel().getAutoFightTimesTotal())
        return TipController::get().showMessage(lang(text::PromptTitle), lang(text::NoRunsLeftVipHint));
    if (!PetController::get().isHasPet(PetConst::FormationType::Dungeon))
        return TipController::get().showMsgOnNode(lang(text::FormationIsEmpty));
    runController().sendStartAutoFight();
}

void PetDungeonAutoView::onFinish() {
    if (VipController::getModel().getPetDungeonAutoFree()) return runController().sendPetDungeonQuickFinish();
    const int price = ConfigManager::getSystemParam(param::PriceCompleteKey);
    TipController::get().showConfirm(
        lang(text::PromptTitle), lang(text::QuickFinishPrice, price),
        {whileOpen(), [price] {
             // Gold is checked on confirming rather than on opening the question, since the amount
             // can change while the question stands. The price is the one that the question named.
             if (!TipController::get().isGoldEnough(price, TipDefine::GoldCostType::Gold, true)) return;
             runController().sendPetDungeonQuickFinish();
         }});
}

void PetDungeonAutoView::onCollect() {
    if (!runController().canGetAward()) return TipController::get().showMsgOnNode(lang(text::NothingBanked));
    runController().sendPetDungeonGetAward();
}

void PetDungeonAutoOverView::bindAllEvents() {
    bindEvent(_ui.btnReturn, [this] {
        close();
        runController().openEnter();
    });
    bindEvent(_ui.btnQuit, [this] { close(); });
    bindEvent(_ui.btn_close, [this] { close(); });
}

void PetDungeonAutoOverView::active() {
    const auto& older = runModel().older();
    showAwards();
    showPets();
    // Both ends count: stages 11 to 20 are 20 - 11 + 1 = 10.
    _ui.rlabSummary->setText(
        lang(text::RunSummary, older.getPassEnd() - older.getPassStart() + 1, older.getPassSet(), older.getPassEnd()));
}

void PetDungeonAutoOverView::showAwards() {
    const auto merged = runModel().older().getRewardMerge();
    const auto grid = _ui.svAwards.gridAwards;
    const int shown = countOf(AwardCells::show(grid, merged, {.most = countOf(merged)}));
    // Pads the grid with empty cells up to LeastCells; with 3 cells there, the next is named
    // award4, which continues the numbering.
    while (countOf(grid->getWidgets()) < LeastCells)
        grid->createLayoutChild(layout::AwardCell::FILENAME, fmt::format("award{}", grid->getWidgets().size() + 1));
    // Cells past the awards are emptied, because they may hold icons from an earlier summary; the
    // padding stays visible, and cells beyond LeastCells are hidden.
    for (int index = shown; index < countOf(grid->getWidgets()); ++index) {
        const auto cell = grid->getWidgets().at(static_cast<std::size_t>(index));
        cell->setVisible(index < LeastCells);
        PropItem::clear(cell);
    }
}

void PetDungeonAutoOverView::showPets() {
    _ui.lvPets->clearItems();
    const std::int64_t gained = runModel().older().getRewardExpMerge();
    for (const FormationMember& member : runFormation()) {
        const auto pet = PetModel::get().getPetInfo(member.id);
        if (!pet) continue;
        const auto row = _ui.lvPets->addItem<layout::BreakthroughAccount::PetRow>();
        row.labLevel->setText(std::to_string(pet->getLevel()) + "级");
        row.labName->setText(pet->getName());
        PetController::showPetHead(row.head, PetLooks::headIcon(*pet), pet->getQuality(), RUN_HEAD_SCALE);
        // The row of the next level gives the experience needed; without such a row the text ends
        // in /0.
        const auto next = conf(table::pet_level_cfg).find(pet->getLevel() + 1);
        row.labExp->setText(std::to_string(pet->getExp()) + "/" + std::to_string(next ? next->exp : 0));
        const PetExpGain gain = PetDungeonExpGain::ofRunSummary(pet->getLevel(), pet->getExp(), gained);
        // A gain of 2 levels and 35 percent makes 2 * 100 + 35 = 235, so each full bar stands for
        // one level.
        const double target = gain.levels * SUMMARY_FULL_BAR + gain.percent;
        row.pbExp->setAnimEnabled(false);
        row.pbExp->setValue(0, SUMMARY_FULL_BAR);
        row.pbExp->animateTo(target, SUMMARY_BAR_SECONDS);
    }
}
