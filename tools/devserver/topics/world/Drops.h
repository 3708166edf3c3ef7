// Items on the ground, from their fall to their pick-up.
#pragma once

#include "devserver/topics/world/World.h"

namespace dev {

class Drops : public Topic {
public:
    explicit Drops(Server& server);

    /// Lays an item beside the monster, and answers the drop's id. For a while only that player may pick it up.
    std::string drop(Session& owner, const Actor& monster, int itemId, std::int64_t count);

    /// The item's template and count.
    Signal<Session&, int, std::int64_t> pickedUp;

private:
    struct Lying {
        Place place = 0;
        MapDropRecord record;
    };

    void onMapEntered(Session& session);
    void onPickup(Session& session, const CS_MAP_PICKUP& request);
    bool isWithinReach(Session& session, const Lying& lying);
    void takeAway(const std::string& id, const std::string& pickerId);

    World& _world;
    std::map<std::string, Lying> _lying;
};

}  // namespace dev
