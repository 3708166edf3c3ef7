// The controller of the speed ranks of the activity cycle: their eight packets, the main and detail windows, the
// open test and the red dot of the HUD's button.
#pragma once

#include <optional>
#include <string>

#include "core/mvc/BaseController.h"

class OpenServerRankModel;
struct SC_SPEED_RANK_PANEL;
struct SC_SPEED_RANK_AWARD;
struct SC_SPEED_RANK;
struct SC_SPEED_RANK_MODEL;

class OpenServerRankController : public Controller<OpenServerRankController, OpenServerRankModel> {
public:
    void gameStartCallback() override;
    void reconnect() override;
    void backLogin() override;

    /// A race of the cycle is open or clearing and the function is open.
    bool isFunctionOpen() const;
    /// Opens the running race's window; a loop number other than the current one is refused. True when the window
    /// is open at the end.
    bool openOpenServerRankView(std::optional<int> loop = std::nullopt);
    void openRankDetailsView();
    void openGirlRankDetailsView();
    void openGuildRankDetailsView();
    void openFightPowerRankView();
    void openNewFightPowerRankView();
    bool isShowRed() const;

    void reqCSSpeedRankPanel();
    void reqCSSpeedRankAward(int rankType, int sort);
    void reqSpeedRank(int rankType, int page);
    void reqSpeedRankModel(const std::string& playerId);

    void onSCSpeedRankPanel(const SC_SPEED_RANK_PANEL& packet);
    void onSCSpeedRankAward(const SC_SPEED_RANK_AWARD& packet);
    void onSCSpeedRank(const SC_SPEED_RANK& packet);
    void onSCSpeedRankModel(const SC_SPEED_RANK_MODEL& packet);
};
