/*
 * Plays the server's part in logging a player in and entering the game, by handing the client the
 * packets it would get, in their order. `SetUp` boots to the login screen, `enterGame` logs in and
 * sends the player's data, and frames then run until the scene is loaded and the player is online.
 * The `player` record feeds both the character list and the base data, so changes to it must be
 * made before the entry.
 */
#include "support/InGame.h"

#include <cstdint>
#include <map>

#include "core/CoreEvents.h"
#include "core/base/EventBus.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "protocol/AccountProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/SysProtocol.h"
#include "schema/function_open.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/login/LoginController.h"

PlayerBaseData InGame::samplePlayer() {
    return {.sex = GameConsts::SEX_MAN,
            .id = "1001",
            .name = "云长风",
            .job = GameConsts::PROFESSION_MAN,
            .level = 30,
            .speed = 300,
            .map_id = 101,
            .pos_x = 1400,
            .pos_y = 900,
            .max_hp = 10000,
            .hp = 10000,
            .max_exp = 50000,
            .fight = 12000,
            .flash = 3,
            .attack = 800,
            .defense = 400,
            .dress = GameConsts::SEX_MAN_DEFAULT_DRESS,
            .weapon = 1300,
            .avatar = 1001};
}

void InGame::SetUp() {
    boot();
    enterGame();
    // Last, so that the requests of the login do not show up in a test's `sent`.
    clearSent();
}

void InGame::enterGame() {
    bool isLoaded = false;
    // Listening starts before the first packet, so the event cannot be missed. The listener is
    // declared after the flag that its callback writes to, and so goes before it.
    Owner listener;
    EventBus::get().addEventListener<Event::LoadGameSceneComplete>(&listener, [&] { isLoaded = true; });
    logIn();
    sendPlayerData();
    advanceUntil([&] { return isLoaded && GameData::get().isOnLine(); });
}

void InGame::logIn() {
    GameData::get().account = ACCOUNT;
    LoginController::get().requstDefaultServerInfo();
    LoginController::get().doConnect();
    // The connection comes up over frames, and the account packets may only follow once it stands.
    advanceUntil([] { return GameData::get().connected; });
    receive(SC_ACCOUNT_LOGIN{.account_id = "7"});
    receive(SC_ACCOUNT_PLAYERLIST{.players = {{player.id, player.name, player.job, player.sex, player.level}}});
    receive(SC_ENTER_GAME{.session = SESSION});
}

void InGame::sendPlayerData() {
    const auto now = GameData::getDeviceTime();
    // The opening day counts as day 1: `openDays` of 1 gives an opening time of now, 3 gives two
    // days earlier. The day count is widened before the multiplication, so the product is formed
    // in 64 bits.
    receive(SC_SYS_DATE{.server_time = now, .open_time = now - std::int64_t{openDays - 1} * Time::DAY});
    receive(SC_PLAYER_BASEDATA{.data = player});
    // Between the base data and its end, so that the features have their data before the client is
    // told that all of it has come.
    sendFeatureData();
    receive(SC_PLAYER_ENDDATA{});
}

/// What the server sends for a feature at every entry belongs here, so that all tests start from the same player.
void InGame::sendFeatureData() {
    openAllFunctions();
}

void InGame::openAllFunctions(const std::set<int>& except) {
    std::vector<int> ids;
    for (const FunctionOpenRow& row : ConfigManager::getFunctionOpenCfg()) {
        if (!except.contains(row.id)) ids.push_back(row.id);
    }
    FuncOpenController::get().onModuleOpenList(ids);
}

// Changes only the record, which the client sees at the next `sendPlayerData`. Fractions of the
// point do not survive, as the record holds whole numbers.
void InGame::startAt(int mapId, engine::Vec2 point) {
    player.map_id = mapId;
    player.pos_x = toInt(point.x);
    player.pos_y = toInt(point.y);
}

void InGame::recordLevel(int level) {
    // The level is stored before the event goes out, so that listeners who read the player's data
    // find the new one. The event names the level as its only changed key.
    MainPlayData::get().level = level;
    const std::map<int, std::int64_t> keys{{AttributeConsts::UPDATE_LEVEL, level}};
    fireGlobalEvent(Event::PlayerDataUpdateCached{MainPlayData::get(), keys});
}
