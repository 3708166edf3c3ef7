#include "devserver/topics/task/Tasks.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "core/utils/Common.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/task/TaskScript.h"
#include "devserver/topics/team/Teams.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/Flights.h"
#include "devserver/topics/world/WaysIn.h"
#include "devserver/topics/world/World.h"
#include "schema/activity_all.h"
#include "schema/function_notice.h"
#include "schema/function_open.h"
#include "schema/scene.h"
#include "schema/task.h"
#include "schema/task_award.h"
#include "texts/common.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/task/model/TaskRecords.h"

namespace dev {
namespace {

/// The guild's loop of the day, which the daily tasks' window offers to a guild's members.
constexpr int GUILD_LOOP = 41001;
/// The day on which the character ended the guild's loop, all its rings handed in or finished at once.
constexpr auto GUILD_LOOP_DAY = "task/guildLoopDay";
/// The day on which the character's loop began at its first ring: one of an earlier day ends unfinished.
constexpr auto GUILD_LOOP_BEGUN = "task/guildLoopBegun";
/// The bounty chain, whose rings are the runs that the hall's bounty row counts each day, and the day on which it
/// began at its first ring.
constexpr int BOUNTY_CHAIN = 50001;
constexpr auto BOUNTY_BEGUN = "task/bountyBegun";
/// The first steps of the pet rebirth's trial and of the god companion's.
constexpr int REBIRTH_CHAIN = 60001;
constexpr int GOD_PET_CHAIN = 70001;

/// The ring at which a task begins. The rebirth trial's count the steps done, none at the first: its window lights a
/// mark for each and names the next.
int firstRingOf(int taskId) {
    return taskId == REBIRTH_CHAIN ? 0 : 1;
}

/// From the hall's join level of the bounty row on, each day's chain is the player's without asking.
int bountyJoinLevel() {
    const auto row = conf(table::activity_all).find(PlayHallDefine::ActivityIdList::XuanShangRenWu);
    return row ? row->join_level : std::numeric_limits<int>::max();
}

/// Why a task's awards arrive, by its kind: the client announces a branch task's and a bounty's in the window of what
/// was gained (a bounty's leads the chain on from level 70) and a guild or team task's in a line each.
int awardSourceOf(int taskId) {
    using namespace BagDefine::SourceType;
    switch (TaskRecords::typeOf(taskId)) {
        case TaskKind::Branch: return RAWARD_BRANCH;
        case TaskKind::Bounty: return REWARD_TASK;
        case TaskKind::Guild: return GUILD_TASK;
        case TaskKind::Team: return TEAM_TASK;
        case TaskKind::Daily: return DAILY_TASK;
        default: return TASK;
    }
}

/// What a loop's ring pays beyond its own award: the award of the section of five rings that it ends, or, when the
/// rings left are finished at once, of every section still to end. A bounty's chain has no sections.
std::vector<RewardRecord> sectionAwardsOf(const TaskRecord& record, bool isAll) {
    using TaskDefine::RINGS_IN_A_SECTION;
    const int type = TaskRecords::typeOf(record.task_id);
    if (type != TaskKind::Daily && type != TaskKind::Guild && type != TaskKind::Team) return {};
    const bool endsSection = record.cycle > 0 && record.cycle % RINGS_IN_A_SECTION == 0;
    if (!isAll && !endsSection) return {};
    const int first = isAll ? TaskRecords::sectionOf(record.cycle) : record.cycle / RINGS_IN_A_SECTION;
    const int last = isAll ? TaskDefine::SECTION_COUNT : first;
    std::vector<RewardRecord> rewards;
    for (int section = first; section <= last; ++section)
        std::ranges::copy(TaskRecords::sectionAward(type, record.level, section), std::back_inserter(rewards));
    return rewards;
}

/// The player's level at the start of the loop, within the award tables: beyond them the last row pays.
int awardLevelOf(Character& character) {
    return std::clamp(baseData(character).level, 1, conf(table::daily_task_award).size());
}

/// The NPC who takes a done task in, and his map, as the task's row and target name him; none for a task handed in
/// wherever the player stands.
struct Taker {
    int mapId = 0;
    int npcId = 0;
};
std::optional<Taker> takerOf(const TaskRecord& record) {
    const auto row = ConfigManager::getTask(record.task_id);
    if (!row) return std::nullopt;
    if (row->end_npc != 0 && row->auto_submit == 0) return Taker{row->end_npc_scene, row->end_npc};
    if (row->type != TaskKind::Bounty) return std::nullopt;
    const TaskContentEntry target = TaskRecords::targetOf(record);
    const int npcId = target.event == TaskTarget::NpcDialog ? target.id : target.submit_npc;
    const auto bounty = ConfigManager::getBountyCfg(target.index);
    const bool atTheDungeon = target.event == TaskTarget::BountyCommon && bounty && !bounty->boss_npc.empty();
    if (npcId == 0) return std::nullopt;
    return Taker{atTheDungeon ? bounty->boss_npc.front() : target.map_id, npcId};
}

TaskRecord newRecord(Character& character, const ScriptedTask& task, int cycle) {
    return {.task_id = task.id,
            .cycle = cycle,
            .total_cycle = task.rings,
            .level = awardLevelOf(character),
            .content = {task.target}};
}

}  // namespace

SC_TASK_INFO& Tasks::tasksOf(Session& session) {
    return session.character->kept<SC_TASK_INFO>();
}

std::optional<TaskRecord> Tasks::heldTask(Session& session, int taskId) {
    const auto& held = tasksOf(session).accept_tasks;
    const auto found = std::ranges::find(held, taskId, &TaskRecord::task_id);
    return found == held.end() ? std::nullopt : std::optional(*found);
}

std::optional<TaskRecord> Tasks::offeredRecord(Session& session, int taskId) {
    const auto& offered = tasksOf(session).trigger_tasks;
    const auto found = std::ranges::find(offered, taskId, &TaskRecord::task_id);
    return found == offered.end() ? std::nullopt : std::optional(*found);
}

bool Tasks::offeredTask(Session& session, int taskId) {
    return offeredRecord(session, taskId).has_value();
}

bool Tasks::dropTask(std::vector<TaskRecord>& records, int taskId) {
    return std::erase_if(records, [taskId](const TaskRecord& record) { return record.task_id == taskId; }) > 0;
}

Tasks::Tasks(Server& server) : Topic(server) {
    server.on(this, &Tasks::onInfo);
    server.on(this, &Tasks::onAccept);
    server.on(this, &Tasks::onSubmit);
    server.on(this, &Tasks::onConvoyFinish);
    server.on(this, &Tasks::onAllFinish);
    server.on(this, &Tasks::onFly);
    server.on(this, &Tasks::onGetChapters);
    server.on(this, &Tasks::onChapterSeen);
    server.topic<Players>().levelChanged.connect({this, &Tasks::checkLevel});
    // A hand-in of the story opens its function whatever the level, after the level it brings was announced.
    server.topic<Progress>().functionOpened.connect({this, [this](Session& session, int functionId) {
                                                         announceNextFunction(session);
                                                         giveChainOf(session, functionId);
                                                     }});
    server.topic<Days>().newDay.connect({this, [this](std::int64_t) {
                                             offerGuildLoopsOfTheNewDay();
                                             for (const auto session : _server.players()) {
                                                 renewBountyChain(*session);
                                                 renewTeamLoop(*session);
                                             }
                                         }});
    const auto countAs = [this](int event) {
        return [this, event](Session& session, Actor& actor) {
            // Once it has left the map, so that the client turns to another.
            const auto later = [this, &session, event, id = actor.as<MapMonsterRecord>()->tid] {
                count(session, event, id);
            };
            _server.after(0, {session, later});
        };
    };
    server.topic<Combat>().monsterKilled.connect({this, countAs(TaskTarget::KillMonster)});
    server.topic<Combat>().gathered.connect({this, countAs(TaskTarget::Collect)});
    setUpTeamLoop();
    setUpPersonalBosses();
    addGmCommands();
}

void Tasks::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("任务", "接取任务", "task 20001", [this](Session& session, const auto& arguments) {
        const int taskId = arguments.get(0, 0);
        if (!findScriptedTask(taskId)) return _server.topic<Gm>().refuse("没有这个任务");
        std::erase_if(tasksOf(session).accept_tasks, [taskId](const TaskRecord& record) {
            return TaskRecords::typeOf(record.task_id) == TaskRecords::typeOf(taskId);
        });
        begin(session, taskId, firstRingOf(taskId));
    });
    for (const char* line : {"task 41001", "task 50001", "task 60001", "task 70001"}) gm.addToAll(line);
}

