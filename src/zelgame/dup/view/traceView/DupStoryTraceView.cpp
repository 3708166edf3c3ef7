/*
 * Fills the story dungeon's panel in two parts: what stays fixed for a run (name, awards, exit) is
 * written once, and the goal is redrawn every second. active() hides the panel and clears _filled;
 * refresh() then tries on each tick until the dungeon's config row is found, and fillOnce() shows
 * the panel. The companion's part follows its own events. _show and _showExit decide together
 * which quit button is seen, since one sits in the panel and the other on the tab that replaces it
 * when collapsed.
 */
#include "zelgame/dup/view/traceView/DupStoryTraceView.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "schema/dup_config.h"
#include "schema/monster.h"
#include "schema/pet_tables.h"
#include "texts/common.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupTraceVo.h"
#include "zelgame/dup/view/traceView/TraceContent.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/petDungeon/PetDungeonEvents.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/task/TaskEvents.h"
#include "zelgame/task/trace/TraceRows.h"
#include "zelgame/tip/TipController.h"

void DupStoryTraceView::bindAllEvents() {
    bindEvent(_ui.panel.body.imgTitle.btnQuit, [this] { onBtnQuitClicked(); });
    bindEvent(_ui.panel.btnNode.exitNode, [this] { onBtnQuitClicked(); });
    bindEvent(_ui.panel.body.taskNode, &DupStoryTraceView::onGoalClicked);
    bindEvent(_ui.panel.btnNode.btnOpen, &DupStoryTraceView::toggle);
    bindEvent(_ui.panel.btnHide, &DupStoryTraceView::toggle);
    bindEvent(_ui.panel.body.petNode, &DupStoryTraceView::onPetClicked);
}

void DupStoryTraceView::addAllGlobalEventHandler() {
    using namespace Event;
    // Lets the panel fill as soon as the data comes instead of at the next tick; once it is
    // filled, the timer alone keeps the goal current.
    addGlobalEventHandler<UpdateTyroTraceData>([this] {
        if (!_filled) refresh();
    });
    addGlobalEventHandler<TaskFinish, PlayerLevelChange, UpdatePetDungeonTopStage>(&DupStoryTraceView::updatePetInfo);
    addGlobalEventHandler<ShowArraw>(&DupStoryTraceView::onShowArrow);
}

void DupStoryTraceView::active() {
    DupTraceBase::active();
    _filled = false;
    _show = true;
    _ui.panel.body.taskNode.taskTargetLab->setVisible(false);
    _ui.panel.btnNode->setVisible(false);
    _ui.panel.body.imgTitle.btnQuit->setVisible(false);
    _ui.panel->setVisible(false);
    GuideController& guide = GuideController::get();
    guide.removeGuideArrowOf(_ui.panel.body.imgTitle.btnQuit);
    guide.removeGuideArrowOf(_ui.panel.btnNode.exitNode);
    // A timer left from an earlier activation would go on refreshing beside the new one, with its
    // id lost.
    killTimer(_refreshTimer);
    _refreshTimer = setTimer(REFRESH_SECONDS, [this] { refresh(); });
    refresh();
}

void DupStoryTraceView::deactive() {
    killTimer(std::exchange(_refreshTimer, 0));
    DupTraceBase::deactive();
    GuideController::get().removeGuideArrowOf(_ui.panel.body.imgTitle.btnQuit);
}

Ptr<const DupConfigRow> DupStoryTraceView::row() const {
    return _model->getDupCfg(_model->getEnterDupId());
}

// With no config row for the entered dungeon _filled stays false, so the panel remains hidden and
// the next tick tries again.
void DupStoryTraceView::refresh() {
    const auto dungeon = row();
    if (!_filled && dungeon) fillOnce(*dungeon);
    showGoal();
}

void DupStoryTraceView::fillOnce(const DupConfigRow& dungeon) {
    _filled = true;
    _ui.panel->setVisible(true);
    _ui.panel.body.imgTitle.title->setText(dungeon.name);
    _ui.panel.btnNode.tagTitle->setText(dungeon.name);
    AwardCells::show(_ui.panel.body.awardNode, TraceContent::awardsOf(dungeon.extra_pai),
                     {.size = AWARD_CELL, .most = MOST_AWARDS});
    updatePetInfo();
    // Kept as a field because toggle() needs it to restore the quit button, and onShowArrow() to
    // stay silent in a dungeon without an exit.
    _showExit = dungeon.showExit != 0;
    setExitVisible(_showExit);
}

