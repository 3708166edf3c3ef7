// The constants of the gem sockets: holes a slot, levels, hole states and the gem types with their names.
#pragma once

#include <array>

namespace EquipGemDefine {

/// Holes of one slot, and the number of gem types: hole n takes gems of type n.
constexpr int MaxGemNumOneEquip = 15;
constexpr int GemMaxLev = 9;
/// Three gems of one level make one of the next.
constexpr int GemLevUpNum = 3;

namespace GemHoleState {
enum : int { Locked = 1, NoGem, CanInlay, HasInlay, CanReplace, CanLevUp };
}

namespace GemType {
enum : int {
    Attack = 1,
    Defend,
    Life,
    Hit,
    Evade,
    Critic,
    Tenaci,
    IceAttack,
    IceDefend,
    FireAttack,
    FireDefend,
    ThunderAttack,
    ThunderDefend,
    PoisonAttack,
    PoisonDefend
};
}

/// The text of each type's name, by type from 1.
constexpr std::array<int, MaxGemNumOneEquip> GemType2Name{18048, 18049, 18052, 18050, 18051, 18053, 18054, 320,
                                                          321,   318,   319,   324,   325,   322,   323};

}  // namespace EquipGemDefine
