/*
 * Sends the requests made outside the war map and stores the answers in AreaWarModel. Cheering and
 * claiming a gift each take a guard in AreaWarController before sending, and the matching answer
 * releases it, so the two ends must stay paired. A few answers also open a window.
 */
#include "zelgame/areaWar/topics/AreaWarOutside.h"

#include "core/net/Net.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/model/AreaWarModel.h"

namespace {

constexpr int CROSS_SERVER = 1;
constexpr int SHOW_GROUPS = 1;

AreaWarModel& outsideWar() {
    return AreaWarOutside::getModel();
}

}  // namespace

void AreaWarOutside::sendTerritoryWarCheerGuild(const std::string& guildId) {
    // A war takes one cheer: a second side asked for before the answer would be refused.
    if (!AreaWarController::get().cheering().take()) return;
    sendNetMsg(CS_TERRITORY_WAR_CHEER_GUILD{guildId});
}

// The guard is taken with the gift's id and released with the id in the answer. Id 0 is the guild
// master's gift, as onSCGetTerritoryGift shows.
void AreaWarOutside::sendGetTerritoryGift(int giftId) {
    // A second tap before the answer would be refused as claimed.
    if (!AreaWarController::get().giftClaims().take(giftId)) return;
    sendNetMsg(CS_GET_TERRITORY_GIFT{giftId});
}

void AreaWarOutside::sendTerritoryWarPlayerRank() {
    sendNetMsg(CS_TERRITORY_WAR_PLAYER_RANK{});
}

void AreaWarOutside::sendRequestGameGuilds() {
    sendNetMsg(CS_REQUEST_GAME_GUILDS{});
}

void AreaWarOutside::sendTerritoryWarAwardLog() {
    sendNetMsg(CS_TERRITORY_WAR_AWARD_LOG{});
}

void AreaWarOutside::onSCTerritoryWarInfo(const SC_TERRITORY_WAR_INFO& packet) {
    AreaWarModel& model = outsideWar();
    // The cheer window draws at most this many pairs of territories: 3 covers territories 1 to 6.
    model.setWarNum(packet.war_num);
    model.setCheerGuild(packet.cheer_guild_id);
    model.setTakenWelfareList(packet.taken_list);
    model.setMasterWelfareState(packet.master_gift_state);
    model.setAreaList(packet.territory_list);
    model.setNextStartTime(packet.next_start_time);
    model.setIsCross(packet.is_cross == CROSS_SERVER);
    // Comes last, so the window opens on a model that already holds this packet's values.
    if (packet.show_groups == SHOW_GROUPS) AreaWarController::get().openCrossFightView();
}

void AreaWarOutside::onSCUpdateTerritoryList(const SC_UPDATE_TERRITORY_LIST& packet) {
    outsideWar().updateAreaList(packet.territory_list, packet.war_num);
}

void AreaWarOutside::onSCTerritoryWarCheerGuild(const SC_TERRITORY_WAR_CHEER_GUILD& packet) {
    // Frees the guard taken in sendTerritoryWarCheerGuild; without this no further cheer could be
    // sent.
    AreaWarController::get().cheering().release();
    outsideWar().setCheerGuild(packet.guild_id);
}

void AreaWarOutside::onSCGetTerritoryGift(const SC_GET_TERRITORY_GIFT& packet) {
    AreaWarController::get().giftClaims().release(packet.gift_id);
    // The master's gift has a state of its own in the model, apart from the list of taken gifts,
    // so id 0 must not reach setTakenWelfare.
    if (packet.gift_id == 0) return outsideWar().setTakenMasterWelfare();
    outsideWar().setTakenWelfare(packet.gift_id);
}

void AreaWarOutside::onSCTerritoryWarPlayerRank(const SC_TERRITORY_WAR_PLAYER_RANK& packet) {
    outsideWar().setSelfRankList(packet.self_list);
    outsideWar().setEnemyRankList(packet.enemy_list);
}

void AreaWarOutside::onSCGameGuilds(const SC_GAME_GUILDS& packet) {
    outsideWar().setCrossServerGuilds(packet.group_list);
}

void AreaWarOutside::onSCTerritoryWarAwardLog(const SC_TERRITORY_WAR_AWARD_LOG& packet) {
    // The result window gets its data straight from the packet; nothing is stored in the model.
    AreaWarController::get().openResultView(packet.result, packet.territory_id, packet.award_list);
}
