// The constants of the expeditions.
#pragma once

namespace ExploreDefine {

// The scenes, which are also the doors of the page.
namespace ExploreIdType {
constexpr int Exp = 1;
constexpr int Skill = 2;
constexpr int Copper = 3;
}  // namespace ExploreIdType

namespace ExploreState {
constexpr int Free = 0;
constexpr int OnExplore = 1;
constexpr int Award = 2;
/// Only the page gives it a look: a locked door.
constexpr int Locked = 3;
}  // namespace ExploreState

constexpr int SceneCount = 3;
constexpr int EventBoxCount = 3;
/// Of a box's look in the scene window and of the model's box rows.
constexpr int BoxHoldsEvent = 0;
constexpr int BoxEmpty = 1;
/// Of a log entry: the trip was finished at once.
constexpr int OperateQuickDone = 2;
/// Of a target row: a box of the second look; a monster drops nothing.
constexpr int EventBoxOther = 2;
constexpr int EventMonster = 3;

}  // namespace ExploreDefine
