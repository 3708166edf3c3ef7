/*
 * Paints the panel from the controller's model and sends the player's choices back through the
 * controller. active prepares the panel and calls refresh, which picks the page from the trace
 * state. Once a fight is on, a timer repaints health, stage, power and time, while global events
 * repaint the cooldowns, the cost marks and the goddess. Skill slots count from 1, and costRow is
 * the common source of a slot's price and cooldown length. The start question and the leave
 * question during a fight are held weakly, so that refresh can close the one that the new state
 * has overtaken.
 */
#include "zelgame/defendGoddess/view/traceView/DefendGoddessTraceView.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Events.h"
#include "schema/goddess_fight.h"
#include "texts/common.h"
#include "texts/defendGoddess.h"
#include "zelgame/defendGoddess/DefendGoddessController.h"
#include "zelgame/defendGoddess/DefendGoddessDefine.h"
#include "zelgame/defendGoddess/DefendGoddessEvents.h"
#include "zelgame/defendGoddess/model/DefendGoddessModel.h"
#include "zelgame/defendGoddess/model/GoddessFightTables.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneTables.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/view/TipDialogView.h"

namespace {

using namespace DefendGoddessDefine;

// Slots count from 1: slots 1 and 2 run on a cooldown, slot 3 raises the goddess's level and has
// none. The loops and costRow rely on this split.
constexpr int LEVEL_UP_SLOT = 3;
constexpr int TIMED_SLOTS = 2;
// A double, so that dividing a row's time keeps the fraction: 1500 gives 1.5 seconds, not 1.
constexpr double MILLISECONDS = 1000;
constexpr double PERCENT = 100;
// The page numbers are passed to actState's setState, so they must agree with the order of the
// states in the layout.
constexpr int NOT_STARTED_PAGE = 0;
constexpr int IN_GAME_PAGE = 1;
constexpr std::string_view END_TIP = "GoddessEndTipView";

DefendGoddessModel& goddess() {
    return DefendGoddessController::getModel();
}

bool isFighting() {
    return goddess().getTraceState() == StateType::Fighting;
}

// Measured on the server's clock, so a wrong clock on the device doesn't shift the result. It is
// negative while the given time is still ahead.
std::int64_t secondsSince(std::int64_t time) {
    return GameData::get().getServerTime() - time;
}

// Goes by judgeSelfIsMaster alone; it gates both starting the defence and convening.
bool isOfficer() {
    return GuildController::getModel().judgeSelfIsMaster();
}

}  // namespace

DefendGoddessTraceView::DefendGoddessTraceView(const ViewContext& context)
    : View(context),
      _convene(*this, _ui.panel.actState.wtNotStart.btn_Assemble, _ui.panel.actState.wtNotStart.btn_Assemble.lab4,
               lang(text::GoddessConvene), ButtonCooldown::EndAt::Zero),
      _slide(_ui.panel),
      _arrow({.textId = text::ClickToContinue}, TraceArrow::Gate::Idle, END_TIP) {}

void DefendGoddessTraceView::onCreate() {
    _ui.panel.actState->setState(IN_GAME_PAGE);
    _ui.panel.actState.wtInGame.wtGodness.btnCollect->setVisible(false);
}

