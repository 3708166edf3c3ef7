// The way from the logo through the hot update to the login screen, and from the player's data into the game.
#pragma once

#include "core/GameHooks.h"
#include "core/startup/Splash.h"

class Startup : public Owner {
public:
    /// Shows the logos, and goes on from there frame by frame.
    void begin();
    /// Whether the loading that ends at the login screen has run.
    bool isInitCompleted() const { return _initCompleted; }

private:
    void checkHotUpdate();
    void onHotUpdateFinish();
    void finishInit();
    void onGameStart();
    void finishGameStart();
    void load(LoadingSteps steps, Callback<> onDone, bool isSimple = false, bool hasNoView = false);

    Splash _splash;
    bool _initCompleted = false;
};
