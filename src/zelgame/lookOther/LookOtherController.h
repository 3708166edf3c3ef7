// The controller of looking at another player: asks the server for four records of the player, and opens the
// lookup window when the last, the pet list, has come.
#pragma once

#include <optional>
#include <string>

#include "core/mvc/BaseController.h"
#include "zelgame/lookOther/model/LookOtherModel.h"

struct SC_PLAYER_PET_INFO;
struct SC_PLAYER_RIDE_INFO;
struct SC_PLAYER_WINGS_INFO;
struct SC_RESPONSE_OFFLINE_INFO;

class LookOtherController : public Controller<LookOtherController, LookOtherModel> {
public:
    void backLogin() override;

    /// Opens the view of another player, on a page and with a companion first when they are given.
    void lookOther(const std::string& playerId, std::optional<int> lookType = {},
                   std::optional<std::string> lookPetId = {}, std::optional<LookOtherParams> params = {});
    void openEnter() override { openEnter(std::nullopt, std::nullopt); }
    void openEnter(std::optional<int> lookType, std::optional<std::string> petId);
    void sendRequestOtherInfo(const std::string& playerId, int kind);

    void onSCResponseOfflineInfo(const SC_RESPONSE_OFFLINE_INFO& packet);
    void onSCPlayerRideInfo(const SC_PLAYER_RIDE_INFO& packet);
    void onSCPlayerWingsInfo(const SC_PLAYER_WINGS_INFO& packet);
    void onSCPlayerPetInfo(const SC_PLAYER_PET_INFO& packet);
};
