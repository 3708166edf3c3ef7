// What the peak competition's model holds, one small record a phase.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/PeakCompetitionProtocol.h"
#include "zelgame/peakCompetition/model/PeakCompetitionBracket.h"
#include "zelgame/scene/model/vo/PoisonCircleVo.h"

/// The entry report: the competition's stage and whether the player may join.
struct PeakEntryState {
    int activityStage = 0;
    int isCanJoin = 0;
    std::int64_t waitEndTime = 0;
    std::int64_t nextActivityStartTime = 0;
};

/// The preparation map's trace.
struct PeakPrepareState {
    int currentStage = 0;
    std::int64_t expVal = 0;
    std::int64_t stageEndTime = 0;
    int myStatus = 0;
    int canChallengeInNextStage = 0;
};

struct MultiCombatMyRank {
    int rankIdx = 0;  // 0 not ranked
    int killCount = 0;
    int surviveTime = 0;
};

struct MultiCombatResult {
    int myRankIdx = 0;
    int myKillCount = 0;
    int mySurviveTime = 0;
};

/// The battle royale: the area's trace, its ranks, the player's result, the PK mode and the circle.
struct PeakRoyaleState {
    int currentAreaIdx = 0;
    int totalPlayerCount = 0;
    int currentPlayerCount = 0;
    int targetPlayerCount = 0;
    int totalLifeCount = 0;
    int currentLifeCount = 0;
    int myKillCount = 0;
    int myScoreRank = 0;
    std::int64_t poisonCircleChangeTime = 0;
    std::int64_t multiCombatEndTime = 0;
    int multiCombatMode = 0;
    PoisonCircleData poisonCircleData;
    bool playerPositionVisible = false;
    int maxAreaIdx = 0;
    int myAreaIdx = 0;
    MultiCombatMyRank myRankData;
    int rankAreaIdx = 0;
    std::vector<MeleeRankRecord> rankData;
    std::vector<MeleePlayerInfo> surviveData;
    MultiCombatResult resultData;
};

/// A pet of the current knockout match, with whether it still fights.
struct KnockoutPet {
    MeleePet record;
    int joinState = 0;
};

struct SingleCombatResult {
    int result = 0;  // 1 won, 2 lost
    int rankIdx = 0;
};

/// The knockout: the player's place, an area's bracket, the current match and its result.
struct PeakKnockoutState {
    int maxAreaIdx = 0;
    int myAreaIdx = 0;
    int myRankIdx = 0;
    int myRankState = 0;
    int rankAreaIdx = 0;
    int currentRankIdx = 0;
    PeakCompetitionBracket::Bracket<MeleeBracketRecord> bracket;
    std::map<std::string, MeleeFighter> players;
    std::map<std::string, KnockoutPet> pets;
    std::int64_t endTime = 0;
    SingleCombatResult resultData;
};
