/*
 * Runs the side panel shown on the field, with a task page and a dup page behind two tabs. Opening
 * builds both pages before one is shown, then starts two one-second clocks, one for the monster
 * row and one for the dup page or its tab's red dot. _showType says which page is in front, and
 * the red dots depend on it, so it is set before they are refreshed. Task, monster and bag events
 * redraw the parts they touch. The row lists mirror the items of the task list and are emptied and
 * refilled together with it.
 */
#include "zelgame/extraterritorialWar/view/ExtraterritorialTaskTraceView.h"

#include <algorithm>
#include <map>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "protocol/PropsProtocol.h"
#include "protocol/TaskProtocol.h"
#include "schema/award.h"
#include "schema/monster.h"
#include "schema/region_boss.h"
#include "schema/region_dup.h"
#include "schema/region_field.h"
#include "schema/scene.h"
#include "schema/task.h"
#include "texts/common.h"
#include "texts/extraterritorialWar.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarEvents.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/extraterritorialWar/model/constData/ExtraterritorialWarDefine.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/control/SceneQueries.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/TaskEvents.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/task/topics/TaskAutoDo.h"
#include "zelgame/task/topics/TaskNpcs.h"
#include "zelgame/task/topics/TaskTexts.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace ExtraterritorialWarDefine;

// The numbers in these three enums are state indices handed to setState(), so they must match the
// layout.
enum PageLook : int { TaskLook = 0, DupLook = 1 };
enum MonsterLook : int { CountLook = 0, CountdownLook = 1 };
enum TabLook : int { Unselected = 0, Selected = 1 };
constexpr double CLOCK_SECONDS = 1;
constexpr double HOOK_DELAY = 0.1;
/// A task row's award cells, as large as the task trace's, so that their counts fit.
constexpr float AWARD_CELL = 42;
constexpr int MOST_AWARDS = 4;

ExtraterritorialWarModel& field() {
    return ExtraterritorialWarController::getModel();
}

// Negative once the given server time has passed.
std::int64_t secondsTo(std::int64_t time) {
    return time - GameData::get().getServerTime();
}

void giftPreview(const std::vector<RewardRecord>& rewards, Ptr<zel::Widget> beside) {
    TipController::get().showGiftPreview(rewards,
                                         {.title = lang(text::RegionAwardPreview), .point = beside->getScreenCenter()});
}

// An unknown award id gives an empty list.
std::vector<RewardRecord> awardOf(int awardId) {
    const auto award = ConfigManager::getAwardInfo(awardId);
    return award ? award->index : std::vector<RewardRecord>{};
}

/// An escort that the task has fallen back from ends with it.
void endFallenEscort(const TaskRecord& task) {
    const auto player = SceneQueries::getMainPlayerVo();
    // The emptiness check has to stand first, as front() needs an entry.
    const bool isEscort = !task.content.empty() && task.content.front().event == TaskTarget::Convoy;
    if (!player || !isEscort || task.is_finish != TaskState::BranchTaskTrigger || player->getConvoyPetLv() <= 0) return;
    // Zero also ends the matter: the next drawing of the same task stops at the level check above
    // and does not cancel the called NPC again.
    player->setConvoyPetLv(0);
    TaskNpcs::cancleCallNpc();
}

}  // namespace

void ExtraterritorialTaskTraceView::onCreate() {
    // Ticket ids come from the region points and from the boss data; the set drops repeats.
    // onBagRefresh() uses it to tell whether a bag change concerns the dup page.
    for (const RegionPointRow& point : conf(table::region_point).rows()) _ticketItems.insert(point.item_tid);
    for (const int tid : field().getBossVo().getBossTicketTidList()) _ticketItems.insert(tid);
    // Looked up once, for the map the player is on now. It can come back empty, so its users check
    // it.
    _scene = ConfigManager::getScene(MainPlayData::get().mapId);
    _slide.emplace(_ui.panel);
}

void ExtraterritorialTaskTraceView::bindAllEvents() {
    auto& body = _ui.panel.body;
    bindEvent(body.btnDupTab, [this] { showPage(showDup); });
    bindEvent(body.btnTaskTab, [this] { showPage(showTask); });
    bindEvent(_ui.panel.wtSide.btnCollapse, &ExtraterritorialTaskTraceView::toggle);
    bindEvent(_ui.panel.wtSide.btnExpand, &ExtraterritorialTaskTraceView::toggle);
    bindEvent(body.btnExit, &ExtraterritorialTaskTraceView::askToLeave);
    bindEvent(_ui.wtTag.btnExit2, &ExtraterritorialTaskTraceView::askToLeave);
    // The dot that onBagRefresh() lights goes out on the click; the list itself opens in onDrops()
    // when the drops arrive.
    bindEvent(body.btnDrop, [this] {
        _ui.panel.body.dropDot->setVisible(false);
        ExtraterritorialWarController::get().requesetDropAward();
    });
}

