// Where a player who went onto a mode's own map (a boss's, the field) came from, kept on his character, and the way
// back there.
#pragma once

#include <string>

#include "devserver/topics/world/Actor.h"

namespace dev {

class Session;
class World;

class ReturnPoint {
public:
    /// The point is kept under "<prefix>.returnMap", "<prefix>.returnX" and "<prefix>.returnY".
    explicit ReturnPoint(const std::string& prefix);

    /// Keeps where the player stands: from a copy (the guild's home, say), where its visit began, since the copy's
    /// map without the copy holds nobody's home and has no way out.
    void remember(const World& world, Session& session, const Actor& player) const;
    /// Sends him back to the kept point; home when none is kept, or the kept map is unknown or one he may not go
    /// back to.
    void sendBack(World& world, Session& session, bool (*isBarred)(int mapId) = nullptr) const;

private:
    std::string _map;
    std::string _x;
    std::string _y;
};

}  // namespace dev
