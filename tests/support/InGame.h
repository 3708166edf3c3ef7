// The fixture of feature tests: the client with its player logged in and the game-start loading done.
#pragma once

#include "support/GameTest.h"

/// `sent` starts empty. A fixture that needs other settings or scripts sets them in its constructor.
class InGame : public GameTest {
protected:
    void SetUp() override;

    /// From the login screen into the game; also for coming back after `doBackLogin`.
    void enterGame();

private:
    void connect();
    void sendPlayerData();
};
