// The controller of the pet boss activity: its stage fights and sweeps, the challenges of ranked players, their
// replays and results, and the red dots of the HUD's button.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Timer.h"
#include "core/mvc/BaseController.h"
#include "platform/base/Owner.h"
#include "protocol/PetBattleRecords.h"
#include "protocol/ProtocolType.h"

class PetDungeonActivityModel;
struct SC_PET_BOSS_INFO;
struct SC_PET_BOSS_FIGHT;
struct SC_PET_BOSS_SWEEP;
struct SC_PET_BOSS_CHALLENGE_PLAYER;
struct SC_PET_BOSS_MY_RANK_CHANGE;
struct SC_PET_BOSS_RANK_CHANGED;

class PetDungeonActivityController : public Controller<PetDungeonActivityController, PetDungeonActivityModel> {
public:
    /// Why the stage success window opens.
    enum SuccessType { Fight = 1, Sweep = 2 };
    static constexpr double RequestGuardSeconds = 1;

    void openEnter() override;
    /// The current stage, at most once a second.
    void requestFight();
    void requsetSweep();
    void requestFightWithPlayer(int rank, const std::string& playerId);
    /// Plays the last stage fight again on the battle screen that is still open; nothing before the first.
    void replay();
    bool checkSweepState() const;
    /// Whether the formation reaches the current stage, whose power differs from the one remembered.
    bool checkFightState(std::optional<std::int64_t> power = {}) const;
    void saveCheckPower();
    std::int64_t getLastCheckPower() const { return _oldCheckPower; }
    std::optional<int> getMyRank() const;
    const std::vector<RewardRecord>& getNormalAwardList() const { return _normalAwardList; }
    int getSweepEndStage() const { return _sweepEndStage; }
    /// The current round's stage list.
    int roundStageCount() const;

    void backLogin() override;

    void onSCPetBossInfo(const SC_PET_BOSS_INFO& packet);
    void onSCPetBossFight(const SC_PET_BOSS_FIGHT& packet);
    void onSCPetBossSweep(const SC_PET_BOSS_SWEEP& packet);
    void onSCPetBossChallengePlayer(const SC_PET_BOSS_CHALLENGE_PLAYER& packet);
    void onSCPetBossMyRankChange(const SC_PET_BOSS_MY_RANK_CHANGE& packet);
    void onSCPetBossRankChanged(const SC_PET_BOSS_RANK_CHANGED& packet);

private:
    /// The current stage's row, while one is left and the activity and its function are open.
    Ptr<const struct PetBossStageRow> currentRow() const;
    void openResultView();
    void playStageFight(const PetBattleReport& report, int stage);

    int _fightType = 0;
    std::int64_t _oldCheckPower = 0;
    bool _noFight = false;
    std::vector<RewardRecord> _normalAwardList;
    int _sweepEndStage = 0;
    /// The last stage fight, which the defeat window can play again.
    struct StageFight {
        PetBattleReport report;
        int stage = 0;
    };
    std::optional<StageFight> _lastStageFight;
    Owner _replayWait;
};
