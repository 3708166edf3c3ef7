// The state of the four-day celebration of the activity cycle: the server's achievements and day awards of the
// cycle's round and ring, the progress per kind, the pet boxes got and the claim awaiting its reply.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "core/mvc/RequestLatch.h"
#include "platform/base/Ptr.h"
#include "protocol/FourDaysCelebrationProtocol.h"
#include "zelgame/sevenDaysCelebrate/model/CelebrationRules.h"

struct JskhBoxRow;
struct PetCfgRow;

class FourDaysCelebrationModel : public BaseModel {
public:
    void setConfig(const std::vector<FourDayAchieveCfg>& achievements, const std::vector<FourDayAwardCfg>& awards);
    /// Kinds missing from the list keep their records.
    void setProgress(const std::vector<AchievementRecord>& list);
    void setBoxesGot(std::vector<int> keys) { _petAwardDataList = std::move(keys); }
    /// Reads the cycle again and, while the celebration is open, regroups the round and ring's rows; true then.
    bool updateActivityData();
    void clearData();

    bool checkActivityOpen() const;
    std::optional<int> getFuncOpenId(std::optional<int> ring = std::nullopt) const;
    int getCurDayIdx() const { return _curDayIdx; }
    int getActivityRoundIdx() const { return _curRoundIdx; }
    int getActivityRingIdx() const { return _curRingIdx; }
    std::int64_t getActivityEndTime() const { return _activityEndTime; }

    /// The day's achievements in display order; empty for a day without.
    const std::vector<FourDayAchieveCfg>& getActivityConfig(int day) const;
    Ptr<const FourDayAwardCfg> getActivityAwardConfig(int day) const;
    int getDayCount() const { return static_cast<int>(_activityConfig.size()); }
    static Ptr<const PetCfgRow> getPetConfigByItemTId(int itemId) {
        return CelebrationRules::getPetConfigByItemId(itemId);
    }

    /// An `AwardClaimState`; an achievement of a later day can not be got yet.
    int getAchievementState(int id) const;
    std::int64_t getAchievementProgress(int type) const;
    bool isPetHasGot(int boxKey) const;
    Ptr<const JskhBoxRow> getPetAwardDataByDayIdx(int day) const;
    int getPetAwardIdByDayIdx(int day) const;
    std::vector<RewardRecord> getPetAwardDataById(int boxKey) const;
    FragmentCount hasEnoughFragmentToExchangePet(int day) const;
    int getPetExhangeItemTid() const { return _petExchangeItemTid; }

    void setGainAwardTypeAndId(CelebrationDefine::ClaimKind kind, int id) {
        _gainAwardType = kind;
        _gainAwardId = id;
    }
    PendingClaim getGainAwardTypeAndId() const { return {_gainAwardType, _gainAwardId}; }
    /// One claim in flight, so that its reply shows the awards of the claim kept for it.
    RequestLatch& claimLatch() { return _claimLatch; }
    std::vector<RewardRecord> getGainAwardData(CelebrationDefine::ClaimKind kind, int id) const;
    std::vector<RewardRecord> getAchievementAwardData(int id) const;

    bool getRedDotStateByDayIdx(int day) const;
    bool getAchievementRedDotStateByDayIdx(int day) const;
    bool getRedDotStateDuringActivityDay() const;
    /// The first marked day up to today; today when none is.
    int getHasRedDotDayIdx() const;
    /// Whether the day has an achievement of one of the kinds.
    bool isMissionItemListNeedRefresh(int day, const std::vector<int>& kinds) const;

private:
    Ptr<const FourDayAchieveCfg> findAchievement(int id) const;
    void sortDays();
    void takePetExchangeItem();

    std::map<int, FourDayAchieveCfg> _fourDayAchieveListCfg;
    std::vector<FourDayAwardCfg> _fourDayAchieveAwardListCfg;
    std::map<int, std::vector<FourDayAchieveCfg>> _activityConfig;
    std::map<int, FourDayAwardCfg> _activityAwardConfig;
    std::map<int, AchievementRecord> _achievementDataList;
    std::vector<int> _petAwardDataList;
    std::int64_t _activityEndTime = 0;
    int _curRoundIdx = 1;
    int _curRingIdx = 1;
    int _curDayIdx = 1;
    CelebrationDefine::ClaimKind _gainAwardType = CelebrationDefine::ClaimKind::None;
    int _gainAwardId = 0;
    RequestLatch _claimLatch;
    int _petExchangeItemTid = 0;
};
