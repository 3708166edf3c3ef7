/*
 * Shows the result of a tower floor or of a sweep and carries the player on. A result enters
 * through active, which clears what an earlier showing left and fills the window from the tower's
 * record and the floor's config. The continue button and the end of the countdown both lead to
 * onContinue, which either walks the player to the next floor's starting point or enters the next
 * dungeon directly. During a walk a touch mask, a repeating check and the _isWalkingOn flag belong
 * together: continueHere and watchTheWalk set them up, and dropMask takes all three down.
 */
#include "zelgame/dup/view/resultView/DupPressureSuccessView.h"

#include <algorithm>
#include <utility>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/managers/SystemParam.h"
#include "core/ui/IconPaths.h"
#include "core/ui/UIDefine.h"
#include "core/utils/Lang.h"
#include "params/dupStage.h"
#include "schema/dup_config.h"
#include "schema/dup_stress2_config.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "texts/dupView.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupPressureVo.h"
#include "zelgame/dup/topics/DupStagePanels.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/control/SceneQueries.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

constexpr int GUIDE_FIGHT_STEP = 2;
constexpr int GUIDE_RESULT_STEP = 3;
constexpr int CHEST_EVERY = 5;
constexpr double WALK_WATCH_SECONDS = 0.5;
constexpr std::string_view SWEEP_TOPIC = "收益统计";

// While the guide stands on its fight step the countdown is neither shown nor started, so a guided
// player is not carried on before pressing something.
bool isGuideFighting() {
    return GuideController::get().checkGuideById(GuideDefine::GUIDE_ID::DUP_PRESSURE, GUIDE_FIGHT_STEP);
}

// May be null, so callers test it and fall back to empty awards, floor 0 or a repeated pass.
Ptr<DupPressureVo> tower() {
    return DupMainController::getModel().getDupVoAs<DupPressureVo>(DupDefine::PressureType);
}

/// The fame title an award of that kind names, from its item.
std::optional<int> fameTitleOf(const DupAwardEntry& award) {
    // The title id is the first number of the item's effect_param. An unknown item or an empty
    // list gives no title, and showAwards then hides the title block.
    const auto item = ConfigManager::getItemData(award.reward.tid);
    if (!item || item->effect_param.empty()) return std::nullopt;
    return item->effect_param.front();
}

}  // namespace

void DupPressureSuccessView::bindAllEvents() {
    bindEvent(_ui.root.scBtnState.btnLeave, &DupPressureSuccessView::onLeave);
    bindEvent(_ui.root.scBtnState.btnLeave2, &DupPressureSuccessView::onLeave);
    bindEvent(_ui.root.scBtnState.btnContinue, &DupPressureSuccessView::onContinue);
    bindEvent(_ui.root.scBtnState.btnConfirm, &DupPressureSuccessView::onConfirm);
}

void DupPressureSuccessView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::EnterGameEnd>([this] { close(); });
    // Another move took the walk's place (a key, the stick): it will not arrive, and the held screen would stay.
    addGlobalEventHandler<Event::MainPlayerStartMove>([this] {
        // The flag is still false while continueHere is making its own move call, so a start event
        // raised inside that call is ignored. Later ones cancel the walk.
        if (_isWalkingOn) chooseAgain();
    });
}

void DupPressureSuccessView::active(DupDefine::DupResultType resultType, const DupResultData& data) {
    _viewType = resultType;
    _dupId = data.dupId;
    _ui.root->setVisible(true);
    // The window can be given a new result while an earlier walk or count is still going. Both are
    // ended first, or the old count could call onContinue for the new floor.
    dropMask();
    stopCountDown();
    if (_viewType == DupDefine::Sweep) {
        showSweep();
    } else {
        showSuccess();
    }
    // Must come after showSuccess, which reads the same fight step to hold back the countdown.
    // Moving the guide on first would change that answer.
    if (isGuideFighting())
        GuideController::get().setCurGuideStep(GuideDefine::GUIDE_ID::DUP_PRESSURE, GUIDE_RESULT_STEP);
}

void DupPressureSuccessView::deactive() {
    // Ends the walk's mask and timer along with the count, so that neither outlasts the showing.
    dropMask();
    stopCountDown();
}

