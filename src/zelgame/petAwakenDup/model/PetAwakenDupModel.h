// The state of the pets' awakening dungeon as the server reports it: challenges left and bought, the normal stages
// passed and each one's passes today, the elite stages passed, and the last result.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/PetAwakenDupProtocol.h"
#include "schema/pet_dungeon.h"

struct AwakenStageTimes {
    int passedToday = 0;
    /// 0 for none.
    int dailyLimit = 0;
};

class PetAwakenDupModel : public BaseModel {
public:
    PetAwakenDupModel();

    void updateDupInfo(int remain, int topStage, const std::vector<int>& elitePassed, int bought, int buyable);
    void setDupInfos(const std::vector<AwakenPassCount>& counts);
    void setTopState(int stage);
    void setRemainChallengeTimes(int count);
    void setBuyTimes(int count);
    void setCanToBuyTimes(int count);
    /// Entries are added, never removed.
    void updateElitePassDups(const std::vector<int>& stageIds);
    /// Hides the elite red dot for the rest of the run.
    void setForceHideEliteRedDot(bool hidden);
    /// Drops what a day counts; the rest stays.
    void clearData();
    /// The starting values for the next account; the hidden elite red dot stays hidden for the run.
    void reset();

    int getTopState() const { return _topStage; }
    /// The next normal stage, or the last one once it is passed.
    int getNextStage() const;
    int getRemainChallengeTimes() const { return _remainChallengeTimes; }
    int getBuyTimes() const { return _buyTims; }
    int getCanToBuyTimes() const { return _canTotolBuyTimes; }
    AwakenStageTimes getLvTimes(int stage) const;
    /// Its place in the server's list; none when not passed.
    std::optional<int> getElitePassDup(int stageId) const;
    const std::map<int, int>& getElitePassDups() const { return _elitePassDups; }
    /// Every elite row, by id.
    const std::vector<Ptr<const PetAwakeNormalRow>>& getEliteConfigData() const { return _EliteConfig; }
    /// The position from 1 of the first elite stage that is open and not passed.
    std::optional<int> getMinEliteLevel() const;
    bool getForceHideEliteRedDot() const { return _forceHideEliteRedDot; }
    /// The normal stages 1 to N.
    int getNormalStageCount() const { return _normalStages; }

    // The last result.
    void setFight(const SC_CHALLENGE_RES& result) { _fight = result; }
    const SC_CHALLENGE_RES& getFight() const { return _fight; }
    const PetBattleReport& getFightBattleInfo() const { return _fight.report; }
    const std::vector<RewardRecord>& getFightRewardList() const { return _fight.reward_list; }
    int getFightLevelId() const { return _fight.dup_id; }
    int getFightPassNumber() const { return _fight.pass_number; }
    int getFightPassType() const { return _fight.pass_type; }

private:
    int _remainChallengeTimes = 0;
    int _topStage = 0;
    std::map<int, int> _elitePassDups;
    int _buyTims = 0;
    int _canTotolBuyTimes = 0;
    std::optional<std::map<int, int>> _dupInfoList;
    std::vector<Ptr<const PetAwakeNormalRow>> _EliteConfig;
    int _normalStages = 0;
    SC_CHALLENGE_RES _fight{.dup_id = 1};
    bool _forceHideEliteRedDot = false;
};
