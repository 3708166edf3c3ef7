#include <string>

#include "core/utils/Common.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/task/TaskScript.h"
#include "devserver/topics/task/Tasks.h"
#include "devserver/topics/team/Teams.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/Monsters.h"
#include "params/task.h"
#include "schema/monster.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/task/model/TaskRecords.h"

namespace dev {
namespace {

constexpr int TEAM_LOOP = TaskDefine::TeamTaskID;
/// The day on which the character was offered the team's loop, whose rings start again each day.
constexpr auto TEAM_LOOP_BEGUN = "task/teamLoopBegun";
constexpr auto TEAM_RINGS_TODAY = "task/teamRingsToday";
/// The ring whose lucky draw waits to be drawn or shown, and the number drawn (0 before the draw).
constexpr auto LUCKY_RING = "task/luckyRing";
constexpr auto LUCKY_NUMBER = "task/luckyNumber";
/// The first ring of each section of five offers a lucky draw once it is handed in.
constexpr int LUCKY_RING_OF_SECTION = 1;
/// The notice of the event stands so long before the draw comes.
constexpr double NOTICE_SECONDS = 2;
/// Copper for each point of the number drawn.
constexpr int COPPER_PER_POINT = 2;
/// Where the summoning stones stand beside the loop's point.
constexpr float STONE_SPACING = 140;
constexpr int STONES = 2;

bool isSummoningStone(int templateId) {
    const auto row = conf(table::monster).find(templateId);
    return row && row->summon_id == 1 && Common::IsInList(TaskDefine::TeamTaskCollectID, templateId);
}

}  // namespace

void Tasks::setUpTeamLoop() {
    _server.on(this, &Tasks::onLuckyDraw);
    _server.on(this, &Tasks::onLuckyDrawShown);
    Combat& combat = _server.topic<Combat>();
    combat.gathered.connect({this, &Tasks::onGathered});
    combat.monsterKilled.connect({this, &Tasks::onTeamBossKilled});
    _server.topic<Progress>().functionOpened.connect({this, [this](Session& session, int functionId) {
                                                          if (functionId == FuncId::Team) renewTeamLoop(session);
                                                      }});
    placeSummoningStones();
}

void Tasks::placeSummoningStones() {
    const TaskContentEntry point = findScriptedTask(TEAM_LOOP)->target;
    World& world = _server.topic<World>();
    for (int stone = 0; stone < STONES; ++stone) {
        const Vec2 home = world.fromTable(point.map_id, point.xpos, point.ypos) + Vec2(stone * STONE_SPACING, 0);
        _server.topic<Monsters>().spawnOn(point.map_id, TaskDefine::TeamTaskCollectID.front(), home);
    }
}

void Tasks::renewTeamLoop(Session& session) {
    Character& character = *session.character;
    const Days& days = _server.topic<Days>();
    if (!Progress::isOpen(character, FuncId::Team) || days.isDoneToday(character, TEAM_LOOP_BEGUN)) return;
    dropTask(tasksOf(session).accept_tasks, TEAM_LOOP);
    // The awards of its rings handed in so far, which the log adds up for the loop's end.
    character.kept<SC_AWARD_LOG>(TEAM_LOOP) = {};
    character.number(TEAM_LOOP_BEGUN) = days.today();
    character.number(TEAM_RINGS_TODAY) = 0;
    offer(character, TEAM_LOOP);
    session.send(tasksOf(session));
    sendTeamLoopInfo(session);
}

bool Tasks::holdsTeamRing(Session& session) {
    const auto loop = heldTask(session, TEAM_LOOP);
    return loop && !TaskRecords::isDone(*loop);
}

void Tasks::sendTeamLoopInfo(Session& session) {
    const auto rings = static_cast<int>(session.character->number(TEAM_RINGS_TODAY));
    session.send(SC_TEAM_TASK_INFO{.daily_times = rings, .cycle_times = rings});
}

void Tasks::onGathered(Session& session, Actor& stone) {
    const int templateId = stone.as<MapMonsterRecord>()->tid;
    const auto loop = heldTask(session, TEAM_LOOP);
    const auto team = _server.topic<Teams>().teamOf(session.character->id());
    if (!isSummoningStone(templateId) || !loop || TaskRecords::isDone(*loop) || !team) return;
    // Only the leader calls the boss up, and one at a time.
    if (team->leaderId() != session.character->id()) return;
    if (const auto boss = _teamBosses[team->id].get(); boss && boss->isAlive()) return;
    const BelongInfo owner{.key = BattleConsts::teamType, .value = std::to_string(team->id)};
    Monsters& monsters = _server.topic<Monsters>();
    const int bossId = TaskRecords::targetOf(*loop).id;
    const auto leader = _server.topic<World>().actorOf(session);
    const Vec2 stand = leader ? monsters.standingBeyond(stone, *leader, bossId) : stone.position;
    Actor& boss = monsters.spawnOn(stone.place(), bossId, stand, 0, owner);
    boss.respawns = false;
    _teamBosses[team->id] = &boss;
    takeUpTheTeamsRing(*team);
}

// A member is sent to his leader, not to the loop's giver, whose dialog refuses him: the team's ring becomes his as its
// boss is called up, if he is offered the loop.
void Tasks::takeUpTheTeamsRing(const ServerTeam& team) {
    for (const TeamPlace& member : team.members) {
        const auto memberSession = _server.playerOf(member.id);
        if (memberSession && offeredTask(*memberSession, TEAM_LOOP)) accept(*memberSession, TEAM_LOOP);
    }
}

void Tasks::onTeamBossKilled(Session& session, Actor& boss) {
    const auto owner = Monsters::ownerOf(boss);
    const auto team = _server.topic<Teams>().teamOf(session.character->id());
    if (!owner || owner->key != BattleConsts::teamType || !team || owner->value != std::to_string(team->id)) return;
    _teamBosses.erase(team->id);
    // The fall ends the ring of every member who holds it, wherever the blow came from: each is paid, and the next
    // ring begins, for which the leader gathers again.
    const int bossId = boss.as<MapMonsterRecord>()->tid;
    for (const TeamPlace& member : team->members) {
        const auto memberSession = _server.playerOf(member.id);
        const auto ring = memberSession ? heldTask(*memberSession, TEAM_LOOP) : std::nullopt;
        if (ring && !TaskRecords::isDone(*ring) && TaskRecords::targetOf(*ring).id == bossId)
            handIn(*memberSession, *ring);
    }
}

void Tasks::noteTeamRing(Session& session, const TaskRecord& ring) {
    session.character->number(TEAM_RINGS_TODAY) = ring.cycle;
    sendTeamLoopInfo(session);
    if (ring.cycle % TaskDefine::RINGS_IN_A_SECTION != LUCKY_RING_OF_SECTION) return;
    session.character->number(LUCKY_RING) = ring.cycle;
    session.character->number(LUCKY_NUMBER) = 0;
    session.send(SC_NOTICE_SPEC_EVENT{});
    _server.after(NOTICE_SECONDS, {session, [this, &session] { sendLuckyDraw(session); }});
}

void Tasks::sendLuckyDraw(Session& session) {
    const auto ring = static_cast<int>(session.character->number(LUCKY_RING));
    SC_TASK_SPECIAL_EVENT events;
    if (ring != 0) events.events.push_back({.event_id = TaskDefine::LUCKY_DRAW_EVENT, .cycle = ring});
    session.send(events);
}

void Tasks::onLuckyDraw(Session& session, const CS_SPECIAL_EVENT& request) {
    Character& character = *session.character;
    if (request.event_id != TaskDefine::LUCKY_DRAW_EVENT || request.cycle == 0 ||
        request.cycle != character.number(LUCKY_RING))
        return;
    std::int64_t& number = character.number(LUCKY_NUMBER);
    // A draw asked again gives the number drawn before.
    if (number == 0) number = _server.random().between(1, ConfigManager::getSystemParam(param::LuckyDrawHighest));
    session.send(SC_SPECIAL_EVENT{.event_id = TaskDefine::LUCKY_DRAW_EVENT, .number = static_cast<int>(number)});
}

void Tasks::onLuckyDrawShown(Session& session, const CS_EVENT_END& request) {
    Character& character = *session.character;
    const std::int64_t number = character.number(LUCKY_NUMBER);
    if (request.event_id != TaskDefine::LUCKY_DRAW_EVENT || request.cycle != character.number(LUCKY_RING) ||
        number == 0)
        return;
    character.number(LUCKY_RING) = character.number(LUCKY_NUMBER) = 0;
    _server.topic<Bag>().give(session, BagDefine::VirtualItem::Copper, number * COPPER_PER_POINT,
                              BagDefine::SourceType::TEAM_TASK);
}

}  // namespace dev
