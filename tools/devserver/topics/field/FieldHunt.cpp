/*
 * Brings a handful of special monsters to the field every ten minutes and pays the drops for
 * monsters killed there. update notices a new period and calls refresh, which swaps the old
 * monsters for new ones and tells everyone their places. A kill arrives through Combat's signal,
 * goes to the bag by way of payDrops and is added to the character's list for the day. The set
 * _specials links the two halves: refresh fills it, a kill takes its monster out, and the number
 * alive is its size.
 */
#include "devserver/topics/field/FieldHunt.h"

#include "core/managers/ConfigManager.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/field/Field.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/Monsters.h"
#include "devserver/topics/world/World.h"
#include "schema/region_field.h"
#include "schema/scene.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/extraterritorialWar/model/constData/ExtraterritorialWarDefine.h"

namespace dev {
namespace {

constexpr const char* DROPS_DAY = "field.dropsDay";
/// The special monsters come this far around the field's middle.
constexpr double SPREAD = 1400;
// In the map table's coordinates, which refresh converts before adding the spread.
constexpr int FIELD_MIDDLE_X = 2560;
constexpr int FIELD_MIDDLE_Y = 1800;

/// Tries for a walkable point before a monster stands at the middle.
constexpr int POINT_TRIES = 20;

/// A point near the middle that changes with each refresh and monster. It draws on no shared randomness, so that the
/// field's refreshes leave the other modes' draws as they were.
Vec2 scatteredPoint(World& world, Vec2 middle, std::int64_t period, int monster) {
    // The monster's number times the tries, plus the attempt, gives each try its own number:
    // monster 2 at attempt 3 has 43, and no other pair shares it. The products may overflow, which
    // is well defined for unsigned numbers.
    for (int attempt = 0; attempt < POINT_TRIES; ++attempt) {
        std::uint64_t seed = static_cast<std::uint64_t>(period) * 0x9e3779b97f4a7c15ULL +
                             static_cast<std::uint64_t>(monster * POINT_TRIES + attempt) * 0xbf58476d1ce4e5b9ULL;
        // Folds the high bits into the low ones, which the remainders below draw on.
        seed ^= seed >> 31;
        // The remainder runs from 0 to 2000 and so becomes -1 to 1: 1500 gives 0.5, or 700 units
        // off the middle. Both axes do this on their own, so the points fill a square and not a
        // circle.
        const double dx = static_cast<double>(seed % 2001) / 1000.0 - 1;
        const double dy = static_cast<double>((seed >> 20) % 2001) / 1000.0 - 1;
        const Vec2 point = middle + Vec2(static_cast<float>(dx * SPREAD), static_cast<float>(dy * SPREAD));
        if (world.isWalkable(Field::MAP, point)) return point;
    }
    return middle;
}

std::vector<RewardRecord> huntAwardsOf(int type) {
    std::vector<RewardRecord> awards;
    for (const RegionHuntRow& row : conf(table::region_hunt).rows()) {
        // A later row of the same type replaces an earlier one, and a type without rows gives an
        // empty list.
        if (row.type == type) awards = row.awards;
    }
    return awards;
}

}  // namespace

FieldHunt::FieldHunt(Server& server) : Topic(server) {
    server.on(this, &FieldHunt::onDrops);
    server.topic<Combat>().monsterKilled.connect({this, &FieldHunt::onKilled});
    addGmCommands();
}

std::int64_t FieldHunt::nextRefresh() const {
    const std::int64_t now = _server.wholeNow();
    // On the exact second of a refresh this names the following one: 1200 gives 1800, and so does
    // 1799.
    return now - now % PERIOD + PERIOD;
}

void FieldHunt::update(double) {
    const std::int64_t period = _server.wholeNow() / PERIOD;
    // Comparing period numbers brings one refresh however many ticks fall into a period, and still
    // just one when the clock has skipped several. The first update always refreshes, as
    // _lastPeriod begins at -1.
    if (period == _lastPeriod) return;
    _lastPeriod = period;
    refresh();
}

void FieldHunt::refresh() {
    World& world = _server.topic<World>();
    // The set is emptied first and the loop walks the ids taken out of it, so the new monsters
    // start from an empty set. An id whose monster is already gone is passed over.
    for (const std::string& id : std::exchange(_specials, {})) {
        if (const auto standing = world.find(id)) world.remove(*standing);
    }
    const Vec2 middle = world.fromTable(Field::MAP, FIELD_MIDDLE_X, FIELD_MIDDLE_Y);
    // The points are drawn from this count and not from the clock, so a refresh by GM command
    // within the same ten minutes scatters the monsters anew.
    ++_refreshes;
    for (int n = 0; n < SPECIAL_COUNT; ++n) {
        Actor& monster = _server.topic<Monsters>().spawnOn(Field::MAP, SPECIAL_MONSTER,
                                                           scatteredPoint(world, middle, _refreshes, n));
        // Specials come back through refresh alone; a respawn would bring back a monster that
        // _specials no longer lists.
        monster.respawns = false;
        _specials.insert(monster.id);
    }
    tellEveryone();
}

SC_BROADCAST_MON_POS FieldHunt::positions() const {
    SC_BROADCAST_MON_POS list;
    for (const std::string& id : _specials) {
        if (const auto monster = _server.topic<World>().find(id)) {
            list.pos_list.push_back(
                {.pos_x = static_cast<int>(monster->position.x), .pos_y = static_cast<int>(monster->position.y)});
        }
    }
    return list;
}

void FieldHunt::tellEveryone() {
    const SC_REFRESH_MONSTER refreshed{.next_monster_time = nextRefresh(), .monster_alive = alive()};
    const SC_BROADCAST_MON_POS places = positions();
    for (const auto& session : _server.players()) {
        session->send(refreshed);
        session->send(places);
    }
}

SC_DAILY_DROPS& FieldHunt::dropsOf(Character& character) {
    SC_DAILY_DROPS& drops = character.kept<SC_DAILY_DROPS>();
    // The list is emptied when it is first asked for on a new day, so both reading and adding must
    // go through here.
    if (_server.topic<Days>().isNewDay(character, DROPS_DAY)) drops = {};
    return drops;
}

void FieldHunt::onDrops(Session& session, const CS_DAILY_DROPS&) {
    session.send(dropsOf(*session.character));
}

void FieldHunt::onKilled(Session& session, Actor& monster) {
    if (monster.mapId != Field::MAP || monster.copy != 0) return;
    const int tid = monster.as<MapMonsterRecord>()->tid;
    // Erasing tells whether the monster was a special one and takes it off the list in one step.
    // It must come before tellEveryone, which reads the number alive and the places from the set.
    const bool isSpecial = _specials.erase(monster.id) > 0;
    payDrops(session, tid, isSpecial);
    if (isSpecial) tellEveryone();
}

void FieldHunt::payDrops(Session& session, int tid, bool isSpecial) {
    const auto shown = ConfigManager::getRegionMonsterAward(tid);
    // A special monster pays the special hunt's awards even if its template has a row of its own.
    // For the others their own row comes first, and the normal hunt's awards stand in only where
    // there is no row; a row with empty awards pays nothing.
    const std::vector<RewardRecord> drops = isSpecial ? huntAwardsOf(ExtraterritorialWarDefine::SpecialHunt)
                                            : shown   ? shown->awards
                                                      : huntAwardsOf(ExtraterritorialWarDefine::NormalHunt);
    if (drops.empty()) return;
    _server.topic<Bag>().give(session, drops, BagDefine::SourceType::Drop);
    auto& today = dropsOf(*session.character).drop_list;
    // Drops are appended as they come, so the same item from two kills stands in the list twice.
    today.insert(today.end(), drops.begin(), drops.end());
}

void FieldHunt::addGmCommands() {
    // Leaves _lastPeriod alone, so the next refresh on the clock still comes at its time.
    _server.topic<Gm>().add("域外战场", "刷新特殊怪物", "fieldmonsters",
                            [this](Session&, const Gm::Arguments&) { refresh(); });
}

}  // namespace dev