void DefendGoddessTraceView::bindAllEvents() {
    const auto& panel = _ui.panel;
    const auto& inGame = panel.actState.wtInGame;
    for (int slot = 1; slot <= countOf(inGame.awardNode.wtSkill); ++slot) {
        const auto& skill = nth(inGame.awardNode.wtSkill, slot);
        // The slot is captured by value, because the handler runs long after the loop variable is
        // gone.
        bindEvent(skill, [this, slot] { useSkill(slot); });
        // Turns the ring's running value into whole seconds. getPercent is used as a share from 0
        // to 1: with a row time of 20000 the cooldown is 20, and a share of 0.26 gives 5.2, shown
        // as 6. Rounding up keeps the count from reading 0 while time is left.
        bindEvent(skill.wtCount.ptCD, zel::ValueChanged, [this, slot] {
            const auto& ring = nth(_ui.panel.actState.wtInGame.awardNode.wtSkill, slot).wtCount;
            const auto row = costRow(slot);
            const double cooldown = row ? row->time / MILLISECONDS : 0;
            ring.labCount->setText(std::to_string(static_cast<int>(std::ceil(ring.ptCD->getPercent() * cooldown))));
        });
        // The end of the animation started by showCooldown takes the whole ring away, so no timer
        // has to watch for the cooldown's end.
        bindEvent(skill.wtCount.ptCD, zel::AnimFinished, [this, slot] {
            nth(_ui.panel.actState.wtInGame.awardNode.wtSkill, slot).wtCount->setVisible(false);
        });
    }
    bindEvent(panel.actState.wtNotStart.imgStart, &DefendGoddessTraceView::askStart);
    bindEvent(panel.actState.wtNotStart.btn_Assemble, &DefendGoddessTraceView::convene);
    bindEvent(inGame.wtGodness, &DefendGoddessTraceView::walkToGoddess);
    bindEvent(panel.wtTop.wtTips, [this] {
        TipController::get().showHelp(lang(text::GoddessRules), _ui.panel.wtTop.wtTips->getDerivedPosition(),
                                      lang(text::HelpTitle));
    });
    bindEvent(panel.wtTop.btnQuit, &DefendGoddessTraceView::askExit);
    bindEvent(_ui.showNode.btnQuit1, &DefendGoddessTraceView::askExit);
    bindEvent(panel.wtTop.btnHide, &DefendGoddessTraceView::collapse);
    bindEvent(_ui.showNode.btnShow, &DefendGoddessTraceView::expand);
}

void DefendGoddessTraceView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::DefendGoddessBegin, Event::DefendGoddessEnd>(&DefendGoddessTraceView::refresh);
    addGlobalEventHandler<Event::DefendGoddessUseSkill>(&DefendGoddessTraceView::showCooldowns);
    // Needs no event named in the call: the type is taken from the handler's own parameter, unlike
    // the handlers around it, which ignore the event's content.
    addGlobalEventHandler(&DefendGoddessTraceView::showPowerChange);
    addGlobalEventHandler<Event::DefendGoddessLvUP>(&DefendGoddessTraceView::showGoddess);
    addGlobalEventHandler<Event::ShowArraw>(&DefendGoddessTraceView::showExitArrow);
}

void DefendGoddessTraceView::active() {
    _ui.showNode->setVisible(false);
    _slide.resetHome();
    _ui.panel.actState.wtNotStart.notice1->setText(lang(text::GoddessWaitingStart));
    _ui.panel.rlabTitle->setText(lang(text::GoddessTraceTitle));
    _arrow.setAnchors({}, {});
    refresh();
    // Has to follow refresh: during a fight, refresh reaches showSkillCosts, which greys the
    // level-up slot without regard to the power. This pass then marks every slot by what the god
    // power can pay.
    showCostMarks();
}

void DefendGoddessTraceView::deactive() {
    // The id goes back to 0 as the timer is killed. startInformation starts a timer only when it
    // finds 0, so a stale id would leave the panel without updates after the next active.
    killTimer(std::exchange(_information, 0));
    _convene.stop();
    _arrow.remove();
}

// The master's page shows until the fight begins.
void DefendGoddessTraceView::refresh() {
    const auto& panel = _ui.panel;
    const bool fighting = isFighting();
    panel.actState->setState(fighting ? IN_GAME_PAGE : NOT_STARTED_PAGE);
    // Between fights the title comes back: nothing is being guarded.
    panel.wtTop.dup_title->setVisible(!fighting);
    panel.wtTop.wtGuarding->setVisible(fighting);
    // The values are painted at once, because the timer's first tick comes only later. Outside a
    // fight they are left as they are, on a page that isn't shown.
    if (fighting) {
        startInformation();
        showInformation();
        showGoddess();
    }
    // Both change markers start hidden; showPowerChange brings one up when the power next changes.
    panel.actState.wtInGame.wtUp->setVisible(false);
    panel.actState.wtInGame.wtDown->setVisible(false);
    closeStaleQuestion(fighting);
}

// Another officer may start the defence while the question waits, and the fight may end while the leave question
// does: either answer no longer means what it asked.
void DefendGoddessTraceView::closeStaleQuestion(bool fighting) {
    // Once the fight is on, the start question is stale; once it is off, the leave question is.
    // The weak handle gives null when the question was never asked or no longer exists, and then
    // nothing happens.
    if (const Ptr<TipDialogView> stale = fighting ? _startQuestion.get() : _leaveQuestion.get()) stale->close();
}

