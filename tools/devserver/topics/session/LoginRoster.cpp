/*
 * Writes a character's current name, level, VIP level and sex into the account roll, for every
 * saved character at construction and then at each entry and leaving.
 */
#include "devserver/topics/session/LoginRoster.h"

#include "devserver/topics/session/Players.h"
#include "devserver/topics/shop/Recharge.h"

namespace dev {

LoginRoster::LoginRoster(Server& server) : Topic(server) {
    for (auto& [account, character] : server.characters().byAccount()) note(character);
}

void LoginRoster::note(Character& character) {
    const PlayerBaseData& player = baseData(character);
    // `lastSeen` is the moment of this call, so for characters noted by the constructor it is the
    // construction time.
    _server.accountRoll()->note(character.account(), {.characterId = character.id(),
                                                      .name = player.name,
                                                      .level = player.level,
                                                      .vipLevel = _server.topic<Recharge>().vipLevel(character),
                                                      .sex = player.sex,
                                                      .lastSeen = _server.wholeNow()});
}

}  // namespace dev
