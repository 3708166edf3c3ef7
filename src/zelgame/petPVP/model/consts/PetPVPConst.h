// The constants of the pet arena.
#pragma once

#include "zelgame/pet/model/constData/PetConst.h"

namespace PetPVPConst {

/// The formation that fights in the arena.
constexpr int ArenaFormation = PetConst::FormationType::PVP;

namespace AwardState {
constexpr int No = 0;
constexpr int Can = 1;
constexpr int Already = 2;
}  // namespace AwardState

/// Seconds of cool-down left from which challenging is blocked.
constexpr int CDTimeLimit = 1800;
/// Minutes of cool-down that one unit of the clear price buys.
constexpr int PriceClearCD = 2;
constexpr int TargetCards = 3;
constexpr int RankListLength = 100;

}  // namespace PetPVPConst
