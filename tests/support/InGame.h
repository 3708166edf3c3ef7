// The fixture of feature tests: the client with its player logged in and the game-start loading done.
#pragma once

#include <set>

#include "platform/engine/math/Geometry.h"
#include "protocol/ActorRecords.h"
#include "support/GameTest.h"

/// `sent` starts empty. A fixture that needs other settings, scripts or another player sets them in its constructor.
class InGame : public GameTest {
protected:
    static constexpr auto ACCOUNT = "tester";
    static constexpr auto SESSION = "session-1";

    /// A man of level 30 at the entry of the village.
    static PlayerBaseData samplePlayer();

    void SetUp() override;

    /// From the login screen into the game; also for coming back after `doBackLogin`.
    void enterGame();
    /// From the server's date to the end of the player's data.
    void sendPlayerData();
    /// What the features get between the base data and its end. An override that adds to it calls this first.
    virtual void sendFeatureData();
    /// Every function is open from the start; this closes the named ones.
    void openAllFunctions(const std::set<int>& except = {});
    /// The player's level as the server's record of it alone sets it, the HUD's included, without a level-up's own
    /// banners and notices.
    void recordLevel(int level);
    /// For a fixture's constructor: the game is entered on that map at that point instead of the village.
    void startAt(int mapId, engine::Vec2 point);

    /// What `enterGame` sends as the base data.
    PlayerBaseData player = samplePlayer();
    /// Which day since its opening it is on the server.
    int openDays = 1;

private:
    void logIn();
};
