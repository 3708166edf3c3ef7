// What every kind of dungeon keeps between runs: its dungeon ids, the awards of its last result and sweep, whether
// the current run is passed, and whether its lobby page has been looked at. A kind overrides what it keeps otherwise.
#pragma once

#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/DupProtocol.h"

/// An award of a result, with the kind of its group.
struct DupAwardEntry {
    RewardRecord reward;
    int awardType = 0;
};

class DupBaseVo : public BaseModel {
public:
    ~DupBaseVo() override = default;

    /// Adds a dungeon of the kind once. The base keeps the ids ascending.
    virtual void insertDupId(int dupId);
    const std::vector<int>& getDupIdList() const { return _dupIdList; }

    /// The awards of a result, in the order windows show them.
    virtual void parseResultAwardData(const std::vector<DupAwardGroup>& groups);
    const std::vector<DupAwardEntry>& getResultAwardData() const { return _resultAwardList; }

    /// The base keeps no sweep awards.
    virtual void parseSweepAwardData(const std::vector<DupSweepRecord>& /*records*/) {}
    const std::vector<RewardRecord>& getSweepAwardData() const { return _sweepAwardList; }

    void setIsPass(bool pass) { _isPass = pass; }
    bool getIsPass() const { return _isPass; }

    void setHasTouchTab() { _hasTouchTab = true; }
    bool getHasTouchTab() const { return _hasTouchTab; }

    /// The red dot of the kind's lobby page; the base never shows one.
    virtual bool isDupCanChallenge() const { return false; }
    /// The player has left for the login screen.
    virtual void backLogin() {}

    /// Flattens award groups into one list: each record takes its group's type and, for colour 0, its item's
    /// default colour; lower types first, within a type higher colours first.
    static std::vector<DupAwardEntry> sortedAwards(const std::vector<DupAwardGroup>& groups);

protected:
    void clearHasTouchTab() { _hasTouchTab = false; }
    /// Every award of every swept dungeon, in order and unchanged.
    static std::vector<RewardRecord> flatSweepAwards(const std::vector<DupSweepRecord>& records);

    std::vector<int> _dupIdList;
    std::vector<DupAwardEntry> _resultAwardList;
    std::vector<RewardRecord> _sweepAwardList;
    bool _isPass = false;

private:
    bool _hasTouchTab = false;
};

/// Keeps its ids in the order they were added.
class DupInsertionOrderVo : public DupBaseVo {
public:
    void insertDupId(int dupId) override;
};
