/*
 * Fills the trace panel of the boss family's guide dungeon from the dungeon data that guide()
 * fetches. A boss list event, or opening with bosses already known, runs rebuild(), which matches
 * the cards to the bosses, starts a one-second timer and moves the tutorial on. The timer's tick()
 * then keeps health, revival times and gravestones current between events. Cards and bosses are
 * paired by position, index 0 being the boss the tutorial leads to. shrink() swaps the body for a
 * side column, and the exit arrow moves with it.
 */
#include "zelgame/dup/view/trace/DupBossFamilyTraceView.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/GameConsts.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/boss_family_config.h"
#include "schema/dup_config.h"
#include "texts/common.h"
#include "texts/dupStage.h"
#include "texts/guide.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/BossFamilyEvents.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBossFamilyVo.h"
#include "zelgame/dup/view/traceView/TraceExit.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/playerPVP/PlayerPVPController.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/components/render_objects/GraveRo.h"
#include "zelgame/scene/components/render_objects/TitleRo.h"
#include "zelgame/scene/model/SceneTables.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/view/SceneView.h"

namespace {

constexpr int BOSS_DEAD = 1;
/// The monster kind of a boss's gravestone in the guide dungeon.
constexpr int GRAVESTONE = 20;
constexpr engine::Vec2 GRAVE_OFFSET{100, 100};
constexpr double ARRIVAL = 100;
constexpr double HP_PERCENT = 100;
/// The body slides out in this long.
constexpr double SLIDE_SECONDS = 0.3;
constexpr auto NO_TIMES = "#ff5656";
constexpr auto TIMES = "#37ff9f";
using GuideDefine::GUIDE_ID::BOSS_FAMILY;

// Clamped at zero, so a revival time already passed does not turn negative: revival at 1000 with
// the server at 940 gives 60 seconds, at 1010 gives 0.
std::string timeLeft(std::int64_t reviveTime) {
    const auto left = std::max<std::int64_t>(reviveTime - GameData::get().getServerTime(), 0);
    return lang(text::RevivesIn, Time::getHMSByTime(static_cast<double>(left)));
}

}  // namespace

// The model must already hold the data for BossFamilyGuideType, since the pointer is dereferenced
// directly.
DupBossFamilyVo& DupBossFamilyTraceView::guide() {
    return *DupMainController::getModel().getDupVoAs<DupBossFamilyVo>(DupDefine::BossFamilyGuideType);
}

void DupBossFamilyTraceView::onCreate() {
    const auto& content = _ui.panel.content;
    content.btnTeam->setVisible(false);
    content.teamSwitch->setVisible(false);
    content.dropPanel->setVisible(false);
    content.listHolder.redDot->setVisible(false);
    content.btnAddTimes->setVisible(false);
    content.mapName->setState(0);
    // shrink() dereferences _slide without testing it, so it has to exist before the buttons can
    // be pressed.
    _slide.emplace(_ui.panel, SLIDE_SECONDS);
    _ui.panel.wt4.wtTitleTag.rlabTitle->setText("<text align=center>魔窟一层</text>");
    _setGiftOwer = false;
    _arrow.configure({.textId = text::GuideBeatTheBoss}, TraceArrow::Gate::Idle);
}

void DupBossFamilyTraceView::bindAllEvents() {
    const auto& wt4 = _ui.panel.wt4;
    bindEvent(wt4.btnClose, [this] { shrink(true); });
    bindEvent(wt4.btnShow, [this] { shrink(false); });
    bindEvent(wt4.btnExit, &DupBossFamilyTraceView::exit);
    bindEvent(wt4.btnExit2, &DupBossFamilyTraceView::exit);
    bindEvent(_ui.panel.content.btnViewDrop, [] { game().ui().open("DupBossFamilyAwardView"); });
}

void DupBossFamilyTraceView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateBossFamilyInfo>(&DupBossFamilyTraceView::rebuild);
    addGlobalEventHandler<Event::UpdateBossFamilyTimes>(&DupBossFamilyTraceView::showTimes);
    addGlobalEventHandler<Event::GuideNextStep>(&DupBossFamilyTraceView::onGuideNextStep);
}

