// Flights by fly shoes: where a player may fly from and to, and what the flight costs.
#pragma once

#include <optional>

#include "devserver/topics/world/World.h"

struct SceneRow;

namespace dev {

class Flights : public Topic {
public:
    explicit Flights(Server& server);

private:
    void onFly(Session& session, const CS_MAP_FLYMAP& request);
    /// The refusal's text, or none when the player may fly there now.
    std::optional<int> whyNot(Session& session, const Actor& player, const SceneRow& to);
    /// Free with the fly-shoes gift at its height or any VIP level; else a pair of shoes, or gold for them.
    bool payFare(Session& session, bool withGold);

    World& _world;
};

}  // namespace dev
