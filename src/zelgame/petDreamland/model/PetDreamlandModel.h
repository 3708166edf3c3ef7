// The state of the dreamland boss: the player's formation of seven, the boss that the whole server attacks, the
// latest attack's reports and damage, the ranks and the final awards.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/PetDreamlandProtocol.h"
#include "zelgame/pet/model/vo/PetFwd.h"

class PetDreamlandModel : public BaseModel {
public:
    using RankMap = std::map<int, DreamlandRankEntry>;

    static PetDreamlandModel& get() { return ModelManager::getModel<PetDreamlandModel>(); }

    void setFormation(std::vector<DreamlandFormationEntry> formation);
    void setBossHp(std::int64_t hp);
    void setBossHpMax(std::int64_t hp) { _bossHpMax = hp; }
    void setLastKillName(std::string name) { _lastKillName = std::move(name); }
    void setFightCD(std::int64_t endTime);
    void setFight(const SC_FIGHT_INFO& fight);
    /// A later entry of a rank replaces an earlier one; skipped ranks stay holes.
    void setRankList(const std::vector<DreamlandRankEntry>& entries);
    void setTop10RankList(const std::vector<DreamlandRankEntry>& entries);
    void setMyRankInfo(DreamlandRankEntry entry);
    void setOverAward(const SC_OVER_AWARD& award);
    void setForceHideRedDot(bool hidden);
    /// Forgets the formation and the reports of the last account.
    void clearData();
    /// The starting values for the next account; the hidden red dot stays hidden for the run.
    void reset();

    const std::vector<DreamlandFormationEntry>& getFormation() const { return _formation; }
    /// The record at a position from 1; none past the end.
    std::optional<DreamlandFormationEntry> getFormationInfo(int position) const;
    std::int64_t getBossHp() const { return _bossHp; }
    std::int64_t getBossHpMax() const { return _bossHpMax; }
    /// 0 to 100, floored; 0 for full hit points of 0.
    int getBossHpPercent() const;
    const std::string& getLastKillName() const { return _lastKillName; }
    std::int64_t getFightCD() const { return _fightCD; }
    const std::vector<PetBattleReport>& getReportList() const { return _reportList; }
    const std::vector<DreamlandDamageInfo>& getFightDamageList() const { return _damageList; }
    int getMyRank() const { return _myRank; }
    std::int64_t getDamage() const { return _damage; }
    std::int64_t getAwardDamage() const { return _awardDamage; }
    std::int64_t getTotalDamage() const { return _totalDamage; }
    const std::vector<RewardRecord>& getAwardList() const { return _awardList; }
    const RankMap& getRankList() const { return _rankList; }
    const RankMap& getTop10RankList() const { return _top10RankList; }
    const std::optional<DreamlandRankEntry>& getMyRankInfo() const { return _myRankInfo; }
    /// Whether the place on a rank list is the player's own.
    bool isOwnRank(int rank) const { return rank >= 1 && _myRankInfo && _myRankInfo->rank == rank; }
    bool getForceHideRedDot() const { return _forceHideRedDot; }
    /// How many reports of the latest attack were won.
    int getKillPartNum() const;
    /// The owned pets, those in the formation first; each group by battle fight, quality and level, highest first.
    PetList getOrderPetInfoList() const;

private:
    std::vector<DreamlandFormationEntry> _formation;
    std::int64_t _bossHp = 0;
    std::int64_t _bossHpMax = 1;
    std::string _lastKillName;
    std::int64_t _fightCD = 0;
    std::vector<PetBattleReport> _reportList;
    std::vector<DreamlandDamageInfo> _damageList;
    int _myRank = 0;
    std::int64_t _damage = 0;
    std::int64_t _awardDamage = 0;
    std::int64_t _totalDamage = 0;
    std::vector<RewardRecord> _awardList;
    RankMap _rankList;
    RankMap _top10RankList;
    std::optional<DreamlandRankEntry> _myRankInfo;
    bool _forceHideRedDot = false;
};
