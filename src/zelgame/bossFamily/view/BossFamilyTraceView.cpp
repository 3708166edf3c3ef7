/*
 * Fills and drives the trace panel of a boss family floor. updateBossList rebuilds the rows from
 * the model, drawRow stores each boss's tid and index in its row and binds the clicks, and
 * updateItemInfo refreshes health, return time and owner from those stored values. Refreshes come
 * from global events, from monsters entering, leaving or dying in the scene, and from a frame
 * counter in onUpdate. The team page works apart from the rows: setPanelVisible picks its look and
 * updateTeam fills it.
 */
#include "zelgame/bossFamily/view/BossFamilyTraceView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameConsts.h"
#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "params/bossFamily.h"
#include "params/team.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/bars/ProgressBar.h"
#include "platform/ui/rich/Markup.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/boss_family_config.h"
#include "schema/scene.h"
#include "texts/bossFamily.h"
#include "texts/common.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/BossFamilyEvents.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/bossFamily/view/BossFamilyLooks.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/operateactivity/OperateActivityEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/scene_objects/BaseSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/TeamEvents.h"
#include "zelgame/team/model/TeamMemberVo.h"
#include "zelgame/team/model/TeamModel.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr double BOSS_REACH = 100;
// Stands in for the health and for the maximum when the model has neither, so that such a living
// boss reads 1000 of 1000, which is 100%.
constexpr std::int64_t HP_WITHOUT_RECORD = 1000;
// Bounds the team boxes, the invite rows that fill up the member list, and the count that picks
// the bonus.
constexpr int TEAM_SIZE = 3;
constexpr float AWARD_CELL = 56;
// The values go straight into the page container's setState, so they must match its state numbers.
enum Panel { BossPanel = 0, TeamPanel = 1 };
// Starts at 1, so that the initial 0 of _curTpye equals none of these looks and the first call
// with one of them is drawn.
enum TeamLook { NoTeam = 1, Matching = 2, InTeam = 3 };

BossFamilyModel& bosses() {
    return BossFamilyController::getModel();
}

int currentMap() {
    return MainPlayData::get().mapId;
}

/// The health in percent, raised to the next whole number and kept within 0 and 100; 0 for a maximum of 0.
int percentOf(std::int64_t hp, std::int64_t maxHp) {
    constexpr int FULL = 100;
    if (maxHp <= 0) return 0;
    // The division runs in floating point to keep the fraction that the rounding up needs: 1 of
    // 3000 gives 0.033 and shows 1%, so a boss with health left does not read 0%. The clamp
    // catches health above the maximum, such as 1200 of 1000, which would give 120.
    return std::clamp(ceilToInt(FULL * static_cast<double>(hp) / static_cast<double>(maxHp)), 0, FULL);
}

}  // namespace

// active, hide and show dereference _slide without a check, so it has to be filled before any of
// them runs.
void BossFamilyTraceView::onCreate() {
    _slide.emplace(_ui.panel);
}

void BossFamilyTraceView::bindAllEvents() {
    auto& wt4 = _ui.panel.wt4;
    bindEvent(_ui.panel.wtSide.btnClose, [this] { hide(); });
    bindEvent(_ui.panel.wtSide.btnShow, [this] { show(); });
    bindEvent(wt4.btnExit, &BossFamilyTraceView::askToLeave);
    // This second exit is visible only while the panel is slid aside, when the first one has gone
    // out of sight with the body.
    bindEvent(_ui.panel.wtSide.btnExit2, &BossFamilyTraceView::askToLeave);
    bindEvent(wt4.btnMap, [this] { choosePanel(BossPanel); });
    bindEvent(wt4.btnTeam, &BossFamilyTraceView::onTeamTab);
    bindEvent(wt4.states.bossPage.btnAddTimes, [] { BossFamilyController::get().addTimerLogic(); });
    bindEvent(wt4.states.bossPage.btnViewDrop, [this] {
        BossFamilyController::get().openBossFamilyTotalGift();
        // Opening the list counts as having seen the drops. The model's mark is cleared first,
        // because showRedDot reads it back.
        bosses().setBtnViewDropRedPoint(false);
        showRedDot();
    });
    auto& team = wt4.states.teamPage;
    bindEvent(team.wtNoTeam.createTeam, [] { TeamController::get().reqCreateTeam(1); });
    bindEvent(team.wtNoTeam.teamHall, [] { TeamController::get().openTeamHallUI(); });
    bindEvent(team.wtInTeam.quitTeam, [this] {
        TipController::get().showConfirm(
            lang(text::PromptTitle), lang(text::LeaveTeamAsk),
            {whileOpen(), [] { TeamController::get().reqTeamDelete(MainPlayData::get().getPlayerId(), 1); }});
    });
}

