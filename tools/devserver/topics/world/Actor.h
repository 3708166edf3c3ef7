// Something that stands on a map, as the server sees it. Positions are map pixels.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "devserver/server/Session.h"
#include "platform/engine/math/Geometry.h"
#include "protocol/SceneRecords.h"

namespace dev {

using engine::Vec2;

/// A map, or one of the copies of it that the world keeps for an owner (a guild, a team...): all in one place see
/// one another, and nobody in another place. A bare map id is its open map.
struct Place {
    Place(int mapId, int copy = 0) : mapId(mapId), copy(copy) {}  // NOLINT(google-explicit-constructor)
    bool operator==(const Place&) const = default;

    int mapId;
    /// 0 for the open map.
    int copy;
};

struct Actor : Owner {
    using Record = std::variant<MapPlayerRecord, MapMonsterRecord, MapPetRecord>;

    template <class Kind>
    Ptr<Kind> as() {
        return std::get_if<Kind>(&record);
    }
    template <class Kind>
    Ptr<const Kind> as() const {
        return std::get_if<Kind>(&record);
    }
    bool isAlive() const { return hp > 0; }
    MapPoint point() const { return {static_cast<int>(position.x), static_cast<int>(position.y)}; }
    Place place() const { return {mapId, copy}; }

    std::string id;
    int mapId = 0;
    /// Which copy of the map it stands on: 0 the open map.
    int copy = 0;
    Vec2 position{};
    std::int64_t hp = 1;
    std::int64_t maxHp = 1;
    std::int64_t attack = 0;
    std::int64_t defense = 0;
    float speed = 0;
    /// How others see it. The fields above are filled in when it is sent.
    Record record{};
    /// Of a player and of its pet; empty for what the server moves.
    Weak<Session> session{};
    /// When the server last told a player's client where it holds him, in server seconds.
    std::optional<double> pulledBackAt{};

    // For what the server moves.
    Vec2 home{};
    std::optional<Vec2> goal{};
    /// Where it goes after the goal, in order: the rest of a way round what stands between.
    std::vector<Vec2> route{};
    Weak<Actor> target{};
    double restsUntil = 0;
    /// A monster of the scene's points comes back after its death; one that a topic placed is placed again by it.
    bool respawns = true;
};

}  // namespace dev
