// The world boss as the server reports it: the period that runs or comes next, its boss and that boss's life, when
// the period ends, and the player's deaths on its map. The periods themselves are the hall's three world boss
// activities, each with its row of the world boss table.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "platform/base/Ptr.h"
#include "protocol/WorldBossProtocol.h"

struct WorldBossRow;

class WorldBossModel : public BaseModel {
public:
    void setInfo(const SC_WORLD_BOSS_INFO& info);
    void reset() { _info = {}; }

    const SC_WORLD_BOSS_INFO& getInfo() const { return _info; }
    /// The player's deaths on the boss's map in this period.
    int getDieCount() const { return _info.die_count; }
    bool isBossAlive() const { return _info.is_live == 1; }
    /// The period that the server names, running or next; empty before it has named one.
    Ptr<const WorldBossRow> getPeriod() const;
    /// A world boss period runs now, as the hall has it.
    bool isAnyPeriodRunning() const;
    /// The period runs and its boss has fallen in it.
    bool hasFallenIn(int periodId) const;
    /// The hall's world boss activities, in the order of the day.
    static std::vector<int> periodIds();

private:
    SC_WORLD_BOSS_INFO _info{};
};
