// What the character feature reports, mostly so that red dots are asked for again.
#pragma once

namespace Event {

/// The skills were loaded, or one has a new level.
struct SkillLevelUp {};
struct UpdateSoulRefine {
    int index = 0;
    int starNum = 0;
};
struct RefreshSoulRedDoc {};
struct RefreshFlyupRedDoc {};
struct FlyupPointRefresh {};
/// The server has refused a point's upgrade, and said why.
struct FlyupUpgradeRefused {};
struct FlyupSuccessRefresh {};

// The character window has refreshed the dot of that tab.
struct RoleEquipRedDoc {};
struct RoleSkillRedDoc {};

}  // namespace Event