void ExtraterritorialTaskTraceView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::TaskInfoUpdate>([this] {
        buildTaskPage();
        drawMonsterRow();
        if (_showType == showDup) refreshTaskTabRedDot();
    });
    addGlobalEventHandler(&ExtraterritorialTaskTraceView::onTaskUpdate);
    addGlobalEventHandler(&ExtraterritorialTaskTraceView::onSelectTask);
    addGlobalEventHandler<Event::UpdateExtraterritorialMonsterData>([this] {
        drawMonsterRow();
        if (_showType == showDup) refreshTaskTabRedDot();
    });
    addGlobalEventHandler(&ExtraterritorialTaskTraceView::onDrops);
    addGlobalEventHandler(&ExtraterritorialTaskTraceView::onBagRefresh);
    addGlobalEventHandler<Event::BAG_INIT>(&ExtraterritorialTaskTraceView::buildDupPage);
}

void ExtraterritorialTaskTraceView::active(std::optional<int> showType) {
    // Without a wanted page the dup page opens.
    _showType = showType.value_or(showDup);
    // Each opening starts expanded, even if the panel was collapsed before, so arrows, tag, body
    // and position are all put back together with the flag.
    _isExpanded = true;
    _ui.panel.wtSide.btnCollapse->setVisible(true);
    _ui.panel.wtSide.btnExpand->setVisible(false);
    _ui.wtTag->setVisible(false);
    _ui.panel.body->setVisible(true);
    _slide->resetHome();
    buildTaskPage();
    buildDupPage();
    // Comes after both builds, since it clears highlights and redraws rows that they create.
    showPage(_showType);
    // Zero means that no clock has been started, so opening again does not add a second one.
    if (_bossClock == 0) _bossClock = setTimer(CLOCK_SECONDS, &ExtraterritorialTaskTraceView::bossTick);
    if (_monsterClock == 0) _monsterClock = setTimer(CLOCK_SECONDS, &ExtraterritorialTaskTraceView::monsterTick);
}

void ExtraterritorialTaskTraceView::deactive() {
    // The effect and its flag are cleared together; a flag left on would make drawMonsterRow()
    // believe that the row still glows.
    if (_monsterRow) UIUtil::removeEffect(*_monsterRow, GLOW_EFFECT);
    _monsterGlow = false;
    _dupPage.stop();
    View::deactive();
}

// The task page.

void ExtraterritorialTaskTraceView::buildTaskPage() {
    auto& list = *_ui.panel.body.pages.lvTask;
    // Remembered to decide at the end whether the list goes back to its top.
    const int before = list.getItemCount();
    list.clearItems();
    // These rows belong to items that have just been removed, so they must not outlive them.
    _taskRows.clear();
    _spotRows.clear();
    _monsterRow = list.addItem<MonsterRow>();
    // A new row has no glow yet. With the flag still on, drawMonsterRow() would see no change and
    // leave the row dark while monsters are out.
    _monsterGlow = false;
    (*_monsterRow)->setTouchEnabled(true);
    bindEvent(*_monsterRow, [] {
        if (field().getMonsterVo().getCurrentMonstersCount() > 0)
            TipController::get().showMsgOnNode(lang(text::SpecialMonstersOut));
    });
    bindEvent(_monsterRow->btnAward, [this] { giftPreview(awardOf(MonsterAwardId), _monsterRow->btnAward); });
    UIUtil::setAvatar(_monsterRow->imgHead, ROW_AVATAR);
    drawMonsterRow();
    for (const TaskRecord& task : TaskController::get().getExtraterritoriaTask()) {
        // Submitted tasks get no row, so a list holding nothing else counts as empty below and
        // brings up the hunting spots.
        if (TaskController::get().isTaskSubmit(task.task_id)) continue;
        const auto row = list.addItem<TaskRow>();
        _taskRows.emplace_back(task.task_id, row);
        drawTaskRow(row, task);
        bindEvent(row, [this, taskId = task.task_id] { goToTask(taskId); });
    }
    if (_taskRows.empty() && _scene) {
        // Pointers are sorted in place of the spots, so the scene's own order stays untouched. The
        // click handlers keep these pointers, which is why _scene must not be replaced while the
        // rows live.
        std::vector<const SceneMonsterPoint*> spots;
        for (const SceneMonsterPoint& spot : _scene->monsterpoint) spots.push_back(&spot);
        // Lowest level first; spots of equal level keep the scene's order.
        std::ranges::stable_sort(spots, {}, &SceneMonsterPoint::monster_lv);
        for (const SceneMonsterPoint* spot : spots) {
            const auto row = list.addItem<SpotRow>();
            _spotRows.push_back(row);
            drawSpotRow(row, *spot);
            bindEvent(row, [this, spot] { goToSpot(*spot); });
            bindEvent(row.btnAward, [row, tid = spot->rawid] {
                const auto show = ConfigManager::getRegionMonsterAward(tid);
                giftPreview(show ? show->awards : std::vector<RewardRecord>{}, row.btnAward);
            });
        }
    }
    list.adjustLayout();
    // An update that keeps the number of rows leaves the player's scroll position alone. When one
    // of four tasks is submitted, the count falls from 5 to 4, the monster row included, and the
    // list jumps up.
    if (list.getItemCount() != before) list.jumpToTop();
}