void DupPressureSuccessView::showSuccess() {
    const auto stage = ConfigManager::getPressureConfig(_dupId);
    auto& root = _ui.root;
    root.labStage->setText(lang(text::FloorReached, stage ? stage->index : 0));
    // A missing config row is treated like the top floor: without a next_id there is nowhere to go
    // on to, so no countdown runs. Button state 0 is for the top, 1 for a floor with a successor,
    // and showSweep uses 2.
    const bool isTop = !stage || stage->next_id == 0;
    root.scBtnState->setState(isTop ? 0 : 1);
    root.labCountDown->setVisible(!isTop && !isGuideFighting());
    if (!isTop && !isGuideFighting()) startCountDown();

    const auto entry = tower() ? tower()->getDupInfo(_dupId) : std::nullopt;
    // An is_first of 0 is what counts as a first pass here. A floor without a record counts as a
    // repeat, which hides the description and picks the ordinary award heading.
    const bool firstPass = entry && entry->is_first == 0;
    root.wtNormal.rlabDesc->setVisible(firstPass && stage && !stage->desc.empty());
    if (stage) root.wtNormal.rlabDesc->setText(stage->desc);
    root.wt2.wtTitle.rlabTitleDesc->setText(stage ? stage->desc : std::string());
    const auto awards = tower() ? tower()->getResultAwardData() : std::vector<DupAwardEntry>{};
    showAwards(awards, lang(firstPass ? text::FirstPassAward : text::PassAward));
}

void DupPressureSuccessView::showSweep() {
    auto& root = _ui.root;
    // The floor comes from the highest swept id in the tower's record, not from _dupId, which the
    // other path uses.
    const auto stage = ConfigManager::getPressureConfig(tower() ? tower()->getSweepMaxDupId() : 0);
    root.labStage->setText(lang(text::SweptUpToFloor, stage ? stage->index : 0));
    root.scBtnState->setState(2);
    root.labCountDown->setVisible(false);
    root.wtNormal.rlabDesc->setVisible(false);
    showAwards(tower() ? tower()->getSweepAwards() : std::vector<DupAwardEntry>{}, std::string(SWEEP_TOPIC));
}

// Chooses between two layouts by whether a fame award is present. With award types 1, 4, 1 the
// second entry gives the title picture, wt2 is shown, and the two others go into its row. Without
// a type 4 entry, wtNormal is shown with the whole list.
void DupPressureSuccessView::showAwards(const std::vector<DupAwardEntry>& awards, const std::string& topic) {
    auto& root = _ui.root;
    const auto fame = std::ranges::find(awards, FAME_AWARD_TYPE, &DupAwardEntry::awardType);
    const bool hasTitle = fame != awards.end();
    root.wtNormal->setVisible(!hasTitle);
    root.wt2->setVisible(hasTitle);
    // Both headings are set, since just one of the two layouts is visible and the choice can
    // differ at the next showing.
    root.wtNormal.labTopic->setText(topic);
    root.wt2.labTopic->setText(topic);
    std::vector<RewardRecord> others;
    for (const DupAwardEntry& award : awards) {
        if (award.awardType != FAME_AWARD_TYPE) others.push_back(award.reward);
    }
    // The layout depends on the award being there, the picture on its item being readable. If the
    // item gives no title, wt2 stays visible with its title block hidden.
    const auto title = hasTitle ? fameTitleOf(*fame) : std::nullopt;
    root.wt2.wtTitle->setVisible(title.has_value());
    if (title) root.wt2.wtTitle.imgFame->setPictureName(IconPaths::getFameTitleUrl(*title));
    AwardCells::showNamedRow(hasTitle ? root.wt2.lvAward : root.wtNormal.lvAward, others);
}

void DupPressureSuccessView::startCountDown() {
    // Running out does the same as pressing continue, so onContinue has to cope with being called
    // without a press.
    _countdown.start(
        CONTINUE_COUNT,
        [this](std::int64_t left) { _ui.root.labCountDown->setText(lang(text::ContinueInSeconds, left)); },
        [this] { onContinue(); }, {.lowersFirst = true});
}

void DupPressureSuccessView::stopCountDown() {
    _countdown.stop();
}

