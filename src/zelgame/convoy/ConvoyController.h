// The controller of the escort event: the player's requests, what the server reports of the escort, and the ways
// into it that other features use (the start NPC, the escort window, a call for help).
#pragma once

#include <functional>
#include <string>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"

class ConvoyModel;
struct SC_PLAYER_CONVOY_INFO;
struct SC_PLAYER_CONVOY_TIMES_INFO;
struct SC_CONVOY_START;
struct SC_REFRESH_CONVOY_LEVEL;
struct SC_USE_CONVOY_SKILL;
struct SC_CONVOY_FAVORABILITY_UPDATE;
struct SC_FLY_TO_START_NPC;

/// The record of another player's call for help that a chat link carries.
struct ConvoyHelpLink {
    int convoyLevel = 0;
    std::string playerID;
    std::string playerName;
    int extraPercent = 0;
};

class ConvoyController : public Controller<ConvoyController, ConvoyModel> {
public:
    ConvoyController();
    void backLogin() override;
    /// The escort window, when its function is open; with the guide flag the window points the way.
    void openEnter() override { openEnter(false); }
    void openEnter(bool isGuide);

    /// The player is escorting.
    bool isInConvoying() const;
    /// Escorts are left today; none while the server has not said.
    bool isConvoyTimesLeft() const;
    /// Escorts left today; 0 while the server has not said how many were made.
    int getConvoyTimesLeft() const;
    /// Takes the player to the start NPC behind the team's map-change question; `callback` runs after, unless the
    /// player is escorting.
    void goToFindBeginNpc(std::function<void()> callback = {});
    /// The guide's way to the start NPC, whose click points the way in the escort window.
    void goToFindBeginNpc_withArrow();
    /// Walks to the current stage's point.
    void goToConvoy();
    /// Answers another player's call for help.
    void helpByLink(const ConvoyHelpLink& link);
    void setTipTag(bool tag);
    bool getTipTag() const;

    void openNavView();
    void closeNavView();
    void openSuccessView(int convoyLevel, int awardLevel, int rate);
    void openDefeatView(int convoyLevel, int awardLevel, int rate, int result, const std::string& robber = {});

    void sendConvoyStart();
    void sendConvoyFinish(int stage);
    /// One refresh in flight: each takes items or gold, and the next level's costs more.
    void sendRefreshConvoyLevel(bool buy);
    void sendUseConvoySkill();
    void sendConvoyPleaseProtectMe();
    void sendGetConvoyFavorabilityAward();
    void sendConvoyProtectTarget(const std::string& playerId);
    void sendConvoyFlyToProtectTarget();
    void sendCancelProtect();
    void sendFlyToStartNpc();

    void onSCPlayerConvoyInfo(const SC_PLAYER_CONVOY_INFO& packet);
    void onSCPlayerConvoyTimesInfo(const SC_PLAYER_CONVOY_TIMES_INFO& packet);
    void onSCConvoyStart(const SC_CONVOY_START& packet);
    void onSCRefreshConvoyLevel(const SC_REFRESH_CONVOY_LEVEL& packet);
    void onSCUseConvoySkill(const SC_USE_CONVOY_SKILL& packet);
    void onSCConvoyFavorabilityUpdate(const SC_CONVOY_FAVORABILITY_UPDATE& packet);
    /// The map change that follows finishes the trip.
    void onSCFlyToStartNpc(const SC_FLY_TO_START_NPC& /*packet*/) {}

    /// The last protected player's id, as the last protect request named it.
    const std::string& protectedPlayerId() const { return _protectedPlayerId; }

private:
    std::string _protectedPlayerId;
    RequestLatch _refresh;
};