void Tasks::onCreate(Character& character) {
    // An empty list would count every chapter as seen.
    character.kept<SC_GET_CHAPTERS>().task_ids = {0};
    if (_server.options().story) offer(character, TaskDefine::BeginMainTaskId);
}

void Tasks::onEntry(Session& session) {
    session.send(session.character->kept<SC_GET_CHAPTERS>());
    announceNextFunction(session);
    renewBountyChain(session);
    renewTeamLoop(session);
    sendTeamLoopInfo(session);
    sendLuckyDraw(session);
}

int Tasks::mainTaskOf(Character& character) {
    const SC_TASK_INFO& tasks = character.kept<SC_TASK_INFO>();
    for (const auto* records : {&tasks.accept_tasks, &tasks.trigger_tasks}) {
        for (const TaskRecord& record : *records) {
            if (TaskRecords::typeOf(record.task_id) == TaskKind::Main) return record.task_id;
        }
    }
    return 0;
}

void Tasks::onInfo(Session& session, const CS_TASK_INFO&) {
    session.send(tasksOf(session));
}

void Tasks::offer(Character& character, int taskId) {
    const auto task = findScriptedTask(taskId);
    if (!task) return;
    TaskRecord record = newRecord(character, *task, 1);
    // The client would take the target's point for the place of the NPC who offers it.
    record.content.front().xpos = record.content.front().ypos = 0;
    auto& offered = character.kept<SC_TASK_INFO>().trigger_tasks;
    dropTask(offered, taskId);
    offered.push_back(record);
}