void DupStoryTraceView::setExitVisible(bool visible) {
    _ui.panel.body.imgTitle.btnQuit->setVisible(visible);
    _ui.panel.btnNode.exitNode->setVisible(visible);
}

// Each goal overwrites the one before in both the label and _targetMonster, so a click on the goal
// concerns the monster that is named. An empty list leaves both as they were.
void DupStoryTraceView::showGoal() {
    const auto label = _ui.panel.body.taskNode.taskTargetLab;
    // With several goals, the last one stands.
    for (const DupTraceMonster& goal : _traceVo->getMonsterList()) {
        label->setText(lang(text::DefeatGoal, TraceContent::monsterName(goal.tid), goal.count, goal.total));
        label->setVisible(true);
        _targetMonster = goal.tid;
    }
}

// Without a companion being collected the whole node is hidden, and onPetClicked() checks for the
// same case.
void DupStoryTraceView::updatePetInfo() {
    const auto petNode = _ui.panel.body.petNode;
    const auto tid = PetController::getModel().getNowCollectingPetTid();
    petNode->setVisible(tid.has_value());
    if (tid) TraceRows::udpatePetTaskPanel(petNode, *tid);
}

void DupStoryTraceView::onPetClicked() {
    const auto tid = PetController::getModel().getNowCollectingPetTid();
    if (!tid) return;
    // At 100 or more the click opens the companion's manual; at 99 it still shows the tip for the
    // companion's item, provided the companion has a config row.
    if (PetController::getModel().getPetProgressByTid(*tid) >= FULL_PROGRESS) {
        PetController::get().openManualView(*tid);
        return;
    }
    if (const auto pet = ConfigManager::getPetCfg(*tid))
        TipController::get().showTipsWithEffectByItemid(pet->item_id, "PetManualView");
}

Ptr<const DupMissionRecord> DupStoryTraceView::getMonsterPos(int monsterTid) const {
    const auto dungeon = row();
    if (!dungeon) return nullptr;
    const auto found = std::ranges::find_if(dungeon->mission_list, [monsterTid](const DupMissionRecord& mission) {
        return std::ranges::any_of(mission.mon_list,
                                   [monsterTid](const auto& entry) { return entry.key == monsterTid; });
    });
    // The result points into the config row's own mission_list and is not a copy.
    return found == dungeon->mission_list.end() ? nullptr : &*found;
}

void DupStoryTraceView::onGoalClicked() {
    // The hunt starts only for a monster that one of the dungeon's missions holds.
    if (_targetMonster != 0 && getMonsterPos(_targetMonster)) OnHookController::get().startHookByCondition();
}

// Swaps the panel for its tab and back. On opening, the tab goes and the quit button returns
// before the slide, and the arrow moves once the slide has ended. On closing, the tab appears only
// after the panel is out.
void DupStoryTraceView::toggle() {
    _show = !_show;
    const auto tab = _ui.panel.btnNode;
    if (_show) {
        tab->setVisible(false);
        _ui.panel.body.imgTitle.btnQuit->setVisible(_showExit);
        return _slide->slideBack({whileOpen(), [this] { updateGuideArrow(TraceArrow::BOTTOM); }});
    }
    const float width = panel()->getWidth();
    // The tab is captured by value because the callback runs after toggle() has returned. The
    // second slide needs the positions as they are after the first: with the tab at x 260 and the
    // panel at 20, it slides by 240.
    _slide->slideOut(width,
                     {whileOpen(), [this, tab] {
                          tab->setVisible(true);
                          // Before the quit button hides: taking the arrow off shows its button again.
                          updateGuideArrow(TraceArrow::SIDE);
                          _ui.panel.body.imgTitle.btnQuit->setVisible(false);
                          // So far back that the tab stands where the panel began, at the screen's edge.
                          _slide->slideOut(Ptr<zel::Widget>(tab)->getDerivedRect().x - panel()->getDerivedRect().x);
                      }});
}

void DupStoryTraceView::onShowArrow() {
    if (!_showExit) return;
    // A visible tab means the panel is collapsed, so the arrow goes to the side; otherwise it goes
    // to the bottom.
    const int choice = _ui.panel.btnNode->isVisible() ? TraceArrow::SIDE : TraceArrow::BOTTOM;
    addGuideArrow(_ui.panel.body.imgTitle.btnQuit, _ui.panel.btnNode.exitNode, choice);
}