void DupBossFamilyTraceView::active() {
    PlayerPVPController::get().reqPlayerChangePkmode(GameConsts::PK_MODE_FORECE);
    // The server lists the bosses as the player arrives, before the scene has loaded and this panel opened.
    if (!guide().getDupInfos().empty()) rebuild();
}

void DupBossFamilyTraceView::deactive() {
    // Zeroing the handle matters as much as killing the timer: rebuild() starts a new one only
    // when it finds 0, so a stale handle would leave a reopened panel without ticks.
    killTimer(std::exchange(_timer, 0));
    _arrow.remove();
}

// Cards are kept and refilled. The list grows or shrinks at its end until it has one card for each
// boss: with 3 cards and 2 bosses, item 2 is removed and then its handle popped. An empty boss
// list removes them all.
void DupBossFamilyTraceView::rebuild() {
    const auto& list = _ui.panel.content.listHolder.bossList;
    const auto& bosses = guide().getDupInfos();
    for (; _cards.size() < bosses.size();) _cards.push_back(list->addItem<Card>());
    for (; _cards.size() > bosses.size(); _cards.pop_back()) list->removeItem(static_cast<int>(_cards.size()) - 1);
    for (std::size_t i = 0; i < _cards.size(); ++i) showCard(_cards[i], i);
    list->setVisible(true);
    showTimes();
    // Several list events may arrive while the panel is open, so the timer is started just once.
    // The direct tick() fills in live values without a second's wait.
    if (_timer == 0) {
        tick();
        _timer = setTimer(1, &DupBossFamilyTraceView::tick);
    }
    // Runs last because the tutorial's second step points at the first card, which has to exist by
    // now.
    checkGuide();
}

void DupBossFamilyTraceView::showTimes() {
    const int times = BossFamilyController::getModel().getTimes();
    _ui.panel.content.lblTimes->setText(
        fmt::format("<font color='{}'>{}次</font>", times <= 0 ? NO_TIMES : TIMES, times));
}

// Refills a card that may already show something, so each choice sets both of its outcomes, such
// as binding or unbinding the click. An unknown monster id leaves picture, level and name as they
// were.
void DupBossFamilyTraceView::showCard(const Card& card, std::size_t index) {
    const DupBossFamilyBoss& boss = guide().getDupInfos().at(index);
    if (const auto monster = ConfigManager::findMonster(boss.tid)) {
        card.imgHead->setBackground(fmt::format("icons/avatar/{}.png", monster->headid));
        card.lblLevel->setText(fmt::format("Lv.{}", monster->level));
        card.lblName->setText(monster->name);
    }
    card.headFrame->setState(0);
    card.highlight->setVisible(index == 0);
    if (index == 0) {
        bindEvent(card, &DupBossFamilyTraceView::goToGuideBoss);
    } else {
        unbindEvent(card);
    }
    if (boss.state == BOSS_DEAD) {
        card.stateSwitch->setState(1);
        showRevive(card, boss.time);
    } else {
        card.stateSwitch->setState(0);
        // Full health is a starting value; for the first boss tickFirstBoss() replaces it with the
        // real share when it next runs.
        card.stateSwitch.alive.lblHp->setText(fmt::format("{}%", static_cast<int>(HP_PERCENT)));
        card.stateSwitch.alive.hpBar->setValue(HP_PERCENT);
    }
    bindEvent(card.btnAward, [this, index] { showDrops(index); });
}

void DupBossFamilyTraceView::showRevive(const Card& card, std::int64_t reviveTime) {
    card.stateSwitch.dead.lblRevive->setText(timeLeft(reviveTime));
}