void BossFamilyTraceView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateBossFamilyBoss>(&BossFamilyTraceView::updateBossList);
    // Only a change to a boss family map rebuilds the list; after a change to another map the rows
    // stay as they were.
    addGlobalEventHandler<Event::MapChange>([this] {
        if (MapTypeUtil::isInBossFamily()) updateBossList();
    });
    addGlobalEventHandler<Event::UpdateBossFamilyTimes>(&BossFamilyTraceView::showStamina);
    addGlobalEventHandler<Event::UpdateBossFamilyBossOwnerList, Event::OperateActivityEnterVisible>([this] {
        for (const Row& row : _rows) updateItemInfo(row);
    });
    addGlobalEventHandler<Event::UpdateAllKillBossAward, Event::UpdateViewDropRedPoint>(
        &BossFamilyTraceView::showRedDot);
    addGlobalEventHandler<Event::UpdateMainUITeamMember, Event::UpdateTeamerLevel, Event::UpdateTeamerAvater>(
        &BossFamilyTraceView::updateTeam);
    addGlobalEventHandler<Event::PanelState>([this](const Event::PanelState& state) { setPanelVisible(state.type); });
    // The monsters in view change the owner labels, which show only for bosses in sight.
    SceneModel& scene = SceneModel::get();
    const auto redraw = [this] {
        for (const Row& row : _rows) updateItemInfo(row);
    };
    scene.addEventListener<SceneEvent::AddMonster>(&whileOpen(), [redraw](const SceneEvent::AddMonster&) { redraw(); });
    scene.addEventListener<SceneEvent::RemoveMonster>(&whileOpen(),
                                                      [redraw](const SceneEvent::RemoveMonster&) { redraw(); });
    scene.addEventListener<SceneEvent::DieMonster>(&whileOpen(), [redraw](const SceneEvent::DieMonster& event) {
        // The dead boss leaves the in-range data before the redraw, because drawOwner asks that
        // data whether to show the owner label.
        bosses().removeInBossRangeData(event.vo->getConfigID());
        redraw();
    });
}

// Opens the panel unfolded, on the boss page and with the award panel closed. The frame counter
// restarts at 0, so the first timed refresh comes REFRESH_FRAMES frames later. The team look is
// taken from the team id; if the member list turns out to have entries under another look,
// updateTeam switches to InTeam later.
void BossFamilyTraceView::active() {
    showRedDot();
    enableUpdate(true);
    _ui.panel.wtAward->setVisible(false);
    _isHide = false;
    _slide->resetHome();
    _ui.panel.wtSide.btnClose->setVisible(true);
    _ui.panel.wtSide.btnShow->setVisible(false);
    _ui.panel.wtSide.wtTitleTag->setVisible(false);
    _ui.panel.wtSide.btnExit2->setVisible(false);
    updateBossList();
    _index = 0;
    choosePanel(BossPanel);
    setPanelVisible(TeamController::getModel().getSelfTeamID() != 0 ? InTeam : NoTeam);
    showStamina();
    _lastSelectIdx.reset();
}

void BossFamilyTraceView::deactive() {
    enableUpdate(false);
}

// Rebuilds the list from nothing. The list items, _rows and _aliveDrawn are dropped together, so
// that no stored row or alive flag outlives its item. A map without a scene entry gets an empty
// name.
void BossFamilyTraceView::updateBossList() {
    const int mapId = currentMap();
    const auto scene = ConfigManager::getScene().find(mapId);
    const std::string name = scene ? scene->name : std::string();
    auto& wt4 = _ui.panel.wt4;
    wt4.btnMap.scMapname.labMapOn->setText(name);
    wt4.btnMap.scMapname.labMapOff->setText(name);
    // This label reads markup, so the name is escaped before it is put between the tags.
    _ui.panel.wtSide.wtTitleTag.rlabTitle->setText("<text align=center>" + zel::escapeMarkup(name) + "</text>");
    auto& list = *wt4.states.bossPage.lvBoss;
    list.clearItems();
    _rows.clear();
    _aliveDrawn.clear();
    // Only the rows that the trace order fills: a boss without the server's record has none.
    for (int n = 1; const auto boss = bosses().getCfgByOrder(mapId, n); ++n) {
        // The order numbers are asked for from 1 up to the first one that gives no boss, so a gap
        // ends the list: with nothing returned for 3, a boss at 4 gets no row.
        const auto row = list.addItem<Row>();
        drawRow(row, *boss);
        _rows.push_back(row);
    }
}