void ExtraterritorialTaskTraceView::drawMonsterRow() {
    // Events and the clock may ask for this before the first build.
    if (!_monsterRow) return;
    const ExtraterritorialMonsterVo& monsters = field().getMonsterVo();
    const int alive = monsters.getCurrentMonstersCount();
    const bool glow = alive > 0;
    // This runs every second, so the effect is touched only when the glow really changes.
    if (glow != _monsterGlow) {
        _monsterGlow = glow;
        FieldDupPage::setRowGlow(*_monsterRow, glow);
    }
    if (glow) {
        _monsterRow->state->setState(CountLook);
        _monsterRow->state.rlabCount->setText(
            lang(text::SpecialMonstersOnField, alive, monsters.getTotalMonstersCount()));
        return;
    }
    _monsterRow->state->setState(CountdownLook);
    const std::int64_t left = secondsTo(monsters.getNextMonsterRefreshedTime());
    // Once the time has passed, the last text stays until new monster data arrives, so no negative
    // time is shown.
    if (left >= 0) {
        _monsterRow->state.rlabCountdown->setText(lang(text::RefreshIn, Time::getHMSByTime(static_cast<double>(left))));
    }
}

void ExtraterritorialTaskTraceView::drawTaskRow(const TaskRow& row, const TaskRecord& task) {
    // Drawing a row can thus end an escort; this is the place where a task's fall back is noticed.
    endFallenEscort(task);
    const auto config = ConfigManager::getTask(task.task_id);
    row.rlabTitle->setText(lang(text::MainTaskTitle, config ? config->name : std::string()));
    row.rlabDesc->setText(TaskTexts::createTaskDesc(task.task_id));
    if (config) {
        // A type without an icon leaves the row's picture as it is.
        if (const std::string icon = TaskDefine::DisplayTypeTitle(config->displayType); !icon.empty())
            row.imgType->setPictureName(icon);
    }
    if (task.content.empty()) return;
    if (const auto reward = ConfigManager::getExtraterritorialTaskConfig(task.content.front().index))
        AwardCells::show(row.awards, reward->reward, {.size = AWARD_CELL, .most = MOST_AWARDS});
}

void ExtraterritorialTaskTraceView::drawSpotRow(const SpotRow& row, const SceneMonsterPoint& spot) {
    // The row carries its spot's id, by which goToSpot() finds it again.
    row->setIntParam("spot", spot.id);
    const auto monster = conf(table::monster).find(spot.rawid);
    if (monster) UIUtil::setAvatar(row.imgHead, monster->headid);
    row.labName->setText(spot.monster_name);
    // The monster table's level wins; the spot's own level stands in when the monster is unknown.
    row.labLevel->setText(lang(text::LevelN, monster ? monster->level : spot.monster_lv));
    row.rlabTicket->setText(lang(text::HuntingSpotNoTicket));
}

// Redraws a single row in place and leaves list and scroll position alone. A task without a row is
// ignored, and one that has left the task list keeps its old look until the next rebuild.
void ExtraterritorialTaskTraceView::onTaskUpdate(const Event::TaskUpdate& event) {
    const auto found = std::ranges::find(_taskRows, event.taskId, &std::pair<int, TaskRow>::first);
    if (found == _taskRows.end()) return;
    const std::vector<TaskRecord> tasks = TaskController::get().getExtraterritoriaTask();
    const auto task = std::ranges::find(tasks, event.taskId, &TaskRecord::task_id);
    if (task != tasks.end()) drawTaskRow(found->second, *task);
}

