// The battle royale's buff monsters: they stand still at fixed places around the field's centre and strike nobody;
// the one who kills one wears its war buff, and its place takes a new one after a while. Each stand is a hang point of
// auto-fight for as long as the field lasts, so that with every monster down it waits at one for the next.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "devserver/topics/arena/PeakCompetition.h"
#include "devserver/topics/arena/PeakRoyale.h"
#include "devserver/topics/session/PlayerBuffs.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/Monsters.h"
#include "devserver/topics/world/World.h"
#include "platform/base/Numbers.h"
#include "protocol/MapProtocol.h"

namespace dev {
namespace {

struct BuffMonsterKind {
    int templateId;
    int buffId;
};
/// The monsters of the sample's `monster` rows and the war buffs of its `buff_data` rows that their kills give.
constexpr std::array BUFF_MONSTERS{BuffMonsterKind{930311, 61101}, BuffMonsterKind{930312, 61102}};
/// The stands, evenly around the centre at this distance: inside the circle until its third step.
constexpr int BUFF_STANDS = 4;
constexpr double BUFF_STAND_DISTANCE = 600;
constexpr double FIRST_BUFF_STAND_ANGLE = std::numbers::pi / 4;
/// How long a stand stays empty after its monster's death.
constexpr double BUFF_RESPAWN_SECONDS = 30;

}  // namespace

void PeakRoyale::placeBuffMonsters(Area& area) {
    if (!_server.topic<World>().copyOf(PeakCompetition::ROYALE_MAP, area.owner)) return;
    const Vec2 center = _server.topic<World>().entranceOf(PeakCompetition::ROYALE_MAP);
    area.buffStands.clear();
    for (int stand = 0; stand < BUFF_STANDS; ++stand) {
        const double angle = FIRST_BUFF_STAND_ANGLE + 2 * std::numbers::pi * stand / BUFF_STANDS;
        const BuffMonsterKind& kind = BUFF_MONSTERS.at(stand % BUFF_MONSTERS.size());
        const Vec2 offset{static_cast<float>(BUFF_STAND_DISTANCE * std::cos(angle)),
                          static_cast<float>(BUFF_STAND_DISTANCE * std::sin(angle))};
        area.buffStands.push_back({.templateId = kind.templateId, .buffId = kind.buffId, .at = center + offset});
    }
    // Those sent here learn of them once their client has the map.
    for (std::size_t stand = 0; stand < area.buffStands.size(); ++stand) raiseBuffMonster(area, stand);
}

void PeakRoyale::raiseBuffMonster(Area& area, std::size_t stand) {
    World& world = _server.topic<World>();
    const int copy = world.copyOf(PeakCompetition::ROYALE_MAP, area.owner);
    BuffStand& place = area.buffStands.at(stand);
    if (!copy || area.hasEnded || !place.monsterId.empty()) return;
    Actor& monster = _server.topic<Monsters>().spawnOn({PeakCompetition::ROYALE_MAP, copy}, place.templateId, place.at);
    monster.speed = 0;
    place.monsterId = monster.id;
}

BuffMonsterPosition PeakRoyale::positionOf(const BuffStand& stand) const {
    return {.mon_id = stand.monsterId, .pos_x = toInt(stand.at.x), .pos_y = toInt(stand.at.y)};
}

HangPointRecord PeakRoyale::hangPointOf(const Area& area, std::size_t stand) const {
    const BuffStand& place = area.buffStands.at(stand);
    return {.hang_id = static_cast<int>(stand) + 1,
            .mon_tid = place.templateId,
            .pos_x = toInt(place.at.x),
            .pos_y = toInt(place.at.y)};
}

void PeakRoyale::tellBuffMonsters(const Area& area, Session& session) const {
    SC_INIT_ALL_BUFF_MON_POS positions;
    SC_MAP_ADD_MONSTERPOINT hangPoints;
    for (std::size_t stand = 0; stand < area.buffStands.size(); ++stand) {
        hangPoints.list.push_back(hangPointOf(area, stand));
        if (!area.buffStands.at(stand).monsterId.empty())
            positions.list.push_back(positionOf(area.buffStands.at(stand)));
    }
    session.send(positions);
    if (!hangPoints.list.empty()) session.send(hangPoints);
}

void PeakRoyale::onMonsterKilled(Session& killer, Actor& monster) {
    for (const Area& area : _areas) {
        const auto place = std::ranges::find(area.buffStands, monster.id, &BuffStand::monsterId);
        if (place != area.buffStands.end() && !area.hasEnded && isFighting(killer))
            _server.topic<PlayerBuffs>().give(killer, place->buffId);
    }
}

void PeakRoyale::onMonsterGone(Actor& monster) {
    // Whatever felled it, a player, his pet or a blow of no one's, its stand takes a new one.
    for (Area& area : _areas) {
        const auto place = std::ranges::find(area.buffStands, monster.id, &BuffStand::monsterId);
        if (place == area.buffStands.end()) continue;
        place->monsterId.clear();
        if (area.hasEnded) return;
        tellArea(area, SC_ALL_BUFF_MON_POS{.removed = {monster.id}});
        const auto stand = static_cast<std::size_t>(place - area.buffStands.begin());
        const auto restore = [this, round = _round, number = area.number, stand] {
            if (round == _round) restoreBuffMonster(_areas.at(number - 1), stand);
        };
        _server.after(BUFF_RESPAWN_SECONDS, {this, restore});
        return;
    }
}

void PeakRoyale::restoreBuffMonster(Area& area, std::size_t stand) {
    raiseBuffMonster(area, stand);
    const BuffStand& place = area.buffStands.at(stand);
    if (place.monsterId.empty()) return;
    tellArea(area, SC_ALL_BUFF_MON_POS{.added = {positionOf(place)}});
}

}  // namespace dev
