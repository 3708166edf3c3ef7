// The state of the peak competition: what the server last reported of each phase, and the rules read from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "platform/base/Ptr.h"
#include "protocol/ProtocolType.h"
#include "schema/activity_all.h"
#include "schema/peak_competition.h"
#include "zelgame/peakCompetition/model/PeakCompetitionStates.h"

class PeakCompetitionModel : public BaseModel {
public:
    PeakCompetitionModel();

    /// Back to the values before any report, for the next account.
    void reset();

    // What the server reports.
    void updateEnterViewData(int stage, int isCanJoin, std::int64_t waitEndTime, std::int64_t nextStartTime);
    void updatePrepareTraceViewData(int stage, std::int64_t expVal, std::int64_t stageEndTime, int myStatus,
                                    int canChallenge);
    void updatePrepareExpVal(std::int64_t expVal);
    void updateMultiCombatTraceViewData(const SC_MELEE1V1_PROMOTION_INFO& info);
    /// 1 entrants in, 2 revives left, 3 kills, 4 circle change time, 5 score rank; another key changes nothing.
    void updateMultiCombatTraceData(int key, std::int64_t value);
    void updateMultiCombatMyRankData(int maxArea, int myArea, int rank, int kills, int surviveTime);
    void updateMultiCombatReportData(int area, std::vector<MeleeRankRecord> ranks,
                                     std::vector<MeleePlayerInfo> survivors);
    void updateMultiCombatMode(int mode);
    void updateMultiCombatResultData(int rank, int kills, int surviveTime);
    void updateDrupCircleData(const SC_MELEE1V1_PROMOTION_DANGEROUS& circle);
    void updateSingleCombatMyRankData(int maxArea, int myArea, int place, int placeState);
    void updateSingleCombatReportData(int area, int progress, const std::vector<MeleeBracketRecord>& records);
    void updateSingleCombatData(const MeleeFighter& fighterA, const MeleeFighter& fighterB, const MeleePet& petA,
                                const MeleePet& petB, int petAJoin, int petBJoin, std::int64_t endTime);
    void updateSingleCombatPlayerHp(const std::string& playerId, std::int64_t hp, std::int64_t maxHp);
    void updateSingleCombatPetHp(const std::string& petId, std::int64_t hp, std::int64_t maxHp);
    void updateSingleCombatPetJoinState(const std::string& petId, int joinState);
    void updateSingleCombatResultData(int result, int place);

    // The entry report and the preparation map.
    Ptr<const ActivityAllRow> getActivityConfig() const;
    int getActivityStage() const { return _entry.activityStage; }
    std::int64_t getWaitEndTime() const { return _entry.waitEndTime; }
    std::int64_t getNextActivityStartTime() const { return _entry.nextActivityStartTime; }
    bool getIsPrepareStage() const;
    bool getIsInProgressStage() const;
    bool getIsOverStage() const;
    bool getEnableJoin() const { return _entry.isCanJoin == 1; }
    int getCurrentStage() const { return _prepare.currentStage; }
    std::int64_t getGainedExpVal() const { return _prepare.expVal; }
    std::int64_t getStageEndTime() const { return _prepare.stageEndTime; }
    int getMyStatus() const { return _prepare.myStatus; }
    bool getCanChallengeInNextStage() const { return _prepare.canChallengeInNextStage == 1; }

