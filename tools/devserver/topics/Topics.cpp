#include "devserver/server/Server.h"

namespace dev {

// The order is that of the player's data at entry.
void addAllTopics(Server&) {}

}  // namespace dev