void ExtraterritorialTaskTraceView::onSelectTask(const Event::SelectTask& event) {
    if (_showType != showTask) return;
    // Compares every row, so choosing one task also takes the highlight from the one before.
    for (const auto& [taskId, row] : _taskRows) row.highlight->setVisible(taskId == event.taskId);
}

void ExtraterritorialTaskTraceView::goToTask(int taskId) {
    GuideController::get().setGuideState(false);
    // Automatic fighting is stopped before the walk to the task begins.
    OnHookController::get().stopOnHook();
    TaskAutoDo::gotoTaskTarget(taskId);
}

void ExtraterritorialTaskTraceView::goToSpot(const SceneMonsterPoint& spot) {
    clearSpotHighlights();
    const auto found =
        std::ranges::find_if(_spotRows, [&spot](const SpotRow& row) { return row->getIntParam("spot") == spot.id; });
    if (found != _spotRows.end()) found->highlight->setVisible(true);
    const engine::Vec2 point{static_cast<float>(spot.posx), static_cast<float>(spot.posy)};
    // Fighting starts on arrival and is limited to the spot's own monster. The template id is
    // copied, so the callback does not depend on the spot.
    SceneController::get().mainPlayerMoveTo(
        0, point, {.onArrival = {whileOpen(), [tid = spot.rawid] {
                                     OnHookController::get().startOnHook(
                                         HOOK_DELAY, {{.kind = ObjectType::Monster, .templateId = tid}});
                                 }}});
}

void ExtraterritorialTaskTraceView::monsterTick() {
    drawMonsterRow();
}

void ExtraterritorialTaskTraceView::buildDupPage() {
    _dupPage.build();
}

// Behind the task page the clock only keeps the dup tab's red dot up to date; the page itself is
// advanced while it is in front.
void ExtraterritorialTaskTraceView::bossTick() {
    if (_showType != showDup) return refreshDupTabRedDot();
    _dupPage.tick();
}

// The panel.

void ExtraterritorialTaskTraceView::showPage(int showType) {
    // Has to be first: the red dot methods and bossTick() below all read it.
    _showType = showType;
    auto& body = _ui.panel.body;
    const bool isDup = showType == showDup;
    body.pages->setState(isDup ? DupLook : TaskLook);
    body.btnDupTab.look->setState(isDup ? Selected : Unselected);
    body.btnTaskTab.look->setState(isDup ? Unselected : Selected);
    if (isDup) {
        refreshTaskTabRedDot();
        _dupPage.clearHighlights();
        clearSpotHighlights();
        // Brings the page up to date at once instead of up to a second later.
        bossTick();
    } else {
        // The tab in front needs no hint. Going to the dup page, the call at the end clears the
        // other dot in the same way.
        UIUtil::setRedDocVisible(body.btnTaskTab, false);
        for (const auto& [taskId, row] : _taskRows) row.highlight->setVisible(false);
        drawMonsterRow();
    }
    refreshDupTabRedDot();
}

// Lit when three things hold: the dup page is in front, special monsters are out, and the stored
// drop count is still below DROPS_ENOUGH.
void ExtraterritorialTaskTraceView::refreshTaskTabRedDot() {
    const bool shown =
        _showType == showDup && field().getMonsterVo().getCurrentMonstersCount() > 0 && dropCount() < DROPS_ENOUGH;
    UIUtil::setRedDocVisible(_ui.panel.body.btnTaskTab, shown);
}

void ExtraterritorialTaskTraceView::refreshDupTabRedDot() {
    const bool shown = _showType == showTask && field().getBossVo().getIsBossOpening();
    UIUtil::setRedDocVisible(_ui.panel.body.btnDupTab, shown);
}

// The player id is part of the key, so several characters on one device keep separate counts.
std::string ExtraterritorialTaskTraceView::dropCountKey() const {
    return MainPlayData::get().getPlayerId() + DROP_COUNT_KEY;
}

int ExtraterritorialTaskTraceView::dropCount() const {
    return static_cast<int>(game().preferences().getInt(dropCountKey()));
}

void ExtraterritorialTaskTraceView::onBagRefresh(const Event::BagRefresh& change) {
    int drops = 0;
    bool ticketChanged = false;
    if (change.packet) {
        for (const ItemRecord& item : change.packet->updates) {
            // Counts records, not pieces: one dropped record with a quantity of 5 adds 1.
            if (item.source == BagDefine::SourceType::Drop) ++drops;
            ticketChanged = ticketChanged || _ticketItems.contains(item.tid);
        }
    }
    // Tickets that were used up appear only among the removed items, so these are checked too.
    for (const auto& gone : change.delList) ticketChanged = ticketChanged || _ticketItems.contains(gone->getTid());
    // Saved before the early return, because drops count even when no ticket is among the changes.
    if (drops > 0) game().preferences().setInt(dropCountKey(), dropCount() + drops);
    if (!ticketChanged) return;
    buildDupPage();
    // Reached only when a ticket changed, so other drops raise the count without lighting the dot.
    if (drops > 0) _ui.panel.body.dropDot->setVisible(true);
}