void DupPressureSuccessView::onContinue() {
    // Stopped before anything else, so that the count cannot run out during the walk and call this
    // method a second time.
    stopCountDown();
    const auto stage = ConfigManager::getPressureConfig(_dupId);
    // With no next floor, continuing means leaving, and the view info below is not requested.
    if (!stage || stage->next_id == 0) return onLeave();
    _ui.root->setVisible(false);
    if (MapTypeUtil::isInDup()) {
        continueHere(stage->next_id, stage->index);
    } else {
        // Outside a dungeon there is no walk: the window closes and the next floor is entered as a
        // fresh dungeon.
        const int next = stage->next_id;
        close();
        DupMainController::get().requestEnterDup(next);
    }
    DupStagePanels::get().requestPressureViewInfo();
}

// Walks to the spot where the next floor begins, with the screen held still meanwhile.
void DupPressureSuccessView::continueHere(int nextId, int floorIndex) {
    // Floors divisible by five use the chest point. Floor 10 gives 10 % 5 = 0 and takes it; floor
    // 7 gives 2 and takes the ordinary point.
    const auto point = ConfigManager::getSystemParam(floorIndex % CHEST_EVERY == 0 ? param::TowerChestFloorPoint
                                                                                   : param::TowerNextFloorPoint);
    const auto row = DupMainController::getModel().getDupCfg(_dupId);
    const int mapId = row && !row->mission_list.empty() ? row->mission_list.front().map_id : 0;
    // A touchable widget of full screen size at the highest order takes the player's touches
    // during the walk. The member is a weak handle, and dropMask removes the widget through it.
    const auto mask = getRootWidget()->createChild<zel::Widget>("GuideLayer");
    const engine::Size screen = game().getWinSize();
    mask->setSize(screen);
    mask->setPosition(screen.width / 2, screen.height / 2);
    mask->setTouchEnabled(true);
    mask->setLocalZOrder(UIDefine::UI_ORDER_MAX);
    _mask = mask.get();
    // Automatic fighting is ended before the move is asked for, as it could otherwise steer the
    // player elsewhere.
    OnHookController::get().stopOnHook();
    // A parameter with fewer than two numbers gives the point 0, 0 instead of reading past its
    // end.
    const engine::Vec2 target{point.size() > 1 ? static_cast<float>(point[0]) : 0,
                              point.size() > 1 ? static_cast<float>(point[1]) : 0};
    // The next fight is requested on arrival, not now. The whileOpen guard drops the callback if
    // the window has closed in the meantime.
    const bool walks = SceneController::get().mainPlayerMoveTo(
        mapId, target, {.onArrival = {whileOpen(), [this, nextId] {
                                          close();
                                          DupMainController::get().requsetContinueFight(nextId);
                                      }}});
    _isWalkingOn = walks;
    // Refused: the player chooses again.
    if (!walks) return chooseAgain();
    // Started only for an accepted walk; a refused one has already gone through chooseAgain, which
    // clears the mask.
    watchTheWalk();
}

void DupPressureSuccessView::watchTheWalk() {
    _walkWatch = game().timer().setTimer(
        WALK_WATCH_SECONDS, {whileOpen(), [this](double) {
                                 const auto player = SceneQueries::getMainPlayerSo();
                                 // Jumping counts as still under way, because a walk may include
                                 // jumps. A missing player counts as stopped. The check runs every
                                 // half second, so a broken walk can hold the screen for about
                                 // that long.
                                 const bool goesOn = player && (player->isMoveState() || player->isJumpClassfyState());
                                 if (_isWalkingOn && !goesOn) chooseAgain();
                             }});
}

void DupPressureSuccessView::chooseAgain() {
    // The countdown stays stopped after a failed walk, so the window now waits for the player's
    // press.
    dropMask();
    _ui.root->setVisible(true);
}

void DupPressureSuccessView::dropMask() {
    // The mask may never have been made or may already be gone, so the handle is tested. This lets
    // active, deactive and chooseAgain call the method in any state.
    if (const auto mask = _mask.get()) mask->removeFromParent();
    _mask = nullptr;
    _isWalkingOn = false;
    // The id is zeroed in the same step as the kill, so a repeated call does not pass on an old
    // timer id.
    game().timer().killTimer(std::exchange(_walkWatch, 0));
}

void DupPressureSuccessView::onLeave() {
    close();
    DupMainController::get().requestExitDup();
}

void DupPressureSuccessView::onConfirm() {
    // The sweep's awards are claimed before the tower's view info is asked for, so the refresh
    // request follows the claim.
    DupMainController::get().requestReceiveSweepAward(DupDefine::PressureType);
    DupStagePanels::get().requestPressureViewInfo();
    close();
}
