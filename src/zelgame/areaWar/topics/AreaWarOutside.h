// The territory war's packets outside the war map: the territories, the cheer, the gifts, the rankings, the
// cross-server groups and the award log of the last war.
#pragma once

#include <string>

#include "core/mvc/BaseController.h"
#include "protocol/AreaWarProtocol.h"

class AreaWarModel;

class AreaWarOutside : public Topic<AreaWarOutside, AreaWarModel> {
public:
    void sendTerritoryWarCheerGuild(const std::string& guildId);
    void sendGetTerritoryGift(int giftId);
    void sendTerritoryWarPlayerRank();
    void sendRequestGameGuilds();
    void sendTerritoryWarAwardLog();

    void onSCTerritoryWarInfo(const SC_TERRITORY_WAR_INFO& packet);
    void onSCUpdateTerritoryList(const SC_UPDATE_TERRITORY_LIST& packet);
    void onSCTerritoryWarCheerGuild(const SC_TERRITORY_WAR_CHEER_GUILD& packet);
    void onSCGetTerritoryGift(const SC_GET_TERRITORY_GIFT& packet);
    void onSCTerritoryWarPlayerRank(const SC_TERRITORY_WAR_PLAYER_RANK& packet);
    void onSCGameGuilds(const SC_GAME_GUILDS& packet);
    void onSCTerritoryWarAwardLog(const SC_TERRITORY_WAR_AWARD_LOG& packet);
};
