// The territory war's packets in the war map: entering and leaving, the values of the player and of both camps,
// fallen buildings, tanks, and the end of the war.
#pragma once

#include "core/mvc/BaseController.h"
#include "protocol/AreaWarProtocol.h"

class AreaWarModel;

class AreaWarInside : public Topic<AreaWarInside, AreaWarModel> {
public:
    /// How the player pays for a tank.
    static constexpr int PAY_GOLD = 1;
    static constexpr int PAY_RESOURCE = 2;

    void sendEnterTerritoryWar();
    void sendLeaveTerritoryWar();
    void sendTerritoryWarLeaveTank();
    void sendTerritoryWarExchangeTank(int payType, int tankType);

    void onSCEnterTerritoryWar(const SC_ENTER_TERRITORY_WAR& packet);
    void onSCTerritoryWarValueUpdate(const SC_TERRITORY_WAR_VALUE_UPDATE& packet);
    void onSCTerritoryWarSceneUpdateValue(const SC_TERRITORY_WAR_SCENE_UPDATE_VALUE& packet);
    void onSCTerritoryWarTotemHpUpdate(const SC_TERRITORY_WAR_TOTEM_HP_UPDATE& packet);
    void onSCTerritoryWarDestroyBuild(const SC_TERRITORY_WAR_DESTROY_BUILD& packet);
    void onSCTerritoryWarExchangeTank(const SC_TERRITORY_WAR_EXCHANGE_TANK& packet);
    void onSCTerritoryWarDestroyFlag(const SC_TERRITORY_WAR_DESTROY_FLAG& packet);
    void onSCTerritoryWarOver(const SC_TERRITORY_WAR_OVER& packet);

private:
    static void countTowers(AreaWarModel& war);
};