void Tasks::offerGuildLoop(Session& session) {
    Character& character = *session.character;
    const Days& days = _server.topic<Days>();
    if (days.isDoneToday(character, GUILD_LOOP_DAY)) return;
    // The loop is the day's: what is left of an earlier day's goes, and today's begins at its first ring.
    if (!days.isDoneToday(character, GUILD_LOOP_BEGUN)) forgetGuildLoop(character);
    const SC_TASK_INFO& tasks = tasksOf(session);
    const auto holdsLoop = [](const std::vector<TaskRecord>& records) {
        return std::ranges::find(records, GUILD_LOOP, &TaskRecord::task_id) != records.end();
    };
    if (holdsLoop(tasks.accept_tasks) || holdsLoop(tasks.trigger_tasks)) return;
    offer(character, GUILD_LOOP);
    character.number(GUILD_LOOP_BEGUN) = days.today();
    session.send(tasks);
}

void Tasks::dropGuildLoop(Character& character) {
    if (!forgetGuildLoop(character)) return;
    if (const auto session = _server.playerOf(character.id())) session->send(tasksOf(*session));
}

bool Tasks::forgetGuildLoop(Character& character) {
    SC_TASK_INFO& tasks = character.kept<SC_TASK_INFO>();
    const bool held = dropTask(tasks.accept_tasks, GUILD_LOOP);
    const bool offered = dropTask(tasks.trigger_tasks, GUILD_LOOP);
    // The awards of its rings handed in so far, which the log adds up for the loop's end.
    character.kept<SC_AWARD_LOG>(GUILD_LOOP) = {};
    return held || offered;
}