// Sets the parts of a row that hold until the next rebuild and leaves the changing ones to
// updateItemInfo. The tid and index are stored on the widget because later refreshes are handed
// nothing but the row.
void BossFamilyTraceView::drawRow(const Row& row, const FloorBoss& boss) {
    const int tid = boss.row->tid;
    const bool isSuper = boss.row->super_boss == 1;
    const bool isAlive = bosses().isBossAlive(tid);
    row->setIntParam("tid", tid);
    row->setIntParam("index", boss.index);
    // Records the state this row is drawn for. It has to be set before updateItemInfo is called
    // below: a missing entry reads as false, so a living boss would seem changed and would rebuild
    // the list from within its own drawing, over and over.
    _aliveDrawn[tid] = isAlive;
    row.scState->setState(isAlive ? 0 : 1);
    row.headFrame->setState(isSuper ? 1 : 0);
    row.btnAward.giftState->setState(isSuper ? 1 : 0);
    row.labName->setText(BossFamilyLooks::nameOf(tid));
    row.labLevel->setText(std::to_string(boss.level) + "级");
    row.imgHead->setPictureName(BossFamilyLooks::headOf(tid));
    row.highlight->setVisible(_lastSelectIdx == boss.index);
    // The click handlers keep the index and look the boss up on each click, because the reference
    // passed in does not outlive the caller's loop step.
    const int index = boss.index;
    bindEvent(row, [this, index] {
        if (const auto chosen = bosses().getBossByIndex(index)) goToBoss(*chosen);
    });
    bindEvent(row.btnAward, [this, index] {
        if (const auto chosen = bosses().getBossByIndex(index)) showAwards(*chosen);
    });
    bindEvent(row.labGiftOwner, [this, tid, index] { actOnOwner(tid, index); });
    updateItemInfo(row);
}

void BossFamilyTraceView::updateItemInfo(const Row& row) {
    const auto tid = static_cast<int>(row->getIntParam("tid"));
    const auto boss = bosses().getBossByIndex(static_cast<int>(row->getIntParam("index")));
    const auto record = bosses().getBoss(tid);
    if (!boss || !record) return;
    // A boss that has died or returned needs the other state of the row, which only drawRow sets.
    // The list is rebuilt and this refresh ends here, since the row it was given is no longer in
    // the list.
    if (bosses().isBossAlive(tid) != _aliveDrawn[tid]) return updateBossList();
    if (!bosses().isBossAlive(tid)) {
        const std::int64_t left = record->refresh_time - GameData::get().getServerTime();
        // The time left is counted against the server's clock. With a return at 5000 and the clock
        // at 4910 it is 90; at 5003 it is -3, and the label stays blank until the model reports
        // the boss alive.
        row.scState.labRevive->setText(left >= 0 ? lang(text::RevivesIn, Time::getHMSByTime(static_cast<double>(left)))
                                                 : "");
    } else {
        // A monster in view gives its own current health. Out of view, the model's last known
        // health is set against the record's maximum: 250 of 1000 shows 25%.
        const auto inView = Ptr(SceneController::getMonsterSoByConfigId(tid));
        const auto monster = inView ? Ptr(inView->getVo()).as<MonsterVo>() : nullptr;
        const std::int64_t maxHp = record->max_hp > 0 ? record->max_hp : HP_WITHOUT_RECORD;
        const int percent = monster ? percentOf(monster->getHp(), monster->getMaxHp())
                                    : percentOf(bosses().getBossHp(tid).value_or(HP_WITHOUT_RECORD), maxHp);
        row.scState.labHp->setText(std::to_string(percent) + "%");
        row.scState.hpBar->setValue(percent, 100);
    }
    drawOwner(row, tid);
}

