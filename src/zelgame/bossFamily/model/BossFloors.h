// The boss family's floors as its table lays them out, built once: a floor is a run of rows on one map, with its
// common and its super bosses by rising level, and the tombs that stand for dead bosses.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/base/Ptr.h"

struct BossFamilyConfigRow;

/// A boss of a floor: its row, the row's number from 1, and the level of its monster (0 when it has none).
struct FloorBoss {
    Ptr<const BossFamilyConfigRow> row;
    int index = 0;
    int level = 0;
};

class BossFloors {
public:
    /// Reads the table.
    BossFloors();

    /// The floors' maps in floor order; a floor's number is its place, from 1.
    const std::vector<int>& mapIds() const { return _mapIds; }
    std::optional<int> floorOf(int mapId) const;
    /// Of a floor, by rising level; empty for a map that is no floor.
    const std::vector<FloorBoss>& commonBosses(int mapId) const;
    const std::vector<FloorBoss>& superBosses(int mapId) const;
    /// Every boss of the floor's map, in row order.
    std::vector<FloorBoss> rowsOf(int mapId) const;
    /// The boss of a row number; empty for a number without a row.
    Ptr<const FloorBoss> byIndex(int index) const;
    /// The first row of that monster; empty when none holds it.
    Ptr<const FloorBoss> byTid(int tid) const;
    /// 0 for a template that is no boss's tomb.
    int bossOfGrave(int graveTid) const;

private:
    struct Lists {
        std::vector<FloorBoss> common;
        std::vector<FloorBoss> super;
    };

    std::vector<FloorBoss> _bosses;
    std::vector<int> _mapIds;
    std::map<int, Lists> _floors;
    std::map<int, int> _graveToBoss;
};
