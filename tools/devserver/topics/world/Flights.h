// Flights by fly shoes and the return to the city: where a player may fly from and to, and what the flight costs.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "devserver/topics/world/World.h"

struct SceneRow;

namespace dev {

/// The open maps of the world, which shoes fly into; the modes' maps have ways in of their own.
bool isOpenWorldMap(int mapId);

/// Why the player may not be flown from where he stands to the map `to` now, by shoes or to his team's leader: the
/// refusal's text, or none when he may.
std::optional<int> flightRefusal(Server& server, Session& session, const Actor& player, const SceneRow& to);

class Flights : public Topic {
public:
    explicit Flights(Server& server);

private:
    void onFly(Session& session, const CS_MAP_FLYMAP& request);
    void onReturn(Session& session, const CS_MAP_RETURN&);
    /// Free with the fly-shoes gift at its height or any VIP level; else a pair of shoes, or gold for them.
    bool payFare(Session& session, bool withGold);

    World& _world;
    /// When each player last returned to the city, in server seconds.
    std::map<std::string, double> _returns;
};

}  // namespace dev
