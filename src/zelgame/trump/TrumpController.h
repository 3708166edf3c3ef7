// The controller of the player's treasure, which grows with the day's activities.
#pragma once

#include "core/mvc/BaseController.h"

class TrumpModel;
struct SC_TRUMP_EXP_UPDATE;
struct SC_TRUMP_GET_DAY_AWARD;
struct SC_TRUMP_GET_RETRIEVE;
struct SC_TRUMP_INFO;
struct SC_TRUMP_ITEM_UPDATE;
struct SC_TRUMP_POWER_UPDATE;

class TrumpController : public Controller<TrumpController, TrumpModel> {
public:
    void backLogin() override;

    void openEnter() override;
    // These three do nothing while the window is closed.
    void closeEnter();
    void guideLevelUp();
    void showGuideLight();

    void csTrumpInfo();
    void csTrumpUpgrade();
    void csTrumpGetDayAward();
    void csTrumpGetRetrieve(int way);

    void onSCTrumpInfo(const SC_TRUMP_INFO& packet);
    void onSCTrumpPowerUpdate(const SC_TRUMP_POWER_UPDATE& packet);
    void onSCTrumpExpUpdate(const SC_TRUMP_EXP_UPDATE& packet);
    void onSCTrumpItemUpdate(const SC_TRUMP_ITEM_UPDATE& packet);
    void onSCTrumpGetRetrieve(const SC_TRUMP_GET_RETRIEVE& packet);
    void onSCTrumpGetDayAward(const SC_TRUMP_GET_DAY_AWARD&);
};
