// What the dreamland boss reports. None carries data: listeners read the model.
#pragma once

namespace Event {

struct UpdatePetDreamlandRank {};
struct UpdatePetDreamlandTop10Rank {};
struct UpdatePetDreamlandMyRank {};
struct UpdatePetDreamlandBossHp {};
struct UpdatePetDreamlandCD {};
struct UpdatePetDreamlandFormation {};
struct PetDreamlandForceHideRedDot {};
struct UpdatePetDreamlandRedDot {};
}  // namespace Event