// getCfgByTid yields the index that getBossByIndex takes. With a gap of 50, a player of level 200
// gets true for a common boss of level 150 and false for one of level 151. Super bosses are exempt
// at any level, and a tid without a boss gives false.
bool BossFamilyTraceView::isFarBelow(int tid) {
    const auto boss = bosses().getBossByIndex(bosses().getCfgByTid(tid));
    const int gap = ConfigManager::getSystemParam(param::BossLootLevelGap);
    return boss && boss->row->super_boss != 1 && MainPlayData::get().level - boss->level >= gap;
}

// The order of the cases matters. The notice that the boss gives no loot comes first and shows
// even when the boss is out of range. Next, a boss without an owner entry or out of range hides
// the label. What remains shows the owner's name, or the text for no owner when the name is empty.
void BossFamilyTraceView::drawOwner(const Row& row, int tid) {
    const auto& label = row.labGiftOwner;
    if (isFarBelow(tid)) {
        label->setVisible(true);
        return label->setText("<font color='#ff5656'>" + lang(text::BossGivesNoLoot) + "</font>");
    }
    const auto owner = bosses().getOwner(tid);
    if (!owner || !bosses().isInBossRangeByBossId(tid)) {
        label->setText("");
        return label->setVisible(false);
    }
    label->setVisible(true);
    // The name goes into a label that reads markup, so it is escaped like the scene's name.
    label->setText(owner->award_owner_name.empty()
                       ? lang(text::AwardOwnerNone)
                       : lang(text::AwardOwnerIs, zel::escapeMarkup(owner->award_owner_name)));
}

// stopOnHook comes before the walk and startOnHook waits for the arrival, so that the two do not
// work against each other on the way. The row is highlighted at once, not on arrival.
void BossFamilyTraceView::goToBoss(const FloorBoss& boss) {
    OnHookController::get().stopOnHook();
    const engine::Vec2 point{static_cast<float>(boss.row->pos_x), static_cast<float>(boss.row->pos_y)};
    SceneController::get().mainPlayerMoveTo(
        boss.row->map_id, point,
        {.onArrival = {whileOpen(), [] { OnHookController::get().startOnHook(); }}, .radius = BOSS_REACH});
    highlight(boss.index);
}

// The row is highlighted even when nothing else follows. A missing owner, an empty name or the
// player himself as owner ends silently, while an owner without an actor in the scene gives a
// message, since there is nobody to attack.
void BossFamilyTraceView::actOnOwner(int tid, int index) {
    highlight(index);
    // Its line tells that it pays the player nothing, and names no owner to go for.
    if (isFarBelow(tid)) return;
    const auto owner = bosses().getOwner(tid);
    if (!owner || owner->award_owner_name.empty() || owner->award_owner == MainPlayData::get().getPlayerId()) return;
    if (!SceneController::getActorSo(owner->award_owner)) {
        return TipController::get().showMsgOnNode(lang(text::OwnerNotInView));
    }
    SceneController::get().playerClickAttack(owner->award_owner);
}

void BossFamilyTraceView::showAwards(const FloorBoss& boss) {
    _awards = BossFamilyLooks::dropPreview(*boss.row, BossFamilyController::get().isInActivityTime(),
                                           MainPlayData::get().sex == GameConsts::SEX_MAN);
    std::vector<RewardRecord> cells;
    for (const int tid : _awards) cells.push_back({.tid = tid, .num = 1});
    // The cells stop at 5, while _awards keeps the whole preview. The num of 1 given to each
    // record is not displayed, because notShowCnt is set.
    AwardCells::show(_ui.panel.wtAward.awardList, cells, {.size = AWARD_CELL, .most = 5, .item = {.notShowCnt = true}});
    showPropPanel(_ui.panel.wtAward);
    highlight(boss.index);
}

// The index is stored as well as drawn, because drawRow reads it to bring the highlight back after
// a rebuild. Rows are matched by the boss's index and not by their position in the list, as the
// trace order may differ.
void BossFamilyTraceView::highlight(int index) {
    _lastSelectIdx = index;
    for (const Row& row : _rows) row.highlight->setVisible(row->getIntParam("index") == index);
}

