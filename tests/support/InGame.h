// The fixture of feature tests: the client with its player logged in and the game-start loading done.
#pragma once

#include <set>

#include "support/GameTest.h"

/// `sent` starts empty. A fixture that needs other settings or scripts sets them in its constructor.
class InGame : public GameTest {
protected:
    void SetUp() override;

    /// From the login screen into the game; also for coming back after `doBackLogin`.
    void enterGame();
    /// Every function is open from the start; this closes the named ones.
    void openAllFunctions(const std::set<int>& except = {});

private:
    void connect();
    void sendPlayerData();
};