void DefendGoddessTraceView::startInformation() {
    // refresh can run several times in one showing, so a timer that already runs is kept instead
    // of adding a second one. deactive is what ends it.
    if (_information == 0) _information = setTimer(1, &DefendGoddessTraceView::showInformation);
}

void DefendGoddessTraceView::showInformation() {
    const auto& panel = _ui.panel;
    showHealth();
    panel.wtTop.wtGuarding.blaNumber->setText(std::to_string(goddess().getCurMonsterStage()));
    panel.actState.wtInGame.rlab2->setText(std::to_string(goddess().getTraceGodPower()));
    showFightTime();
}

void DefendGoddessTraceView::showGoddess() {
    const auto& godness = _ui.panel.actState.wtInGame.wtGodness;
    const GoddessGuardBoss& boss = goddess().getTraceBossInfo();
    // A boss_tid of 0 means that no boss is known yet. The head and name then keep what they had,
    // as they do when the table has no such monster.
    const auto monster = boss.boss_tid != 0 ? ConfigManager::findMonster(boss.boss_tid) : nullptr;
    if (monster) {
        UIUtil::setAvatar(godness.imgBossHead, monster->headid);
        // The name is escaped because the text is read as markup; special characters in it would
        // otherwise be taken for tags.
        godness.godness->setText(
            fmt::format("{}-{}", zel::escapeMarkup(monster->name), lang(text::LevelN, boss.boss_lv)));
    }
    godness.labLv->setVisible(false);
    // The defence text comes from the level-up skill's row at the goddess's present level, and is
    // emptied when that row is missing.
    const auto level = goddess().getSkillCfg(nth(SKillId, LEVEL_UP_SLOT), boss.boss_lv);
    godness.labDefense->setText(level ? level->desc1 : std::string());
    showCooldowns();
    showSkillCosts();
}

void DefendGoddessTraceView::showHealth() {
    const auto& godness = _ui.panel.actState.wtInGame.wtGodness;
    const GoddessGuardBoss& boss = goddess().getTraceBossInfo();
    // Without the test, a max_hp of 0, as before any boss data, would divide by zero. With 754 of
    // 1000 the ratio is 0.754: the label rounds to 75% and the bar gets 75.4.
    const double ratio = boss.max_hp > 0 ? static_cast<double>(boss.cur_hp) / static_cast<double>(boss.max_hp) : 0;
    godness.hurtPro->setText(fmt::format("{:.0f}%", ratio * PERCENT));
    godness.BossProgressBar->setValue(ratio * PERCENT);
}

void DefendGoddessTraceView::showFightTime() {
    const Time::Duration elapsed = Time::getDHMSByTime(static_cast<double>(secondsSince(goddess().getStartTime())));
    const int seconds = static_cast<int>(elapsed.seconds);
    // The hours appear only once there are some: 125 seconds read 02:05 and 3725 read 01:02:05.
    // The seconds are cast first because the d format accepts integers only.
    const std::string clock = elapsed.hours > 0
                                  ? fmt::format("{:02d}:{:02d}:{:02d}", elapsed.hours, elapsed.minutes, seconds)
                                  : fmt::format("{:02d}:{:02d}", elapsed.minutes, seconds);
    _ui.panel.actState.wtInGame.rlabTime->setText(lang(text::GoddessFightTime, clock));
}

Ptr<const GoddessSkillRow> DefendGoddessTraceView::costRow(int slot) {
    const auto skill = findNth(SKillId, slot);
    if (!skill) return nullptr;
    // Only the level-up's price follows the goddess: at level 4 slot 3 reads its level-4 row,
    // while slots 1 and 2 stay on level 1. Callers must handle null, both for an unknown slot and
    // for a missing row.
    const int level = slot == LEVEL_UP_SLOT ? goddess().getTraceBossInfo().boss_lv : 1;
    return goddess().getSkillCfg(*skill, level);
}

void DefendGoddessTraceView::showSkillCosts() {
    const auto& skills = _ui.panel.actState.wtInGame.awardNode.wtSkill;
    for (int slot = 1; slot <= countOf(skills); ++slot) {
        const auto& skill = nth(skills, slot);
        const auto row = costRow(slot);
        skill.second->setText(row ? std::to_string(row->power) : std::string());
        if (slot != LEVEL_UP_SLOT) continue;
        // The top-level mark belongs to the level-up slot alone; the other slots have left the
        // loop's body by now.
        const bool isTop = goddess().getTraceBossInfo().boss_lv >= TopLevel;
        skill.imgMax->setVisible(isTop);
        skill.skill1->setGrayEnabled(isTop || !row);
    }
}

