/*
 * Forwards an encoded packet to the network that `game()` holds.
 */
#include "core/net/Net.h"

#include "core/GameMode.h"
#include "core/net/Network.h"

void Net::sendMsg(int id, std::string_view body) {
    game().network().sendMsg(id, body);
}
