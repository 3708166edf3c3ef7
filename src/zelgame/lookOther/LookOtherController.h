// The controller of viewing another player.
#pragma once

#include <optional>
#include <string>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class LookOtherModel;
struct SC_PLAYER_PET_INFO;
struct SC_PLAYER_RIDE_INFO;
struct SC_PLAYER_WINGS_INFO;
struct SC_RESPONSE_OFFLINE_INFO;

class LookOtherController : public Controller<LookOtherController, LookOtherModel> {
public:
    /// Opens the view of another player, on a page and with a companion first when they are given.
    void lookOther(const std::string& /*playerId*/, std::optional<int> /*lookType*/ = {},
                   std::optional<std::string> /*lookPetId*/ = {}) {
        notYetBuilt();
    }
    void onSCResponseOfflineInfo(const SC_RESPONSE_OFFLINE_INFO&) { notYetBuilt(); }
    void onSCPlayerRideInfo(const SC_PLAYER_RIDE_INFO&) { notYetBuilt(); }
    void onSCPlayerWingsInfo(const SC_PLAYER_WINGS_INFO&) { notYetBuilt(); }
    void onSCPlayerPetInfo(const SC_PLAYER_PET_INFO&) { notYetBuilt(); }
};