// Counts frames and not time: _index runs 1, 2, 3 and a refresh falls on 20, 40, 60. Between
// events this is what moves a dead boss's countdown.
void BossFamilyTraceView::onUpdate(double /*dt*/) {
    if (++_index % REFRESH_FRAMES != 0) return;
    // Rows past BossNumPerLayer are left out of the timed refresh and change only with the events.
    const auto shown = std::min<std::size_t>(_rows.size(), BossFamilyConst::BossNumPerLayer);
    for (std::size_t row = 0; row < shown; ++row) updateItemInfo(_rows.at(row));
}

void BossFamilyTraceView::showStamina() {
    const int times = bosses().getTimes();
    _ui.panel.wt4.states.bossPage.labGiftCounts->setText(
        lang(text::TimesLeftCount, times <= 0 ? "#ff5656" : "#37ff9f", times));
}

void BossFamilyTraceView::showRedDot() {
    auto& page = _ui.panel.wt4.states.bossPage;
    // Depends on _isHide as well as on the model, so hide and show call this after they have
    // changed the flag.
    page.wtRedDot->setVisible(bosses().getBtnViewDropRedPoint() && !_isHide);
    page.wtRedDot.labRedNum->setText(std::to_string(bosses().getRedNum()));
}

// The guard makes a repeated call do nothing. The slide covers the panel's width less that of the
// side strip: 300 and 40 would give 260, which leaves just the strip on the screen.
void BossFamilyTraceView::hide() {
    if (_isHide) return;
    _isHide = true;
    auto& side = _ui.panel.wtSide;
    // The body goes out of sight, and the side's buttons come to the screen's edge.
    const float offset = _ui.panel->getWidth() - side->getWidth();
    side.btnClose->setVisible(false);
    side.btnShow->setVisible(true);
    side.wtTitleTag->setVisible(true);
    side.btnExit2->setVisible(true);
    showRedDot();
    _ui.panel.wt4.states.bossPage.btnViewDrop->setVisible(false);
    _slide->slideOut(offset);
}

// Reverses hide and also takes the boss list back to its top. It does nothing while the panel is
// already out.
void BossFamilyTraceView::show() {
    if (!_isHide) return;
    _isHide = false;
    auto& side = _ui.panel.wtSide;
    side.btnClose->setVisible(true);
    side.btnShow->setVisible(false);
    side.wtTitleTag->setVisible(false);
    side.btnExit2->setVisible(false);
    showRedDot();
    _ui.panel.wt4.states.bossPage.btnViewDrop->setVisible(true);
    _ui.panel.wt4.states.bossPage.lvBoss->jumpToTop();
    _slide->slideBack();
}

void BossFamilyTraceView::askToLeave() {
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::LeaveSceneAsk),
                                     {whileOpen(), [] { BossFamilyController::get().sendLeaveBossFamily(); }});
}

// Both tab containers get 0 on the boss page and 1 on the team page, so 0 means chosen for the map
// tab but not chosen for the team tab.
void BossFamilyTraceView::choosePanel(int panel) {
    _curPanel = panel;
    auto& wt4 = _ui.panel.wt4;
    wt4.states->setState(panel);
    wt4.btnMap.scMapname->setState(panel == BossPanel ? 0 : 1);
    wt4.btnTeam.scTeam->setState(panel == TeamPanel ? 1 : 0);
}

// A closed team function ends this before anything changes. Without a team each press opens the
// team hall; with one, the first press only turns the page and a press on the open page brings up
// the team window. _curPanel must therefore be read before choosePanel overwrites it.
void BossFamilyTraceView::onTeamTab() {
    if (!FuncOpenController::get().isFuncOpen(FuncOpenDefine::FuncId::Team, true)) return;
    const bool inTeam = TeamController::getModel().getSelfTeamID() != 0;
    if (_curPanel == TeamPanel) {
        inTeam ? TeamController::get().openTeamUI() : TeamController::get().openTeamHallUI();
    } else if (!inTeam) {
        TeamController::get().openTeamHallUI();
    }
    choosePanel(TeamPanel);
    updateTeam();
}