void DefendGoddessTraceView::showCostMarks() {
    const auto& skills = _ui.panel.actState.wtInGame.awardNode.wtSkill;
    const std::int64_t power = goddess().getTraceGodPower();
    for (int slot = 1; slot <= countOf(skills); ++slot) {
        const auto row = costRow(slot);
        const bool isTop = slot == LEVEL_UP_SLOT && goddess().getTraceBossInfo().boss_lv >= TopLevel;
        // A slot is greyed when it has no row, costs more than the power at hand, or is the
        // level-up at its top. With a price of 80, a power of 79 greys it and 80 doesn't. This is
        // only the look; useSkill makes its own checks on a click.
        nth(skills, slot).skill1->setGrayEnabled(!row || row->power > power || isTop);
    }
}

void DefendGoddessTraceView::showCooldowns() {
    for (int slot = 1; slot <= TIMED_SLOTS; ++slot) showCooldown(slot);
}

void DefendGoddessTraceView::showCooldown(int slot) {
    const auto& ring = nth(_ui.panel.actState.wtInGame.awardNode.wtSkill, slot).wtCount;
    const auto row = costRow(slot);
    const double cooldown = row ? row->time / MILLISECONDS : 0;
    // Leaves the ring untouched when the slot has no row or no cooldown, and keeps the division
    // below from having a zero divisor.
    if (cooldown <= 0) return;
    const auto left = static_cast<double>(goddess().getSkillCDByIndex(slot));
    if (left <= 0) return ring->setVisible(false);
    ring->setVisible(true);
    ring.ptCD->setVisible(true);
    ring.labCount->setVisible(true);
    // The ring jumps to the share still left and runs down from there, so a panel opened in the
    // middle of a cooldown shows the right rest. With 5 of 20 seconds left it starts at 25 and
    // reaches 0 after 5.
    ring.ptCD->jumpToValue(left / cooldown * PERCENT);
    ring.ptCD->animateTo(0, left);
}

void DefendGoddessTraceView::showPowerChange(const Event::DefendGoddessPowerAdd& change) {
    const auto& inGame = _ui.panel.actState.wtInGame;
    // The sign picks the marker and llabs drops it from the number: 30 shows 30 on wtUp, -30 shows
    // 30 on wtDown. A change of 0 counts as a loss here.
    const bool isGain = change.value > 0;
    const Ptr<zel::Widget> marker = isGain ? Ptr<zel::Widget>(inGame.wtUp) : Ptr<zel::Widget>(inGame.wtDown);
    (isGain ? inGame.wtUp.lab5 : inGame.wtDown.lab5)->setText(std::to_string(std::llabs(change.value)));
    marker->setVisible(true);
    // A marker from an earlier change may be half faded or hidden. Its opacity is restored and its
    // old actions are stopped, or the old sequence would go on to hide the marker during the new
    // fade.
    marker->setOpacity(255);
    marker->stopAllActions();
    std::vector<engine::Action> steps;
    steps.push_back(engine::action::fadeOut(MarkerFade));
    steps.push_back(engine::action::hide());
    marker->runAction(engine::action::sequence(std::move(steps)));
    showCostMarks();
}

void DefendGoddessTraceView::useSkill(int slot) {
    auto& tips = TipController::get();
    const auto row = costRow(slot);
    if (!row) return;
    // The price is tested before the top level and the cooldown, so a player short of power gets
    // that message even when another reason applies too.
    if (goddess().getTraceGodPower() < row->power) return tips.showMsgOnNode(lang(text::NotEnoughGodPower));
    if (slot == LEVEL_UP_SLOT) {
        if (goddess().getTraceBossInfo().boss_lv >= TopLevel) return tips.showMsgOnNode(lang(text::GoddessAtTopLevel));
        DefendGoddessController::get().requestUseSkill(slot);
        // The level is raised locally without waiting for the server's answer. showGoddess and the
        // second costRow call must come after it, so that they read the new level's row: going
        // from 4 to 5, the message is the level-5 text.
        goddess().setBossLvUp();
        showGoddess();
        if (const auto raised = costRow(slot)) tips.showMsgOnNode(raised->desc2);
        return;
    }
    if (goddess().getSkillCDByIndex(slot) > 0) return tips.showMsgOnNode(lang(text::SkillCoolingDown));
    tips.showMsgOnNode(row->desc2);
    // Stores the moment of use, not a remaining time; the next getSkillCDByIndex test then refuses
    // a second click before any reply arrives.
    goddess().setSkillCDByIndex(slot, GameData::get().getServerTime());
    DefendGoddessController::get().requestUseSkill(slot);
}