void Tasks::offerGuildLoopsOfTheNewDay() {
    GuildStore& guilds = _server.topic<Guilds>().store();
    for (const auto session : _server.players()) {
        if (guilds.guildOf(session->character->id())) offerGuildLoop(*session);
    }
}

void Tasks::renewBountyChain(Session& session) {
    if (_server.topic<Days>().isDoneToday(*session.character, BOUNTY_BEGUN)) return;
    const bool held = heldTask(session, BOUNTY_CHAIN).has_value();
    if (!held && baseData(session).level < bountyJoinLevel()) return;
    dropTask(tasksOf(session).accept_tasks, BOUNTY_CHAIN);
    // The awards of its rings handed in so far, which the log adds up for the chain's end.
    session.character->kept<SC_AWARD_LOG>(BOUNTY_CHAIN) = {};
    begin(session, BOUNTY_CHAIN, 1);
}

void Tasks::noteLoopEnded(Session& session, int taskId) {
    if (taskId == GUILD_LOOP) session.character->number(GUILD_LOOP_DAY) = _server.topic<Days>().today();
}

void Tasks::begin(Session& session, int taskId, int cycle) {
    const auto task = findScriptedTask(taskId);
    if (!task) return;
    TaskRecord record = newRecord(*session.character, *task, cycle);
    if (cycle == 1 && (taskId == GUILD_LOOP || taskId == BOUNTY_CHAIN))
        session.character->number(taskId == GUILD_LOOP ? GUILD_LOOP_BEGUN : BOUNTY_BEGUN) =
            _server.topic<Days>().today();
    TaskContentEntry& target = record.content.front();
    if (target.xpos != 0)
        target.ypos = static_cast<int>(_server.topic<World>().fromTable(target.map_id, target.xpos, target.ypos).y);
    // There is no packet for talking: the hand-in at that NPC is the talk.
    record.is_finish = target.event == TaskTarget::NpcDialog ||
                       (target.event == TaskTarget::UpGrade && baseData(session).level >= target.value);
    dropTask(tasksOf(session).trigger_tasks, taskId);
    tasksOf(session).accept_tasks.push_back(record);
    session.send(tasksOf(session));
    session.send(SC_TASK_ACCEPT{.task_id = taskId});
}

bool Tasks::accept(Session& session, int taskId) {
    if (heldTask(session, taskId)) return false;
    begin(session, taskId, firstRingOf(taskId));
    return true;
}

bool Tasks::offerTo(Session& session, int taskId) {
    if (heldTask(session, taskId)) return false;
    offer(*session.character, taskId);
    session.send(tasksOf(session));
    return true;
}

void Tasks::onAccept(Session& session, const CS_TASK_ACCEPT& request) {
    if (!offeredTask(session, request.task_id)) return;
    const auto row = ConfigManager::getTask(request.task_id);
    // A branch task is offered before the level it asks, which the trace shows.
    if (row && row->level > baseData(session).level) return session.refuse(CS_TASK_ACCEPT::ID, text::LevelTooLow);
    begin(session, request.task_id, firstRingOf(request.task_id));
    if (request.task_id == TaskDefine::TeamTaskID && holdsTeamRing(session))
        _server.topic<Teams>().giveRingLeadTo(session.character->id());
}

void Tasks::count(Session& session, int event, int id) {
    for (TaskRecord& record : tasksOf(session).accept_tasks) {
        TaskContentEntry& target = record.content.front();
        if (record.is_finish || target.event != event || target.id != id) continue;
        target.count = event == TaskTarget::UpGrade ? baseData(session).level : target.count + 1;
        record.is_finish = target.count >= target.value;
        session.send(SC_TASK_UPDATE{record.task_id, record.is_finish, record.content});
    }
}

