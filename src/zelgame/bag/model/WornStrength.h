// How far the eight worn slots have been strengthened.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "zelgame/bag/model/constData/BagDefine.h"

struct StrengthRecord;

class WornStrength {
public:
    void updateBodyStrengList(const std::vector<StrengthRecord>& records);
    void clearStrengData() { *this = {}; }

    /// NO_LEVEL for a number that is no slot.
    int getStrengLevelByPos(int slot) const;
    int getBlessingByPos(int slot) const;
    void setEquipSuitLevel(int level) { _equipSuitLevel = level; }
    int getEquipSuitLevel() const { return _equipSuitLevel; }
    int getWeaponShowLv() const;
    /// The given show level, or else the current one, is the highest.
    bool isMaxWeaponLv(std::optional<int> showLevel = {}) const;
    std::int64_t getPlayerEquipStrongFight() const;

    static constexpr int NO_LEVEL = 999;
    static constexpr int SUIT_LEVELS_A_WEAPON = 3;

private:
    struct Slot {
        int level = 0;
        int blessing = 0;
    };

    std::array<Slot, BagDefine::PlayerEquipMaxNum> _BodyStrengLevel{};
    int _equipSuitLevel = 0;
};
