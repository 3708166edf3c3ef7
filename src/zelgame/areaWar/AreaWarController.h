// The controller of the guilds' territory war: its windows, its place on the war map and the questions that the
// scene, targeting, the HUD, the guild and the activity hall ask about the war. The packets are its two topics'.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"

class AreaWarModel;
struct RewardRecord;
namespace Event {
struct NPCClicked;
struct MapChange;
struct MainPlayerDead;
}  // namespace Event

class AreaWarController : public Controller<AreaWarController, AreaWarModel> {
public:
    /// The strategy pictures of the territory war; other types belong to other modes and open ungated.
    static constexpr int STRATEGY_AREA_WAR = 1;
    static constexpr int STRATEGY_PEAK_COMPETITION = 2;

    AreaWarController();

    void backLogin() override;
    void reconnect() override;

    // Windows. The gated ones open only while the function is unlocked.
    void openEnter() override;
    void openCheerView();
    void openWelfareView();
    void openTankExchangeView();
    void closeTankExchangeView();
    void openRankView();
    void openAwardView();
    void openStrategyView(int strategyType = STRATEGY_AREA_WAR);
    void closeStrategyView();
    /// The groups of a cross-server war, inside the day's window and only on a day of the war.
    void openCrossFightView();
    void openSuccessView(int countdown, const std::vector<RewardRecord>& rewards);
    void openDefeatView(int countdown, const std::vector<RewardRecord>& rewards);
    void openResultView(int result, int territoryId, const std::vector<RewardRecord>& rewards);
    void openTipsView();
    void closeTipsView();

    void enterScene();
    void exitScene();
    void offTank();

    // Questions.
    int getMainPlayerCamp() const;
    bool isTankState() const;
    bool isTankAtk() const;
    bool isTankDef() const;
    /// Whether a monster may be attacked: no war building, or an enemy one that the destroy coefficient reaches.
    bool isBuildCanAttack(const std::string& monsterId) const;
    /// Whether a territory gift waits to be claimed.
    bool isCanGetWelfare() const;
    bool isGetWelfare(int giftIndex) const;
    bool isGetMasterWelfare() const;
    bool isShowTankRedDot() const;
    bool isCanCheer() const;
    bool isCheered() const;
    bool showCheerRedDot() const;
    bool isAreaCanCheer(int territoryId) const;
    bool isCrossServer() const;
    /// The picture of a territory, from the table.
    std::string getAreaModel(int territoryId) const;

    /// The war has ended; the award log is asked for when the player next leaves the war map.
    void markOver();
    /// One claim of each gift in flight, and one cheer, each freed by its answer.
    RequestLatches& giftClaims() { return _giftClaims; }
    RequestLatch& cheering() { return _cheering; }

private:
    void addAllGlobalEventHandler() override;
    void onNpcClicked(const Event::NPCClicked& event);
    void onMapChange(const Event::MapChange& event);
    void onMainPlayerDead(const Event::MainPlayerDead& event);

    bool _isOver = false;
    RequestLatches _giftClaims;
    RequestLatch _cheering;
};
