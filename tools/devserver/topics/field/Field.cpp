/*
 * Lets players into the field map and back out, and keeps a daily score that kills and handed-in
 * tasks there raise and that opens award boxes. The score and the claimed boxes are kept with the
 * character and renewed by the first access on a new day, so code here reaches them through
 * activityOf. The day's tasks run on a day mark of their own and are given on entry, or at
 * midnight to those already inside. The fire area, in contrast, belongs to the topic and is one
 * for all players.
 */
#include "devserver/topics/field/Field.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "devserver/topics/field/FieldBosses.h"
#include "devserver/topics/field/FieldHunt.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/task/Tasks.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/ReturnPoint.h"
#include "devserver/topics/world/WaysIn.h"
#include "devserver/topics/world/World.h"
#include "schema/region_field.h"
#include "schema/scene.h"
#include "texts/common.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/task/model/TaskDefine.h"

namespace dev {
namespace {

// The client's texts for refusals.
constexpr int BOX_NOT_REACHED = 7151;
/// Where the player went into the field from: where a copy's visit began, when he came from a copy.
const ReturnPoint CAME_FROM{"field"};
// The day marks are separate because score and tasks renew at different moments. With a single
// mark, merely opening the panel would use up the new day and the tasks would not be given on
// entry.
const char* const ACTIVITY_DAY = "field.activityDay";
const char* const TASKS_DAY = "field.tasksDay";
/// The field tasks given on the day's first visit.
constexpr int FIELD_TASKS[] = {61001, 61002, 61003};

}  // namespace

Field::Field(Server& server) : Topic(server) {
    server.on(this, &Field::onPanel);
    server.on(this, &Field::onEnter);
    server.on(this, &Field::onExit);
    server.on(this, &Field::onFetch);
    server.topic<Combat>().monsterKilled.connect({this, &Field::onKilled});
    server.topic<Tasks>().handedIn.connect({this, &Field::onTaskHandedIn});
    server.topic<Days>().newDay.connect({this, &Field::onNewDay});
    addGmCommands();
}

// Asking for the day also marks it as seen, so the score and the boxes are cleared once and later
// calls that day find them intact. Go through here rather than to the kept message, which may
// still hold yesterday's values.
SC_UPDATE_ACTIVE_INFO& Field::activityOf(Character& character) {
    SC_UPDATE_ACTIVE_INFO& activity = character.kept<SC_UPDATE_ACTIVE_INFO>();
    if (_server.topic<Days>().isNewDay(character, ACTIVITY_DAY)) activity = {};
    return activity;
}

SC_REGION_PANEL Field::panelFor(Session& session) {
    const SC_UPDATE_ACTIVE_INFO& activity = activityOf(*session.character);
    const FieldBosses& bosses = _server.topic<FieldBosses>();
    const FieldHunt& hunt = _server.topic<FieldHunt>();
    return {.next_boss_time = bosses.nextRefresh(),
            .boss_list = bosses.records(),
            .next_monster_time = hunt.nextRefresh(),
            .monster_alive = hunt.alive(),
            .monster_total = FieldHunt::SPECIAL_COUNT,
            .active_value = activity.active_value,
            .received_list = activity.received_list};
}

void Field::onEntry(Session& session) {
    session.send(panelFor(session));
    // A fire set before the player came in reaches him here, as the command tells just those
    // present at the time.
    if (_fire) session.send(*_fire);
}

void Field::onPanel(Session& session, const CS_REGION_PANEL&) {
    session.send(panelFor(session));
}

// Checks come before any change: one already in the field is ignored, then the closed function and
// the escort are refused, and the dead are passed over silently.
void Field::onEnter(Session& session, const CS_ENTER_REGION&) {
    const PlayerBaseData& data = baseData(session);
    if (data.map_id == MAP) return;
    // Only the function lets one in, whichever way in asks: the field's button, the task trace's entry.
    if (Progress::refusesClosed(session, FuncId::ExtraterritorialWar, CS_ENTER_REGION::ID)) return;
    // An escort stays on its road, as a flight does not take it off either.
    if (const auto refusal = wayInRefusal(_server, session, text::NotWhileEscorting))
        return session.refuse(CS_ENTER_REGION::ID, *refusal);
    World& world = _server.topic<World>();
    const auto player = world.actorOf(session);
    if (!player || liesDead(_server, session)) return;
    // Must come before the change of map, or the place remembered would be in the field itself.
    CAME_FROM.remember(world, session, *player);
    world.changeMap(session, MAP, world.entranceOf(MAP));
    giveTasks(session);
}

// The day mark is used up by the first call that finds a new day, so leaving and entering again
// gives nothing more until the next one.
void Field::giveTasks(Session& session) {
    if (!_server.topic<Days>().isNewDay(*session.character, TASKS_DAY)) return;
    for (const int task : FIELD_TASKS) _server.topic<Tasks>().accept(session, task);
    // The escort waits for the player to take it from its quartermaster.
    _server.topic<Tasks>().offerTo(session, TaskDefine::ExtraterritorialWarConvoyTaskId);
}

// Reaches the players whom the server lists at that moment. For the others activityOf and
// giveTasks find the new day by their marks when next called.
void Field::onNewDay(std::int64_t /*day*/) {
    for (const auto session : _server.players()) {
        tellActivity(*session);
        if (baseData(*session).map_id == MAP) giveTasks(*session);
    }
}

void Field::onTaskHandedIn(Session& session, int type) {
    if (type == TaskKind::ExtraterritorialWar) addActivity(session, ACTIVITY_A_TASK);
}

void Field::onExit(Session& session, const CS_EXIT_REGION&) {
    // The dead take the way out once they have revived.
    if (baseData(session).map_id != MAP || liesDead(_server, session)) return;
    CAME_FROM.sendBack(_server.topic<World>(), session, [](int mapId) { return mapId == MAP; });
}

void Field::tellActivity(Session& session) {
    session.send(activityOf(*session.character));
}

// The monster's map decides, not the player's. At 5 points each, 20 kills make 100.
void Field::onKilled(Session& session, Actor& monster) {
    if (monster.mapId == MAP) addActivity(session, ACTIVITY_A_KILL);
}

// activityOf renews the day first, so points earned just after midnight count for the new day: a
// score of 95 from yesterday becomes 5 with the next kill, not 100.
void Field::addActivity(Session& session, int points) {
    activityOf(*session.character).active_value += points;
    tellActivity(session);
}

// An unknown box, one already claimed and one above the score all get the same refusal. Claiming
// does not spend the score, so 100 points open every box whose row asks for 100 or less.
void Field::onFetch(Session& session, const CS_FETCH_ACTIVE_AWARD& request) {
    SC_UPDATE_ACTIVE_INFO& activity = activityOf(*session.character);
    const auto row = conf(table::region_activity).find(request.index);
    const bool claimed = std::ranges::find(activity.received_list, request.index) != activity.received_list.end();
    if (!row || claimed || row->activity > activity.active_value)
        return session.refuse(CS_FETCH_ACTIVE_AWARD::ID, BOX_NOT_REACHED);
    // The cost is empty, so this only gives the awards. The box is marked as claimed after they
    // are given; when that fails it stays open for another try.
    if (!_server.topic<Purse>().pay(session, {}, row->awards, BagDefine::SourceType::EXTRATERRITORIAL_WAR_TASK_BOX))
        return;
    activity.received_list.push_back(request.index);
    tellActivity(session);
}

void Field::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    // Sets the score outright instead of adding to it; boxes already claimed today stay claimed.
    gm.add("域外战场", "设置今日活跃度", "fieldactive 100", [this](Session& session, const Gm::Arguments& arguments) {
        activityOf(*session.character).active_value = arguments.get(0, 0);
        tellActivity(session);
    });
    gm.add("域外战场", "域外每日重置（活跃度、宝箱、任务）", "fieldreset",
           [this](Session& session, const Gm::Arguments&) {
               // A mark of -1 matches no real day, so the next look takes today as new. That look
               // follows at once for the score, in tellActivity; the tasks wait for the next entry
               // unless the player stands in the field.
               session.character->number(ACTIVITY_DAY) = -1;
               session.character->number(TASKS_DAY) = -1;
               tellActivity(session);
               if (baseData(session).map_id == MAP) giveTasks(session);
           });
    gm.add("域外战场", "放下火区（x y 半径）", "fieldfire 900 1200 300",
           [this](Session&, const Gm::Arguments& arguments) {
               // There is one fire at a time: a new one replaces the old. It is stored as well as
               // sent, so that onEntry can show it to those who come later.
               _fire = SC_REGION_FIRE_AREA{arguments.get(0, 0), arguments.get(1, 0), arguments.get(2, 0)};
               for (const auto& session : _server.players()) session->send(*_fire);
           });
    gm.add("域外战场", "撤去火区", "fieldfireoff", [this](Session&, const Gm::Arguments&) {
        // Cleared before the players are told, so that later entries no longer receive it.
        _fire.reset();
        for (const auto& session : _server.players()) session->send(SC_REMOVE_REGION_FIRE_AREA{});
    });
}

}  // namespace dev
