// The state of the pet arena as the server last told it: rank, targets, challenges, cool-down, records and ranking.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/PetPVPProtocol.h"

/// What the client keeps of the last challenge.
struct PetPVPFightResult {
    /// 1 when the player, who attacks in his own challenge, won.
    int result = 0;
    int rank = 0;
    std::int64_t fame = 0;
};

class PetPVPModel : public BaseModel {
public:
    int getRank() const { return _rank.value_or(0); }
    void setRank(int rank);
    std::int64_t getFameReward() const { return _fameReward; }
    void setFameReward(std::int64_t fame);
    const std::vector<PetPVPTarget>& getTargets() const { return _targets; }
    void setTargets(std::vector<PetPVPTarget> targets);
    int getFightTimes() const { return _fightTimes; }
    void setFightTimes(int times);
    int getTotalTimes() const { return _totalTimes; }
    void setTotalTimes(int times);
    /// None until the arena's data has come.
    std::optional<int> getBuyTimes() const { return _buyTimes; }
    void setBuyTimes(int times);
    int getAwardState() const { return _awardState; }
    void setAwardState(int state);
    std::int64_t getCdTime() const { return _cdTime; }
    void setCdTime(std::int64_t time) { _cdTime = time; }
    bool getCanFight() const { return _canFight; }
    void setCanFight(bool canFight) { _canFight = canFight; }
    const std::optional<std::vector<PetPVPRecord>>& getRecords() const { return _records; }
    void setRecords(std::vector<PetPVPRecord> records);
    /// The first record of that report.
    Ptr<const PetPVPRecord> getRecordByReportID(std::int64_t reportId) const;
    const std::map<int, PetPVPRankRow>& getRankData() const { return _rankData; }
    /// Each row under its own rank; the others stay.
    void addRankRows(const std::vector<PetPVPRankRow>& rows);
    /// As many rows as there are consecutive ranks from 1.
    std::vector<PetPVPRankRow> getRankList() const;
    const PetPVPFightResult& getFightResult() const { return _fightResult; }
    /// Also takes its rank.
    void setFightResult(const PetPVPFightResult& result);
    int getRankCache() const { return _rankCache.value_or(getRank()); }
    void setRankCache(int rank) { _rankCache = rank; }

    /// Seconds of cool-down left at that server time, never below 0.
    std::int64_t remainingCd(std::int64_t serverTime) const;
    /// The price of clearing it: one unit per two minutes begun.
    static std::int64_t clearPrice(std::int64_t remainingSeconds);
    /// Purchases that the VIP level still allows; none before the arena's data has come.
    std::optional<int> purchasesLeft(int vipLevel) const;
    /// The price of the next purchase, 0 when the table has none.
    std::int64_t nextPurchasePrice() const;

    /// Everything of the last account.
    void reset();

private:
    std::optional<int> _rank;
    std::int64_t _fameReward = 0;
    std::vector<PetPVPTarget> _targets;
    int _fightTimes = 0;
    int _totalTimes = 0;
    std::optional<int> _buyTimes;
    int _awardState = 0;
    std::int64_t _cdTime = 0;
    bool _canFight = true;
    std::optional<std::vector<PetPVPRecord>> _records;
    std::map<int, PetPVPRankRow> _rankData;
    PetPVPFightResult _fightResult;
    std::optional<int> _rankCache;
};