void DupBossFamilyTraceView::tick() {
    const auto& bosses = guide().getDupInfos();
    // The guide dungeon has one gravestone boss, listed second; a list without it leaves the graves as they are.
    if (bosses.size() > 1) {
        const std::string left = Time::getHMSByTime(
            static_cast<double>(std::max<std::int64_t>(bosses[1].time - GameData::get().getServerTime(), 0)));
        for (const auto& monster : SceneController::getAllMonstersVo()) {
            if (monster->getType() != GRAVESTONE) continue;
            const auto object = SceneView::instance()->getObject(monster->getId(), true);
            // A monster can be in the data while its scene object or render object is not there;
            // it is passed over and tried again on the next tick.
            if (!object || !object->getRo()) continue;
            // The part is made once for a gravestone and found again on later ticks, which then
            // only refresh its text.
            auto grave = FigureUtil::partOf<Parts::Grave>(*object);
            if (!grave) {
                grave = object->getRo()->createParts<Parts::Grave>();
                grave->setOffset(GRAVE_OFFSET);
            }
            grave->refreshTime(left);
        }
    }
    for (std::size_t i = 0; i < _cards.size() && i < bosses.size(); ++i) {
        if (i == 0) {
            tickFirstBoss(_cards[0]);
        } else {
            showRevive(_cards[i], bosses[i].time);
        }
    }
}

void DupBossFamilyTraceView::tickFirstBoss(const Card& card) {
    const DupBossFamilyBoss& boss = guide().getDupInfos().front();
    if (boss.state == BOSS_DEAD) {
        showRevive(card, boss.time);
    } else {
        // Health comes from the trace data, not from the boss list. With curHp 450 and maxHp 1200
        // the share is 0.375, so the label reads 37.5% and the bar stands at 37.5.
        const DupBossHp& hp = DupMainController::getModel().getDupTraceVo()._dupBossFamilyData;
        // A boss without health has nothing left to show.
        const double share = hp.maxHp > 0 ? static_cast<double>(hp.curHp) / static_cast<double>(hp.maxHp) : 0;
        card.stateSwitch.alive.lblHp->setText(fmt::format("{:.1f}%", share * HP_PERCENT));
        card.stateSwitch.alive.hpBar->setValue(share * HP_PERCENT);
    }
    if (!_setGiftOwer) markOwner(card);
}

// Without a target, or with one that is not the guide boss, this returns before setting the flag,
// so tickFirstBoss() asks again each second. The first match names the player as owner, and the
// flag then ends the checks.
void DupBossFamilyTraceView::markOwner(const Card& card) {
    const auto target = SceneController::getMainPlayerTarget();
    const auto monster = target ? target->getVo().as<MonsterVo>() : nullptr;
    if (!monster || monster->getConfigID() != GUIDE_BOSS) return;
    _setGiftOwer = true;
    card.stateSwitch.alive.lblOwner->setText(lang(text::BossAwardOwner, MainPlayData::get().getPlayerName()));
    if (const auto hero = SceneView::instance()->mainPlayerSo) {
        if (const auto title = FigureUtil::titleOf(*hero)) title->updateBossOwnTag();
    }
}

// Takes the spawn point from the first mission of the dungeon entered, out of the monster entry
// keyed GUIDE_BOSS. A missing row, mission or entry ends the call with no walk. On-hook starts on
// arrival, not when the walk is ordered.
void DupBossFamilyTraceView::goToGuideBoss() {
    const auto row = ConfigManager::getDupCfg(DupMainController::getModel().getEnterDupId());
    if (!row || row->mission_list.empty()) return;
    const auto& mission = row->mission_list.front();
    const auto spawn = std::ranges::find(mission.mon_list, GUIDE_BOSS, &DupMonsterEntry::key);
    if (spawn == mission.mon_list.end()) return;
    const engine::Vec2 point{static_cast<float>(spawn->value.born_x), static_cast<float>(spawn->value.born_y)};
    SceneController::get().mainPlayerMoveTo(
        mission.map_id, point,
        {.onArrival = {whileOpen(), [] { OnHookController::get().startOnHook(); }}, .radius = ARRIVAL});
}

