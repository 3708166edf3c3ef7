// The companion equipment that the smithy makes: its classes, what can be made, and what a level and a slot make.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/base/Ptr.h"

struct PlayerMakeRow;

/// Classes count from 1 without gaps; each keeps its rows by the template made. No currency is tested here.
class MakeRules {
public:
    using Rows = std::vector<const PlayerMakeRow*>;

    MakeRules();

    const std::map<int, Rows>& getMakeTabList() const { return _classes; }
    /// Empty for a missing class; with the flag, only what can be made.
    Rows getMakeSubTabList(int makeClass, bool onlyMakeable) const;
    static Ptr<const PlayerMakeRow> getMakeCfg(int tid);
    /// How many times the materials allow; empty when not once, or without materials.
    static std::optional<std::int64_t> isCanMake(int tid);
    bool isCanMakeOnTab(int makeClass) const;
    bool isCanMakeOnFunc() const;
    /// A given template with a row, else the first makeable of the first red class, else class 1's first row.
    std::pair<int, int> getSelectedIndexSmartOnMake(int tid = 0) const;
    /// What a companion of that reincarnation makes for the slot; a level or slot of 0 counts as 1.
    std::optional<int> getMakeItemTidByLvPos(int level, int slot) const;
    const std::set<int>& getMakeMaterials() const { return _materials; }

private:
    std::map<int, Rows> _classes;
    std::set<int> _materials;
};
