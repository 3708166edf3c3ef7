// The dungeons of the extraterritorial field: region dungeons with their tickets, and the extraterritorial boss
// dungeon's waves, rankings, final boss and markers.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "protocol/DupProtocol.h"

class DupModel;
struct RegionTicketPrice;

class DupFieldDungeons : public Topic<DupFieldDungeons, DupModel> {
public:
    /// Sends nothing while a purchase of the dungeon's tickets is in flight.
    void requestBuyTicket(int dupId);
    /// A purchase is in flight: the price of the next one is not known yet.
    bool isBuyingTicket(int dupId) const;
    /// The price of the next ticket of a dungeon; empty when no more can be bought.
    std::optional<RegionTicketPrice> getRegionTicketPrice(int dupId) const;
    /// Asks, then buys one ticket if the player has the gold.
    void buyRegionTicket(int dupId);
    bool isRegionPass(int dupId) const;

    void onSCDupRegionPanel(const SC_DUP_REGION_PANEL& packet);
    void onSCDupRegionTrace(const SC_DUP_REGION_TRACE& packet);
    void onSCDupRegionBuy(const SC_DUP_REGION_BUY& packet);
    void onSCDupRegionMultiTrace(const SC_DUP_REGION_MULTI_TRACE& packet);
    void onSCRegionPlayerHurtrank(const SC_REGION_PLAYER_HURTRANK& packet);
    void onSCRegionGuildHurtrank(const SC_REGION_GUILD_HURTRANK& packet);
    void onSCBossHp(const SC_BOSS_HP& packet);
    void onSCRegionAddMons(const SC_REGION_ADD_MONS& packet);
    void onSCRegionRemoveMons(const SC_REGION_REMOVE_MONS& packet);
    void onSCDupMultiRegionPanel(const SC_DUP_MULTI_REGION_PANEL& packet);

private:
    static void showWaveCountDown(int waveIndex, int seconds);
};
