// The player's tasks: offering, counting, paying, and what follows.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "devserver/server/Server.h"
#include "protocol/TaskProtocol.h"

namespace dev {

struct Actor;
struct ServerTeam;

class Tasks : public Topic {
public:
    explicit Tasks(Server& server);

    void onCreate(Character& character) override;
    void onEntry(Session& session) override;

    /// Counts a step towards the goals of that kind and id, such as a cleared dungeon.
    void countGoal(Session& session, int event, int id) { count(session, event, id); }
    /// Whether the player holds a task not yet done whose goal is of that kind and id, such as the dungeon it opens.
    static bool holdsGoal(Session& session, int event, int id);
    /// The main-story task that the character holds or is offered; 0 when he has none.
    static int mainTaskOf(Character& character);
    /// Accepts a scripted task that the player does not hold; false when he holds it already.
    bool accept(Session& session, int taskId);
    /// Offers a scripted task that the player does not hold; false when he holds it already.
    bool offerTo(Session& session, int taskId);
    /// A task handed in, with its kind (`TaskDefine::TYPE`).
    Signal<Session&, int> handedIn;
    /// Offers the guild's daily loop to a member who holds none of today's and has not ended today's; what is left
    /// of an earlier day's goes unfinished.
    void offerGuildLoop(Session& session);
    /// Takes the guild's loop away from one who has left his guild, whether or not he is here.
    void dropGuildLoop(Character& character);
    /// Whether the player holds the team's loop with its ring still to do.
    static bool holdsTeamRing(Session& session);

private:
    void onInfo(Session& session, const CS_TASK_INFO&);
    void onAccept(Session& session, const CS_TASK_ACCEPT& request);
    void onSubmit(Session& session, const CS_TASK_SUBMIT& request);
    void onConvoyFinish(Session& session, const CS_CONVOY_TASK_FINISH& request);
    void onAllFinish(Session& session, const CS_TASK_ALL_FINISH& request);
    void onFly(Session& session, const CS_TASK_FLY& request);
    void onGetChapters(Session& session, const CS_GET_CHAPTERS&);
    void onChapterSeen(Session& session, const CS_UP_CHAPTER& request);

    void addGmCommands();
    void offer(Character& character, int taskId);
    void begin(Session& session, int taskId, int cycle);
    void count(Session& session, int event, int id);
    void checkLevel(Session& session);
    /// The pet rebirth's trial begins with its function, and the god companion's is offered with its own.
    void giveChainOf(Session& session, int functionId);
    /// Pays a task that is done and gives what follows it.
    void handIn(Session& session, const TaskRecord& record);
    /// With the awards of the sections of five rings that the hand-in ends.
    void pay(Session& session, const TaskRecord& record, std::vector<RewardRecord> rewards, bool isAll);
    void announceNextFunction(Session& session);
    void noteLoopEnded(Session& session, int taskId);
    void offerGuildLoopsOfTheNewDay();
    /// The bounty chain's runs are the day's: from the hall's join level on, each day's begins at its first ring by
    /// itself, and one begun on an earlier day starts again.
    void renewBountyChain(Session& session);
    /// Whether the character held the loop, offered or taken.
    bool forgetGuildLoop(Character& character);

    static SC_TASK_INFO& tasksOf(Session& session);
    static std::optional<TaskRecord> heldTask(Session& session, int taskId);
    static std::optional<TaskRecord> offeredRecord(Session& session, int taskId);
    static bool offeredTask(Session& session, int taskId);
    /// A done task is handed in beside the NPC who takes it, where a walk to him ends; some are handed in anywhere.
    bool standsByTaker(Session& session, const TaskRecord& record);
    static bool dropTask(std::vector<TaskRecord>& records, int taskId);

    // The team's loop, offered each day from its function's level. The leader gathers a summoning stone at a ring's
    // point, which calls up a boss of the team's own; its fall does the ring for every member who holds it. The first
    // ring of each section of five ends in a lucky draw.
    void setUpTeamLoop();
    void placeSummoningStones();
    void renewTeamLoop(Session& session);
    void sendTeamLoopInfo(Session& session);
    void onGathered(Session& session, Actor& stone);
    void takeUpTheTeamsRing(const ServerTeam& team);
    void onTeamBossKilled(Session& session, Actor& boss);
    void noteTeamRing(Session& session, const TaskRecord& ring);
    void sendLuckyDraw(Session& session);
    void onLuckyDraw(Session& session, const CS_SPECIAL_EVENT& request);
    void onLuckyDrawShown(Session& session, const CS_EVENT_END& request);

    // The bosses of the bounty and branch tasks that hunt one: gathering the task's chest calls up a boss that belongs
    // to the player alone, and its fall, by whoever's blow, is his task's goal.
    void setUpPersonalBosses();
    void callUpPersonalBoss(Session& session, Actor& chest);
    void onPersonalBossKilled(Session& session, Actor& boss);

    /// The boss that each team has called up, by team id.
    std::map<std::int64_t, Weak<Actor>> _teamBosses;
    /// The boss that each player has called up, by character id.
    std::map<std::string, Weak<Actor>> _personalBosses;
};

}  // namespace dev
