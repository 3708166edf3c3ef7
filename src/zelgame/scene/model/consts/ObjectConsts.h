// The kinds and sizes of the things in a scene. Their change events are in "vo/ObjectEvents.h".
#pragma once

/// Bit flags: a query mask is a sum of kinds.
enum class ObjectType {
    None = 0,
    Player = 1 << 0,
    MainPlayer = 1 << 1,
    Monster = 1 << 2,
    Collect = 1 << 3,
    Thing = 1 << 4,
    TouchMonster = 1 << 5,
    GraveMonster = 1 << 6,
    Pet = 1 << 7,
    Npc = 1 << 8,
    Exit = 1 << 9,
    JumpPoint = 1 << 10,
    SceneEffect = 1 << 11,
    Others = 1 << 12,
    CollectBuff = 1 << 13,
    CollectDrop = Collect | Others,
    All = (1 << 14) - 1,
};

/// For the area-of-interest grid and hit tests, which know kinds as numbers.
constexpr int toMask(ObjectType kinds) {
    return static_cast<int>(kinds);
}
constexpr ObjectType operator+(ObjectType a, ObjectType b) {
    return static_cast<ObjectType>(toMask(a) | toMask(b));
}
constexpr ObjectType operator-(ObjectType a, ObjectType b) {
    return static_cast<ObjectType>(toMask(a) & ~toMask(b));
}
constexpr bool hasKind(ObjectType mask, ObjectType kind) {
    return (toMask(mask) & toMask(kind)) != 0;
}

namespace ObjectConsts {

// Radii in grid cells.
constexpr int PlayerVolume = 1;
/// One on his mount as it is drawn apart from others: half as wide again as on foot.
constexpr double RiderVolume = 1.5;
constexpr int PetVolume = 1;
constexpr int MaxObjVolume = 6;

constexpr int MaleSwimModelID = 1900;
constexpr int FemaleSwimModelID = 1901;
constexpr int MonsterSwimModelID = 1902;
constexpr int MaleShadowModelID = 1910;
constexpr int FemaleShadowModelID = 1910;

}  // namespace ObjectConsts
