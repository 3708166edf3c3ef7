/*
 * Draws the boss's state from the model on opening and again on every info event, and turns
 * presses into a walk to the boss or a request to leave. The boss's name, level, head and life
 * come through the info packet, while the place to walk to comes from the period's table row. The
 * countdown runs between refreshes and is stopped when the view closes.
 */
#include "zelgame/worldBoss/view/WorldBossTraceView.h"

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/bars/ProgressBar.h"
#include "schema/monster.h"
#include "schema/worldboss.h"
#include "texts/common.h"
#include "texts/worldBoss.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/worldBoss/WorldBossController.h"
#include "zelgame/worldBoss/WorldBossEvents.h"
#include "zelgame/worldBoss/model/WorldBossModel.h"
#include "zelgame/worldBoss/view/WorldBossLooks.h"

namespace {

/// The walk to the boss ends before its body, as a walk to strike it does, within the reach of a blow.
double standOffFrom(int bossTid) {
    // The boss's size in grid cells sets the distance: a volume of 2 gives two grid lengths plus
    // the extra reach. A boss without a row counts as one cell.
    const auto boss = conf(table::monster).find(bossTid);
    return (boss ? boss->volume : 1) * BattleConsts::GRID_LENGTH + BattleConsts::FAST_MOVE_EXT_DIS;
}

// The values go to the row's state container as they are, so they must agree with the order of its
// states in the layout.
enum LifeState { Standing = 0, Fallen = 1 };

const WorldBossModel& tracedBoss() {
    return WorldBossController::getModel();
}

}  // namespace

void WorldBossTraceView::bindAllEvents() {
    bindEvent(_ui.panel.btnFight, &WorldBossTraceView::goToBoss);
    // The whole row does the same as the fight button and stays on the screen when that button is
    // hidden, which is why goToBoss checks the boss's life itself.
    bindEvent(_ui.panel.bossRow, &WorldBossTraceView::goToBoss);
    bindEvent(_ui.panel.btnExit, &WorldBossTraceView::askToLeave);
}

void WorldBossTraceView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::WorldBossInfoUpdate>(&WorldBossTraceView::refresh);
}

void WorldBossTraceView::active() {
    refresh();
}

void WorldBossTraceView::deactive() {
    _countdown.stop();
}

void WorldBossTraceView::refresh() {
    auto& panel = _ui.panel;
    const auto& info = tracedBoss().getInfo();
    panel.bossRow.labName->setText(WorldBossLooks::nameOf(info.boss_tid));
    panel.bossRow.labLevel->setText(WorldBossLooks::levelOf(info.boss_tid));
    panel.bossRow.imgHead->setPictureName(WorldBossLooks::headOf(info.boss_tid));
    const bool isAlive = tracedBoss().isBossAlive();
    panel.bossRow.scState->setState(isAlive ? Standing : Fallen);
    const int percent = WorldBossLooks::lifePercent(info);
    panel.bossRow.scState.hpBar->setValue(percent, WorldBossLooks::FULL_LIFE);
    panel.bossRow.scState.labHp->setText(fmt::format("{}%", percent));
    panel.bossRow.scState.labFallen->setText(lang(text::WorldBossFallen));
    panel.btnFight->setVisible(isAlive);
    panel.labDeaths->setText(lang(text::WorldBossDeaths, tracedBoss().getDieCount()));
    // An end time of 0 means that no period is running out. The countdown is stopped first, or its
    // next tick would write over the text set here.
    if (info.end_time == 0) {
        _countdown.stop();
        return panel.labTimeLeft->setText(lang(text::WorldBossPeriodOver));
    }
    _countdown.start(info.end_time, [this](std::int64_t left) {
        _ui.panel.labTimeLeft->setText(lang(text::WorldBossEndsIn, Time::getHMSByTime2(static_cast<double>(left))));
    });
}

void WorldBossTraceView::goToBoss() {
    const auto period = tracedBoss().getPeriod();
    // Without a period row there is no place to walk to.
    if (!period || !tracedBoss().isBossAlive()) return;
    // The automatic fight stops for the walk and starts again only on arrival, in a callback bound
    // to this view being open.
    OnHookController::get().stopOnHook();
    const engine::Vec2 point{static_cast<float>(period->pos_x), static_cast<float>(period->pos_y)};
    SceneController::get().mainPlayerMoveTo(period->map_id, point,
                                            {.onArrival = {whileOpen(), [] { OnHookController::get().startOnHook(); }},
                                             .radius = standOffFrom(period->boss_tid)});
}

void WorldBossTraceView::askToLeave() {
    // The request to leave is sent from the confirmation's callback, so declining sends nothing.
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::LeaveSceneAsk),
                                     {whileOpen(), [] { WorldBossController::get().csLeaveWorldBoss(); }});
}
