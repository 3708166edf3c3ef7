// Constants of the tower PvP.
#pragma once

namespace TowerPVPDefine {

// What everyone is shown with: keys of `mount_model`, `wing_model` and `arms_model`.
constexpr int FIXED_RIDE = 10001;
constexpr int FIXED_WING = 10001;
constexpr int FIXED_WEAPON = 1300;

// The tower's top floor.
constexpr int MAX_FLOOR = 9;

/// What the model reports to its listeners, on itself and never on the bus.
namespace Event {
struct CUR_KILL_NUM {};
struct LIMIT_NUM {};
struct REMAIN_DEAD_COUNT {};
/// The new score less the old; 0 when none was held.
struct SCORE {
    int difference = 0;
};
struct AWARD_STATE {};
struct CUR_FLOOR {};
struct TOP_FLOOR {};
struct SELF_MAX_FLOOR {};
struct BE_KILL_PLAYER {};
struct TOP_PLAYER_ID {};
struct TOP_PLAYER_NAME {};
struct BOX_TIME {};
struct CUR_FLOG_PLAYER_ID {};
struct CUR_FLOG_PLAYER_NAME {};
struct FRIST_PLAYER_ID {};
struct FRIST_PLAYER_NAME {};
struct FRIST_PLAYER_FLOOR {};
struct MAX_BOX_TIME {};
}  // namespace Event

}  // namespace TowerPVPDefine
