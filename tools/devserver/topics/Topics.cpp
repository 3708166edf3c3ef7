#include "devserver/server/Server.h"
#include "devserver/topics/session/Accounts.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"

namespace dev {

// The order is that of the player's data at entry.
void addAllTopics(Server& server) {
    server.addTopic<Gm>();
    server.addTopic<Accounts>();
    server.addTopic<Players>();
}

}  // namespace dev
