// What the pet dungeon's runs have banked: the merged list waiting for the claim, and each cleared stage's own awards.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "protocol/PetDungeonProtocol.h"

class PetDungeonAwards {
public:
    /// Records of one item, bound or not, of one colour and equipment level become one with their counts added.
    void add(const std::vector<PetDungeonStageAward>& stages);
    void replaceStages(const std::vector<PetDungeonStageAward>& stages);
    void setTotal(std::vector<RewardRecord> total) { _total = std::move(total); }
    /// The stage map of a run before this one.
    void dropStages() { _byStage.clear(); }
    /// After the claim; the stage map stays for display.
    void clearTotal();
    void reset();

    /// Pet cards first, then the breakthrough pill, then the rest; the better quality first within each.
    const std::vector<RewardRecord>& getTotal();
    const std::map<int, std::vector<RewardRecord>>& getByStage() const { return _byStage; }
    /// 0 when nothing waits.
    int getMaxStage() const { return _totalAwardStageList.empty() ? 0 : *_totalAwardStageList.rbegin(); }
    bool hasTotal() const { return !_total.empty(); }

private:
    std::vector<RewardRecord> _total;
    std::map<int, std::vector<RewardRecord>> _byStage;
    std::set<int> _totalAwardStageList;
};