void ExtraterritorialTaskTraceView::onDrops(const Event::ExtraterritorialDropAward& event) {
    // Joins records of the same item, so drops of 2 and 3 show as one entry of 5. The remaining
    // fields come from the first record.
    std::map<int, RewardRecord> merged;
    for (const RewardRecord& drop : event.drops) {
        if (!ConfigManager::getItemData(drop.tid)) {
            log_warn("today's drops leave out the unknown item {}", drop.tid);
            continue;
        }
        auto [entry, isNew] = merged.try_emplace(drop.tid, drop);
        if (!isNew) entry->second.num += drop.num;
    }
    std::vector<RewardRecord> list;
    for (const auto& [tid, drop] : merged) list.push_back(drop);
    // Highest color first. The map has already ordered the items by id, and the stable sort keeps
    // that order within a color.
    std::ranges::stable_sort(list, std::greater{}, &RewardRecord::color);
    TipController::get().showGiftPreview(list, {.title = lang(text::TodaysDropsTitle),
                                                .point = _ui.panel.body.btnDrop->getScreenCenter(),
                                                .emptyText = lang(text::NoDropsToday),
                                                .onGo = {whileOpen(), [this] { goToNearestSpot(); }},
                                                .helpTextId = text::RegionHuntRule});
}

void ExtraterritorialTaskTraceView::goToNearestSpot() {
    // Besides a missing scene this catches an empty spot list, for which min_element() would
    // return the end and leave nothing to dereference.
    if (!_scene || _scene->monsterpoint.empty()) return;
    const MainPlayData& player = MainPlayData::get();
    const auto distance = [&player](const SceneMonsterPoint& spot) {
        // Kept in 64 bits for the squares: a difference of 60000 gives 3.6 billion, more than a
        // 32-bit int holds. The squared distance is enough to compare, and of equally near spots
        // the first wins.
        const std::int64_t dx = spot.posx - player.pos_x;
        const std::int64_t dy = spot.posy - player.pos_y;
        return dx * dx + dy * dy;
    };
    goToSpot(*std::ranges::min_element(_scene->monsterpoint, {}, distance));
}

void ExtraterritorialTaskTraceView::toggle() {
    _isExpanded = !_isExpanded;
    auto& side = _ui.panel.wtSide;
    side.btnCollapse->setVisible(_isExpanded);
    side.btnExpand->setVisible(!_isExpanded);
    if (_isExpanded) {
        _ui.wtTag->setVisible(false);
        // The body must be visible again before the panel slides back in.
        _ui.panel.body->setVisible(true);
        return _slide->slideBack();
    }
    // Out of sight by the panel's whole width, then back in by the arrow's, so that only the expand arrow shows.
    const float width = _ui.panel->getWidth();
    // With a panel 300 wide and an arrow 40 wide, it slides out by 300, swaps body and tag unseen,
    // then settles at 260.
    _slide->slideOut(width, {whileOpen(), [this, width] {
                                 _ui.wtTag->setVisible(true);
                                 _ui.panel.body->setVisible(false);
                                 _slide->slideOut(width - _ui.panel.wtSide.btnExpand->getWidth());
                             }});
}

void ExtraterritorialTaskTraceView::askToLeave() {
    const auto player = SceneQueries::getMainPlayerVo();
    const bool escorting = player && player->getConvoyPetLv() > 0;
    TipController::get().showConfirm(lang(text::PromptTitle),
                                     lang(escorting ? text::LeaveWhileEscortingAsk : text::LeaveSceneAsk),
                                     {whileOpen(), [] {
                                          // Looked up again, since the player object may have
                                          // changed or gone while the question was open.
                                          if (const auto player = SceneQueries::getMainPlayerVo())
                                              player->setConvoyPetLv(0);
                                          // The escort is ended before the request to leave goes
                                          // out, whether or not one was under way when the
                                          // question was asked.
                                          TaskNpcs::cancleCallNpc();
                                          ExtraterritorialWarController::get().requesetQuitWar();
                                      }});
}

void ExtraterritorialTaskTraceView::clearSpotHighlights() {
    for (const SpotRow& row : _spotRows) row.highlight->setVisible(false);
}
