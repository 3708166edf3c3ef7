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

    int getTopState() const { return _topStage; }
    /// The next normal stage, or the last one once it is passed.
    int getNextStage() const;
    int getRemainChallengeTimes() const { return _remain; }
    int getBuyTimes() const { return _bought; }
    int getCanToBuyTimes() const { return _buyable; }
    AwakenStageTimes getLvTimes(int stage) const;
    /// Its place in the server's list; none when not passed.
    std::optional<int> getElitePassDup(int stageId) const;
    const std::map<int, int>& getElitePassDups() const { return _elitePassed; }
    /// Every elite row, by id.
    const std::vector<Ptr<const PetAwakeNormalRow>>& getEliteConfigData() const { return _elites; }
    /// The position from 1 of the first elite stage that is open and not passed.
    std::optional<int> getMinEliteLevel() const;
    bool getForceHideEliteRedDot() const { return _forceHideEliteRedDot; }
    /// The normal stages 1 to N.
    int getNormalStageCount() const { return _normalStages; }

    // The last result.
    void setFight(const SC_CHALLENGE_RES& result) { _fight = result; }
    const SC_CHALLENGE_RES& getFight() const { return _fight; }

private:
    int _remain = 0;
    int _topStage = 0;
    std::map<int, int> _elitePassed;
    int _bought = 0;
    int _buyable = 0;
    std::optional<std::map<int, int>> _passToday;
    std::vector<Ptr<const PetAwakeNormalRow>> _elites;
    int _normalStages = 0;
    SC_CHALLENGE_RES _fight{.dup_id = 1};
    bool _forceHideEliteRedDot = false;
};
