#include "devserver/topics/task/TaskScript.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "schema/scene.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/scene/model/SceneTables.h"
#include "zelgame/task/model/TaskDefine.h"

namespace dev {
namespace {

constexpr int VILLAGE = 101;
constexpr int FIELD = 102;
constexpr int LAIR = 103;
constexpr int EXTRATERRITORIAL_FIELD = 9101;
constexpr int FIELD_DUNGEON = 9001;
/// Who takes the field's escort in, at its camp.
constexpr int CAMP_COMMANDER = 910122;
/// The dungeons of the branch tasks: a story, then a bandits' post.
constexpr int BRANCH_STORY_DUNGEON = 202;
constexpr int BRANCH_BOUNTY_DUNGEON = 5501;
constexpr int BOUNTY_OF_THE_DUNGEON = 50002;
/// The branch task after the chain whose hand-in leads into the boss cave.
constexpr int BOSS_CAVE_TALE = 30004;
/// The boss of the team's loop, and the point on the field where its summoning stones stand.
constexpr int TEAM_LOOP_BOSS = 2090;
constexpr int SUMMONING_X = 3000;
constexpr int SUMMONING_Y = 1650;
/// The bosses that a bounty and a branch task call up for the player alone, at the old chests on the road to the lair.
constexpr int WANTED_BANDIT = 600001;
constexpr int ONE_EYED_ROBBER = 600002;
constexpr int CHESTS_X = 4550;
constexpr int CHESTS_Y = 1250;
constexpr int ROBBERS_CHEST_TALE = 30005;
constexpr int WANTED_BANDIT_BOUNTY = 50003;
/// Who takes the wanted bandit's bounty in, beside the chests.
constexpr int CONSTABLE = 1021;

/// Where one stands to talk to the NPC, where a walk to him ends: the god companion's window walks there to hand a
/// talk in.
TaskContentEntry talkTo(int npcId) {
    TaskContentEntry target{.event = TaskTarget::NpcDialog, .id = npcId, .map_id = VILLAGE};
    const auto scene = ConfigManager::getScene(VILLAGE);
    const auto npc = std::ranges::find(scene->npc_list, npcId, &SceneNpc::id);
    if (npc == scene->npc_list.end()) return target;
    const engine::Vec2 talk = ConfigManager::talkPointOf(*npc);
    target.xpos = toInt(talk.x);
    target.ypos = toInt(talk.y);
    return target;
}

TaskContentEntry slay(int count, int monsterId, int x, int y, int mapId = FIELD) {
    return {.event = TaskTarget::KillMonster, .id = monsterId, .map_id = mapId, .xpos = x, .ypos = y, .value = count};
}

TaskContentEntry pick(int count, int plantId, int x, int y) {
    return {.event = TaskTarget::Collect, .id = plantId, .map_id = FIELD, .xpos = x, .ypos = y, .value = count};
}

/// The chest's gathering calls the boss up, whose fall is the goal.
TaskContentEntry callUpAndSlay(int bossId) {
    return {.event = TaskTarget::BountyKillCollect,
            .id = bossId,
            .map_id = FIELD,
            .xpos = CHESTS_X,
            .ypos = CHESTS_Y,
            .value = 1};
}

/// The escort's goods go to that NPC of the extraterritorial field, who takes them in.
TaskContentEntry escortTo(int npcId) {
    return {.event = TaskTarget::Convoy, .id = npcId, .map_id = EXTRATERRITORIAL_FIELD, .value = 1};
}

TaskContentEntry clear(int dupId) {
    return {.event = TaskTarget::TyroDup, .id = dupId, .value = 1};
}

/// A field task pays the region_task row of its content index.
TaskContentEntry inTheField(TaskContentEntry target, int index) {
    target.index = index;
    return target;
}

/// A bounty hunted on the field is handed in there, to the NPC who stands by the hunt.
TaskContentEntry handedInTo(TaskContentEntry target, int npcId) {
    target.submit_npc = npcId;
    return target;
}

TaskContentEntry asBounty(TaskContentEntry target) {
    target.index = 1;
    target.award_id = 150002;

    return target;
}

std::vector<ScriptedTask> writeScript() {
    return {
        {.id = 20001, .target = talkTo(1003), .next = 20002},
        {.id = 20002, .target = talkTo(1004), .next = 20003},
        {.id = 20003, .target = slay(3, 2001, 1200, 2300), .next = 20004},
        {.id = 20004,
         .target = pick(3, 3001, 900, 1400),
         .next = 20005,
         .offers = 40001,
         .opensFunction = FuncId::Role_Dress},
        {.id = 20005, .target = talkTo(1005), .next = 20006, .opensFunction = FuncId::Pet},
        {.id = 20006, .target = slay(4, 2002, 1900, 1450), .next = 20007},
        {.id = 20007,
         .target = slay(4, 2003, 3400, 2000),
         .next = 20008,
         .offers = 30001,
         .opensFunction = FuncId::Role_Mount},
        {.id = 20008, .target = slay(5, 2005, 3700, 900), .next = 20012},
        {.id = 20012, .target = clear(DupDefine::TyroDupID), .next = 20009, .offers = 30002},
        {.id = 20009, .target = {.event = TaskTarget::UpGrade, .value = 25}, .next = 20010},
        {.id = 20010, .target = slay(1, 2088, 1080, 680, LAIR), .next = 20011},
        {.id = 20011, .target = talkTo(1001), .offers = BOSS_CAVE_TALE},
        {.id = BOSS_CAVE_TALE, .target = talkTo(1001)},
        {.id = 30001, .target = slay(3, 2006, 4400, 3080), .offers = ROBBERS_CHEST_TALE},
        {.id = ROBBERS_CHEST_TALE, .target = callUpAndSlay(ONE_EYED_ROBBER)},
        {.id = 30002, .target = clear(BRANCH_STORY_DUNGEON), .next = 30003},
        {.id = 30003,
         .target = {.event = TaskTarget::BountyCommon, .id = BRANCH_BOUNTY_DUNGEON, .value = 1},
         .offers = BOUNTY_OF_THE_DUNGEON},
        {.id = 40001, .target = pick(1, 3004, 2000, 2600), .next = 40001, .rings = 20},
        // The extraterritorial field's tasks, given on the day's first visit there.
        {.id = 61001, .target = inTheField(slay(5, 930201, 1700, 1300, EXTRATERRITORIAL_FIELD), 2)},
        {.id = 61002, .target = inTheField(slay(5, 930202, 3100, 1900, EXTRATERRITORIAL_FIELD), 3)},
        {.id = 61003, .target = inTheField(clear(FIELD_DUNGEON), 4)},
        // Offered there by the quartermaster: the goods go over the bridge to the camp's commander.
        {.id = TaskDefine::ExtraterritorialWarConvoyTaskId, .target = inTheField(escortTo(CAMP_COMMANDER), 1)},
        {.id = 41001, .target = slay(3, 2003, 3400, 2000), .next = 41001, .rings = 20},
        {.id = 50001, .target = asBounty(talkTo(1006)), .next = 50001, .rings = 10},
        // A bounty of its own, offered after the branch chain: the bandits' den is cleared again.
        {.id = BOUNTY_OF_THE_DUNGEON,
         .target = asBounty({.event = TaskTarget::BountyCommon, .id = BRANCH_BOUNTY_DUNGEON, .value = 1}),
         .rings = 1,
         .offers = WANTED_BANDIT_BOUNTY},
        // The board's next bounty: the wanted bandit, whom the bounty's chest calls up.
        {.id = WANTED_BANDIT_BOUNTY,
         .target = handedInTo(asBounty(callUpAndSlay(WANTED_BANDIT)), CONSTABLE),
         .rings = 1},
        {.id = 60001, .target = slay(2, 2001, 1200, 2300), .next = 60002, .rings = 4},
        {.id = 60002, .target = slay(2, 2002, 1900, 1450), .next = 60003, .rings = 4},
        {.id = 60003, .target = slay(2, 2006, 4400, 3080), .next = 60004, .rings = 4},
        {.id = 60004, .target = talkTo(1005), .rings = 4},
        {.id = 70001, .target = slay(2, 2003, 3400, 2000), .next = 70002, .rings = 2},
        {.id = TaskDefine::TeamTaskID,
         .target = {.event = TaskTarget::KillTeamMonster,
                    .id = TEAM_LOOP_BOSS,
                    .map_id = FIELD,
                    .xpos = SUMMONING_X,
                    .ypos = SUMMONING_Y,
                    .value = 1},
         .next = TaskDefine::TeamTaskID,
         .rings = 20},
        {.id = 70002, .target = talkTo(1005), .rings = 2},
    };
}

}  // namespace

Ptr<const ScriptedTask> findScriptedTask(int taskId) {
    static const std::vector<ScriptedTask> script = writeScript();
    const auto found = std::ranges::find(script, taskId, &ScriptedTask::id);
    return found == script.end() ? nullptr : &*found;
}

}  // namespace dev