bool Tasks::holdsGoal(Session& session, int event, int id) {
    return std::ranges::any_of(tasksOf(session).accept_tasks, [&](const TaskRecord& record) {
        if (record.is_finish || record.content.empty()) return false;
        const TaskContentEntry& target = record.content.front();
        return target.event == event && target.id == id;
    });
}

void Tasks::checkLevel(Session& session) {
    count(session, TaskTarget::UpGrade, 0);
    renewBountyChain(session);
    announceNextFunction(session);
}

void Tasks::giveChainOf(Session& session, int functionId) {
    if (functionId == FuncId::ReincarnationTask) {
        accept(session, REBIRTH_CHAIN);
        return;
    }
    if (functionId != FuncId::God_Pet_Task) return;
    offer(*session.character, GOD_PET_CHAIN);
    session.send(tasksOf(session));
}

void Tasks::announceNextFunction(Session& session) {
    Ptr<const FunctionOpenRow> next;
    for (const FunctionNoticeRow& notice : conf(table::function_notice)) {
        const auto function = ConfigManager::getFunctionOpenCfg(notice.id);
        if (!function || function->open_level <= baseData(session).level) continue;
        if (Progress::isOpen(*session.character, notice.id)) continue;
        if (!next || function->open_level < next->open_level) next = function;
    }
    session.send(SC_MODULE_NOTICE{next ? next->id : 0});
}

void Tasks::onSubmit(Session& session, const CS_TASK_SUBMIT& request) {
    const auto record = heldTask(session, request.task_id);
    if (!record || !TaskRecords::isDone(*record) || !standsByTaker(session, *record))
        return session.send(SC_TASK_SUBMIT{.result = 1, .task_id = request.task_id});
    handIn(session, *record);
}

// The escort's goods are taken in where its taker stands, and its hand-in follows at once.
void Tasks::onConvoyFinish(Session& session, const CS_CONVOY_TASK_FINISH& request) {
    const auto record = heldTask(session, request.task_id);
    if (!record || TaskRecords::isDone(*record)) return;
    const TaskContentEntry target = TaskRecords::targetOf(*record);
    if (target.event != TaskTarget::Convoy || !standsByTaker(session, *record)) return;
    count(session, TaskTarget::Convoy, target.id);
}

bool Tasks::standsByTaker(Session& session, const TaskRecord& record) {
    const auto taker = takerOf(record);
    if (!taker) return true;
    World& world = _server.topic<World>();
    const auto actor = world.actorOf(session);
    return actor && world.isBesideNpc(*actor, taker->mapId, taker->npcId);
}

void Tasks::handIn(Session& session, const TaskRecord& record) {
    const auto task = findScriptedTask(record.task_id);
    dropTask(tasksOf(session).accept_tasks, task->id);
    // The awards are in the bag before the hand-in is confirmed: the client shows what was gained, and then what the
    // hand-in leads to (a guide) once that window has gone. Worth several levels, they may reach the function that the
    // hand-in opens among others: that one comes first.
    Progress& progress = _server.topic<Progress>();
    progress.presentFirst(task->opensFunction);
    pay(session, record, TaskRecords::getAwardInfo(record), false);
    progress.presentFirst(0);
    session.send(SC_TASK_SUBMIT{.result = 0, .task_id = record.task_id});
    if (record.task_id == TaskDefine::TeamTaskID) noteTeamRing(session, record);
    if (const auto row = ConfigManager::getTask(record.task_id)) handedIn.emit(session, row->type);
    if (task->opensFunction != 0) progress.openFunction(session, task->opensFunction);
    offer(*session.character, task->offers);
    if (task->next == 0 || record.cycle == task->rings) {
        noteLoopEnded(session, task->id);
        return session.send(tasksOf(session));
    }
    begin(session, task->next, record.cycle + 1);
}

