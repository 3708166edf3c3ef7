// The lobby data of the staged and field dungeons from each character's saved state, and what their lobbies ask:
// the boss challenges' stars and challenges, the tower's floors and ranking, the limit dungeon's cycle, stage table
// and sweeps, and the region dungeons' tickets, bought for gold.
#pragma once

#include <cstdint>

#include "devserver/server/Server.h"
#include "devserver/topics/rank/Ranks.h"
#include "protocol/DupProtocol.h"
#include "zelgame/dup/DupDefine.h"

namespace dev {

class Dungeons;

class StagePanels : public Topic {
public:
    /// Saved per boss challenge: the best stars.
    static constexpr const char* STARS = "stars";
    /// Boss challenges a day, whichever.
    static constexpr int STRESS_CHALLENGES = 3;

    explicit StagePanels(Server& server);

    void sendStressPanel(Session& session);
    void sendTowerPanel(Session& session);
    void sendLimitPanel(Session& session);
    void sendRegionPanel(Session& session);
    /// Challenges left today of the boss challenges.
    int stressChallengesLeft(Session& session);
    /// The tower is climbed again each day: the next floor is the first not passed today.
    void markClimbedToday(Session& session, int floor);
    /// The tower floor to be fought next today; 0 when every floor is passed today.
    int nextTowerFloor(Session& session) { return climbOf(session, DupDefine::PressureType).next; }
    /// Today's floors up to the highest ever passed, each with its repeat award, marked as passed today.
    std::vector<DupSweepRecord> sweepTower(Session& session);
    /// A limit stage passed before whose chest would be opened again: every fourth stage but the last is a chest.
    bool isChestAgain(Session& session, int stageId);
    /// Buff stacks of a limit stage after so many seconds.
    static int buffStacks(std::int64_t seconds);
    /// The furthest limit stage that a character or bot has passed; 0 for none.
    int limitStageOf(const Ranks::Contender& contender);
    /// The number of the highest tower floor passed, as the floors are numbered; 0 for none.
    int towerFloorOf(Session& session);

private:
    void onStressPanel(Session& session, const CS_DUP_STRESS_PANEL&) { sendStressPanel(session); }
    void onTowerPanel(Session& session, const CS_DUP_STRESS2_PANEL&) { sendTowerPanel(session); }
    void onTowerRank(Session& session, const CS_DUP_STRESS2_RANK&);
    void onTowerRankModel(Session& session, const CS_DUP_STRESS2_RANK_MODEL& request);
    void onLimitPanel(Session& session, const CS_DUP_LIMIT_PANEL&) { sendLimitPanel(session); }
    void onLimitSweep(Session& session, const CS_DUP_LIMIT_SWEEP&);
    void onRegionBuy(Session& session, const CS_DUP_REGION_BUY& request);
    void addGmCommands();

    /// The stages of a kind in id order, and the next and highest passed of them.
    struct Climb {
        int next = 0;
        int passed = 0;
    };
    Climb climbOf(Session& session, int type);
    /// The position, from 1, of the highest tower floor passed; 0 for none.
    /// The number of the furthest stage of a kind passed; bots stand where their id puts them.
    int highestFloorOf(const Ranks::Contender& contender, int type);
    /// From 1, among every character and bot the server knows.
    int limitRankOf(Session& session);
    int cycleOf(Session& session);

    Dungeons& dungeons();
};

}  // namespace dev
