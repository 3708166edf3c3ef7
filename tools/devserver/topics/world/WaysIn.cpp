/*
 * Answers, before a mode moves a player, whether a text refuses him and whether he is dead;
 * without a character both answers are negative.
 */
#include "devserver/topics/world/WaysIn.h"

#include "devserver/server/Server.h"
#include "devserver/server/Session.h"
#include "devserver/topics/convoy/Escorts.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/world/World.h"
#include "texts/common.h"

namespace dev {

std::optional<int> wayInRefusal(Server& server, Session& session, std::optional<int> escortRefusal) {
    if (!session.character) return std::nullopt;
    if (Dungeons::isInside(session)) return text::NotInsideDungeon;
    // The dungeon is tested first, so its text wins for one who is also escorting.
    if (escortRefusal && server.topic<Escorts>().isEscorting(*session.character)) return escortRefusal;
    return std::nullopt;
}

bool liesDead(Server& server, const Session& session) {
    if (!session.character) return false;
    const auto actor = server.topic<World>().actorOf(session);
    return actor && !actor->isAlive();
}

}  // namespace dev