// A loop that is still offered is finished from its first ring, as the daily tasks' window offers it.
void Tasks::onAllFinish(Session& session, const CS_TASK_ALL_FINISH& request) {
    const auto held = heldTask(session, request.task_id);
    const auto record = held ? held : offeredRecord(session, request.task_id);
    const std::int64_t cost = record ? TaskRecords::finishAllCost(*record) : 0;
    if (cost == 0) return;
    if (!_server.topic<Purse>().spend(session, AttributeConsts::UPDATE_GOLD, cost))
        return session.refuse(CS_TASK_ALL_FINISH::ID, text::NotEnoughGold);
    std::vector<RewardRecord> rewards = TaskRecords::getAwardInfo(*record);
    for (RewardRecord& reward : rewards) reward.num *= TaskRecords::remainingRings(*record);
    dropTask(tasksOf(session).accept_tasks, request.task_id);
    dropTask(tasksOf(session).trigger_tasks, request.task_id);
    pay(session, *record, rewards, true);
    noteLoopEnded(session, request.task_id);
    if (!held) return session.send(tasksOf(session));
    session.send(SC_TASK_DELETE{request.task_id});
}

void Tasks::pay(Session& session, const TaskRecord& record, std::vector<RewardRecord> rewards, bool isAll) {
    std::ranges::copy(sectionAwardsOf(record, isAll), std::back_inserter(rewards));
    _server.topic<Bag>().give(session, rewards, awardSourceOf(record.task_id));
    if (record.total_cycle == 0) return;
    session.send(SC_TASK_SUBMIT_AWARD{record.task_id, rewards, isAll});
    auto& log = session.character->kept<SC_AWARD_LOG>(record.task_id);
    log.task_id = record.task_id;
    // The log gives the chain's total of each item.
    for (const RewardRecord& reward : rewards) {
        const auto same = std::ranges::find(log.rewards, reward.tid, &RewardRecord::tid);
        if (same == log.rewards.end()) {
            log.rewards.push_back(reward);
        } else {
            same->num += reward.num;
        }
    }
    if (isAll || record.cycle == record.total_cycle) session.send(std::exchange(log, {}));
}

void Tasks::onFly(Session& session, const CS_TASK_FLY& request) {
    World& world = _server.topic<World>();
    const auto row = ConfigManager::getTask(request.task_id);
    const auto record = heldTask(session, request.task_id);
    const auto player = world.actorOf(session);
    if (!row || !player || (!record && !offeredTask(session, request.task_id))) return;
    // The dead revive first, as at every other way off the map; the client shows its revive window.
    if (liesDead(_server, session)) return;
    const TaskContentEntry target = record ? TaskRecords::targetOf(*record) : TaskContentEntry();
    const bool toTarget = record && !record->is_finish && target.xpos != 0;
    const int mapId = toTarget ? target.map_id : record ? row->end_npc_scene : row->start_npc_scene;
    const auto scene = ConfigManager::getScene(mapId);
    if (!scene) return;
    // Free, but only where shoes would take him: from no dungeon or mode's map, into none.
    if (const auto refusal = flightRefusal(_server, session, *player, *scene))
        return session.refuse(CS_TASK_FLY::ID, *refusal, {std::to_string(scene->min_level)});
    world.changeMap(session, mapId, toTarget ? Vec2(target.xpos, target.ypos) : world.entranceOf(mapId));
}

void Tasks::onGetChapters(Session& session, const CS_GET_CHAPTERS&) {
    session.send(session.character->kept<SC_GET_CHAPTERS>());
}

void Tasks::onChapterSeen(Session& session, const CS_UP_CHAPTER& request) {
    auto& seen = session.character->kept<SC_GET_CHAPTERS>().task_ids;
    if (ConfigManager::getChapterConfig(request.task_id) && !Common::IsInList(seen, request.task_id))
        seen.push_back(request.task_id);
}

}  // namespace dev
