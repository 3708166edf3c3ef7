// Another player's records for the lookup: character and worn equipment, mount, wings and pets, from the live or the
// stored character, or made up for a bot. The pet list always comes last; an unknown player gets the error packet.
// The player menu's short card comes from the same sources.
#pragma once

#include <optional>
#include <string>

#include "devserver/server/Server.h"
#include "protocol/PlayerProtocol.h"

namespace dev {

struct Actor;

class Lookups : public Topic {
public:
    enum Kind { BASE = 1, RIDE, WINGS, PETS };

    explicit Lookups(Server& server);

private:
    struct Records {
        OfflineInfoRecord base;
        RideInfoRecord ride;
        RideInfoRecord wings;
        std::vector<PetRecord> pets;
    };

    void onRequest(Session& session, const CS_REQUEST_OTHERS_INFO& request);
    void onAwakenLevel(Session& session, const CS_PET_AWAKEN_LV& request);
    void onMenuCard(Session& session, const CS_APPLY_PLAYER_PARTI_INFO& request);
    std::optional<SC_PLAYER_PARTI_INFO> menuCardOf(const std::string& playerId);
    std::optional<Records> recordsOf(const std::string& playerId);
    /// A player of the world that no client plays.
    Ptr<Actor> botOf(const std::string& playerId) const;
    Records ofCharacter(Character& character);
    Records ofBot(Actor& bot);
    RideInfoRecord rideOf(Character& character, int type, int fightAttribute);
};

}  // namespace dev
