// Where a mode's way in does not take a player from: out of a dungeon, whose run only its own way out settles, and, for
// the modes that turn escorts away, off the road that an escort has set out on. Nor does it take one who lies dead: he
// revives first, where he fell.
#pragma once

#include <optional>

namespace dev {

class Server;
class Session;

/// The text with which a mode's way in is refused to the player where he stands; none when it takes him.
/// `escortRefusal`: the mode's text for one who escorts, when it turns escorts away.
std::optional<int> wayInRefusal(Server& server, Session& session, std::optional<int> escortRefusal = std::nullopt);

/// Whether the player's body lies dead on its map. His client shows the revive window, so a way in drops the request
/// unanswered.
bool liesDead(Server& server, const Session& session);

}  // namespace dev