void DefendGoddessTraceView::askStart() {
    auto& tips = TipController::get();
    const bool hasAttempts = goddess().getRemainTimes() > 0;
    // Without attempts everyone gets the same message; only when some remain is a player without
    // the rank told who may start.
    if (!isOfficer())
        return tips.showMsgOnNode(lang(hasAttempts ? text::GoddessOnlyMasterStarts : text::NoAttemptsLeft));
    if (!hasAttempts) return tips.showMsgOnNode(lang(text::NoAttemptsLeft));
    _startQuestion = tips.showConfirm(lang(text::NoticeTitle), lang(text::GoddessStartAsk),
                                      {whileOpen(), [] { DefendGoddessController::get().requestStart(); }});
}

void DefendGoddessTraceView::convene() {
    auto& tips = TipController::get();
    if (!isOfficer()) return tips.showMsgOnNode(lang(text::GoddessOnlyMasterConvenes));
    if (!DefendGoddessController::get().checkInActivityTime())
        return tips.showMsgOnNode(lang(text::GoddessConveneHours));
    // A click during the cooldown is dropped without a message, after the rank and the hours have
    // been tested.
    if (_convene.isCooling()) return;
    DefendGoddessController::get().requestSCConveneMember();
    // start takes an end time, not a length: at server time 1000 the button cools until 1005.
    _convene.start(GameData::get().getServerTime() + ConveneSeconds);
}

void DefendGoddessTraceView::askExit() {
    auto& controller = DefendGoddessController::get();
    // Outside a fight there is nothing to lose, so the exit is requested at once. During one, the
    // player must confirm, and the exit is marked as the player's own before the request goes out.
    if (!isFighting()) return controller.requestExit();
    _leaveQuestion = TipController::get().showConfirm(lang(text::NoticeTitle), lang(text::GoddessLeaveAsk),
                                                      {whileOpen(), [] {
                                                           auto& goddessFight = DefendGoddessController::get();
                                                           goddessFight.setExitBySelf(true);
                                                           goddessFight.requestExit();
                                                       }});
}

void DefendGoddessTraceView::walkToGoddess() {
    const auto rows = ConfigManager::getGoddessMonsterConfig(goddess().getMonseterCfgName());
    // front on an empty list is undefined, so an unknown configuration ends the walk here.
    // Otherwise the first row's position is the goal, on the map the player is on.
    if (rows.empty()) return;
    const engine::Vec2 goal{static_cast<float>(rows.front().pos.x), static_cast<float>(rows.front().pos.y)};
    SceneController::get().mainPlayerMoveTo(MainPlayData::get().mapId, goal, {.radius = WalkRadius});
}

void DefendGoddessTraceView::collapse() {
    // The button that brings the panel back appears only when the slide has ended, while the arrow
    // moves to its side anchor at once. expand undoes both, hiding the button before the panel
    // slides back.
    _slide.slideOut(_ui.panel->getWidth(), {whileOpen(), [this] { _ui.showNode->setVisible(true); }});
    _arrow.update(TraceArrow::SIDE);
}

void DefendGoddessTraceView::expand() {
    _ui.showNode->setVisible(false);
    _slide.slideBack();
    _arrow.update(TraceArrow::BOTTOM);
}

void DefendGoddessTraceView::showExitArrow() {
    // The title tag's visibility decides where the arrow first sits: BOTTOM when it is visible,
    // otherwise SIDE, the anchor collapse uses. Both quit buttons are handed over, one for each
    // form of the panel.
    const int anchor = _ui.panel.wtTop.wtTitleTag->isVisible() ? TraceArrow::BOTTOM : TraceArrow::SIDE;
    _arrow.add(_ui.panel.wtTop.btnQuit, _ui.showNode.btnQuit1, anchor);
}