void BossFamilyTraceView::setPanelVisible(int type) {
    auto& team = _ui.panel.wt4.states.teamPage;
    // A repeated look is skipped, except for InTeam, whose members can change while the look stays
    // the same.
    if (type == _curTpye && type != InTeam) return;
    // Must be set before updateTeam is called below. That method calls back here while members
    // exist and the look is not InTeam, so with the old value the two would call each other
    // without end.
    _curTpye = type;
    team.wtNoTeam->setVisible(type == NoTeam);
    team.wtMatching->setVisible(type == Matching);
    team.wtInTeam->setVisible(type == InTeam);
    team.wtTeamCount->setVisible(type == InTeam);
    if (type == Matching) {
        const auto missions = TeamDefine::MissionDes();
        // The third mission's name is shown; a shorter list leaves the text empty.
        const std::string name = missions.size() > 2 ? missions.at(2).name : std::string();
        team.wtMatching.rlabTarget->setText("<text>" + zel::escapeMarkup(name) + "</text>");
    }
    if (type == InTeam) updateTeam();
}

void BossFamilyTraceView::updateTeam() {
    const auto& members = TeamController::getModel().getSelfTeamMemberList();
    // Members exist under another look: setPanelVisible switches to InTeam and calls this method
    // again, which then gets past this line. Returning here keeps the list from being filled
    // twice.
    if (!members.empty() && _curTpye != InTeam) return setPanelVisible(InTeam);
    updateTeamCount();
    auto& list = *_ui.panel.wt4.states.teamPage.wtInTeam.lvMembers;
    list.clearItems();
    const bool isLeader = TeamController::get().isSelfLeader();
    for (const auto& member : members) {
        const auto row = list.addItem<Member>();
        const bool isSelf = member->id == MainPlayData::get().getPlayerId();
        row.imgLeader->setVisible(member->isLeader());
        row.labName->setText(member->name);
        row.labLevel->setText(std::to_string(member->level) + "级");
        row.imgAvatar->setPictureName(fmt::format("icons/avatar/{}.png", member->avatar_id));
        // A member without a maximum gets an empty bar instead of a division by zero.
        row.hpBar->setValue(
            member->hp_max > 0 ? 100.0 * static_cast<double>(member->hp) / static_cast<double>(member->hp_max) : 0,
            100);
        row.labFollow->setVisible(isLeader && !isSelf && member->isFollowState());
        row.labOffline->setVisible(!isSelf && !member->isOnline());
        row.imgMask->setVisible(!isSelf && !member->isOnline());
        row->setEnabled(!isSelf);
        // The handler copies member, because the loop's reference does not last until the click.
        // The player's own row gets no handler and is disabled above.
        if (!isSelf) bindEvent(row, [member] { TeamController::get().showTeamerOperate(*member); });
    }
    // Fills the list up to TEAM_SIZE with invite rows: one member leaves two of them, a full team
    // none.
    for (auto count = std::ssize(members); count < TEAM_SIZE; ++count) {
        const auto add = list.addItem<layout::BossFamilyTracePanel::Panel::Wt4::States::TeamPage::WtInTeam::AddRow>();
        bindEvent(add, [] { TeamController::get().openTeamInviteUI(); });
    }
}

void BossFamilyTraceView::updateTeamCount() {
    const int count = TeamController::getModel().getTeamMemberNum();
    auto& team = _ui.panel.wt4.states.teamPage;
    // With a count of 2, boxes 0 and 1 keep their colour and box 2 turns grey.
    for (int box = 0; box < TEAM_SIZE; ++box)
        team.wtTeamCount.scTeammatebox.at(static_cast<std::size_t>(box))->setGrayEnabled(box >= count);
    const int shown = std::min(count, TEAM_SIZE);
    // The bonuses lie under consecutive ids that begin at TeamBonusOne: two members read its id
    // plus 1, three its id plus 2. The cap above keeps a larger count from reading past them, and
    // a missing entry counts as 0.
    const int bonus = ConfigManager::getSystemParam<int>(param::TeamBonusOne.id - 1 + shown).value_or(0);
    team.wtTeamCount.labBonus->setText(fmt::format("{}+{}%", lang(text::WordExp), bonus));
    _ui.panel.wt4.btnTeam.scTeam.labTeamOn->setText(fmt::format("队伍({}/{})", count, TEAM_SIZE));
    _ui.panel.wt4.btnTeam.scTeam.labTeamOff->setText(fmt::format("队伍({}/{})", count, TEAM_SIZE));
}

// Reads the tids from the widgets and not from the model, so the result is what is on display even
// if the model has changed since the last rebuild.
std::vector<int> BossFamilyTraceView::shownBosses() const {
    std::vector<int> tids;
    for (const Row& row : _rows) tids.push_back(static_cast<int>(row->getIntParam("tid")));
    return tids;
}