    // The battle royale.
    int getCurrentAreaIdx() const { return _royale.currentAreaIdx; }
    int getTotalPlayerCount() const { return _royale.totalPlayerCount; }
    int getCurrentPlayerCount() const { return _royale.currentPlayerCount; }
    int getTargetPlayerCount() const { return _royale.targetPlayerCount; }
    int getTotalLifeCount() const { return _royale.totalLifeCount; }
    int getCurrentLifeCount() const { return _royale.currentLifeCount; }
    int getMyKillCount() const { return _royale.myKillCount; }
    int getMyScoreRank() const { return _royale.myScoreRank; }
    std::int64_t getPoisonCircleChangeTime() const { return _royale.poisonCircleChangeTime; }
    std::int64_t getMultiCombatEndTime() const { return _royale.multiCombatEndTime; }
    int getMultiCombatMode() const { return _royale.multiCombatMode; }
    bool isInMultiCombatForcePKModel() const;
    bool isInMultiCombatAllPKMode() const;
    const PoisonCircleData& getPoisonCircleData() const { return _royale.poisonCircleData; }
    bool getPlayerPositionVisible() const { return _royale.playerPositionVisible; }
    void setPlayerPositionVisible(bool visible) { _royale.playerPositionVisible = visible; }
    int getMultiCombatMaxAreaIdx() const { return _royale.maxAreaIdx; }
    int getMultiCombatMyAreaIdx() const { return _royale.myAreaIdx; }
    const MultiCombatMyRank& getMultiCombatMyRankData() const { return _royale.myRankData; }
    int getMultiCombatRankAreaIdx() const { return _royale.rankAreaIdx; }
    const std::vector<MeleeRankRecord>& getMultiCombatRankData() const { return _royale.rankData; }
    const std::vector<MeleePlayerInfo>& getMultiCombatSurviveData() const { return _royale.surviveData; }
    const MultiCombatResult& getMultiCombatResultData() const { return _royale.resultData; }

    // The knockout.
    int getSingleCombatMaxAreaIdx() const { return _knockout.maxAreaIdx; }
    int getSingleCombatMyAreaIdx() const { return _knockout.myAreaIdx; }
    int getSingleCombatMyRankIdx() const { return _knockout.myRankIdx; }
    int getSingleCombatMyRankState() const { return _knockout.myRankState; }
    int getSingleCombatRankAreaIdx() const { return _knockout.rankAreaIdx; }
    int getSingleCombatCurrentRankIdx() const { return _knockout.currentRankIdx; }
    const std::optional<MeleePlayerInfo>& getSingleCombatChampionData() const { return _knockout.bracket.champion; }
    const std::map<int, MeleeBracketRecord>& getSingleCombatRankData() const { return _knockout.bracket.byPosition; }
    const PeakCompetitionBracket::States& getSingleCombatRankState() const { return _knockout.bracket.states; }
    const std::map<std::string, MeleeFighter>& getSingleCombatPlayerData() const { return _knockout.players; }
    const std::map<std::string, KnockoutPet>& getSingleCombatPetData() const { return _knockout.pets; }
    std::int64_t getSingleCombatEndTime() const { return _knockout.endTime; }
    const SingleCombatResult& getSingleCombatResultData() const { return _knockout.resultData; }

    // The award tables.
    /// The battle royale's survival award.
    static std::vector<RewardRecord> getMultiCombatSurviveAwardData();
    /// Every score-rank band of the battle royale, in table order.
    static const Table<DfjjRankAwardRow>& getMultiCombatRankAwardData();
    /// The award of the first band that holds the rank; empty when none does.
    static std::vector<RewardRecord> getMultiCombatAwardDataByScoreRank(int rank);
    /// One knockout row by position (1 the champion ... 4 places 5 to 8).
    static Ptr<const DfjjRankAwardRow> getSingleCombatRankAwardData(int position);
    static const Table<DfjjRankAwardRow>& getSingleCombatRankAwardData();
    /// The knockout row of a place the server reports for a defeat: 2, 4 or 8; anything else counts as 8.
    static int singleCombatRowOfPlace(int place);
    /// What the knockout box can give.
    static std::vector<RewardRecord> getSingleCombatBoxAwardData();
    /// The head picture of a pet's dress; empty without a row.
    static std::string getPetHeadIconUrl(int dress);

private:
    void markHall() const;

    PeakEntryState _entry;
    PeakPrepareState _prepare;
    PeakRoyaleState _royale;
    PeakKnockoutState _knockout;
};
