// Items on the ground, from their fall to their pick-up.
#pragma once

#include <set>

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

    /// Also at a resume, when his client hears of the drops that went while it was away.
    void onMapEntered(Session& session);
    /// Notes that those on the place have been told of it.
    void tell(Place place, const MapDropRecord& record);
    void onPickup(Session& session, const CS_MAP_PICKUP& request);
    bool isWithinReach(Session& session, const Lying& lying);
    void takeAway(const std::string& id, const std::string& pickerId);

    World& _world;
    std::map<std::string, Lying> _lying;
    /// The drops that each player's client has been told of on his place, by character; some may have gone since,
    /// told of in a packet that a lost connection never brought.
    std::map<std::string, std::set<std::string>> _told;
    /// When each drop went, for as long as a lost connection may go unnoticed.
    std::map<std::string, double> _goneAt;
};

}  // namespace dev
