#include "support/InGame.h"

#include "core/CoreEvents.h"
#include "protocol/ConnectProtocol.h"
#include "schema/function_open.h"
#include "zelgame/funcOpen/FuncOpenController.h"

void InGame::SetUp() {
    boot();
    openAllFunctions();
    enterGame();
    clearSent();
}

void InGame::enterGame() {
    bool isLoaded = false;
    Owner listener;
    EventBus::get().addEventListener<Event::LoadGameSceneComplete>(&listener, [&] { isLoaded = true; });
    connect();
    sendPlayerData();
    advanceUntil([&] { return isLoaded; });
}

void InGame::connect() {
    const Config::Server& server = config.SvrList.at(0);
    sendNetMsg(CS_CONNECT{.ip = server.ip, .port = server.port});
    advanceUntil([this] { return transport.isOpen(); });
}

/// What the server sends at entry belongs here, so that every feature test starts from the same player.
void InGame::sendPlayerData() {
    fireGlobalEvent(Event::GAME_START{});
}

void InGame::openAllFunctions(const std::set<int>& except) {
    std::vector<int> ids;
    for (const FunctionOpenRow& row : ConfigManager::getFunctionOpenCfg()) {
        if (!except.contains(row.id)) ids.push_back(row.id);
    }
    FuncOpenController::get().onModuleOpenList(ids);
}