// Drop rows are numbered from 1, so the card at index 0 reads row 1. A row lists item ids without
// amounts, hence the num of 1. With no row the panel opens with an empty list.
void DupBossFamilyTraceView::showDrops(std::size_t index) {
    const auto row = ConfigManager::getBossFamilyConfig(static_cast<int>(index) + 1);
    std::vector<RewardRecord> drops;
    if (row) {
        for (const int tid : row->award) drops.push_back({.tid = tid, .num = 1});
    }
    AwardCells::show(_ui.panel.content.dropPanel.dropList, drops, {.size = 56, .most = 6});
    showPropPanel(_ui.panel.content.dropPanel);
}

void DupBossFamilyTraceView::shrink(bool hide) {
    const auto& wt4 = _ui.panel.wt4;
    if (hide) {
        // The whole body goes, and the side column with the way back and out stands where the panel began.
        const float offset =
            Ptr<zel::Widget>(wt4)->getDerivedRect().x - Ptr<zel::Widget>(_ui.panel)->getDerivedRect().x;
        _slide->slideOut(offset, {whileOpen(), [this] {
                                      const auto& wt4 = _ui.panel.wt4;
                                      for (const Ptr<zel::Widget> shown :
                                           std::array<Ptr<zel::Widget>, 3>{wt4.wtTitleTag, wt4.btnShow, wt4.btnExit2})
                                          shown->setVisible(true);
                                      // Taking the arrow off a button shows it again: it moves before they hide.
                                      _arrow.update(TraceArrow::SIDE);
                                      wt4.btnExit->setVisible(false);
                                      wt4.btnClose->setVisible(false);
                                      _ui.panel.content.btnViewDrop->setVisible(false);
                                  }});
        return;
    }
    // Opening runs the other way round: the buttons return before the slide starts, and the arrow
    // moves before btnExit2 is hidden, since taking it off would show that button again.
    wt4.btnExit->setVisible(true);
    wt4.btnClose->setVisible(true);
    _ui.panel.content.btnViewDrop->setVisible(true);
    _arrow.update(TraceArrow::BOTTOM);
    for (const Ptr<zel::Widget> hidden : std::array<Ptr<zel::Widget>, 3>{wt4.wtTitleTag, wt4.btnShow, wt4.btnExit2})
        hidden->setVisible(false);
    _slide->slideBack();
}

void DupBossFamilyTraceView::exit() {
    TraceExit::leaveOrAsk(whileOpen(), guide().getIsPass(), text::LeaveSceneAsk);
}

// At step 5, which checkGuide() asked for on btnViewDrop, this opens the same window as that
// button does, and then looks for the next step to give.
void DupBossFamilyTraceView::onGuideNextStep() {
    if (GuideController::get().checkGuideById(BOSS_FAMILY, 5)) game().ui().open("DupBossFamilyAwardView");
    checkGuide();
}

// At most one branch runs for each call, and each passes doGuide() the number after the one it
// tested. Step 2 also needs a card to point at; without one it waits for rebuild(), which calls
// this again. Step 3 points at no widget and sends the player walking at once.
void DupBossFamilyTraceView::checkGuide() {
    GuideController& guideSteps = GuideController::get();
    if (guideSteps.checkGuideById(BOSS_FAMILY, 2) && !_cards.empty()) {
        guideSteps.doGuide(_cards.front(), BOSS_FAMILY, 3);
    } else if (guideSteps.checkGuideById(BOSS_FAMILY, 3)) {
        guideSteps.doGuide({}, BOSS_FAMILY, 4);
        goToGuideBoss();
    } else if (guideSteps.checkGuideById(BOSS_FAMILY, 4)) {
        guideSteps.doGuide(_ui.panel.content.btnViewDrop, BOSS_FAMILY, 5);
    } else if (guideSteps.checkGuideById(BOSS_FAMILY, 6)) {
        const auto& wt4 = _ui.panel.wt4;
        // shrink() shows wtTitleTag when the body is out and hides it when it is back, so its
        // visibility tells where the arrow belongs now.
        _arrow.add(wt4.btnExit, wt4.btnExit2, wt4.wtTitleTag->isVisible() ? TraceArrow::SIDE : TraceArrow::BOTTOM);
        guideSteps.doGuide({}, BOSS_FAMILY, 7);
    }
}
