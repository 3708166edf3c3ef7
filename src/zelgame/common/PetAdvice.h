// The three ways a lost fight points the player at to grow stronger: the pets' equipment list, their skill page, and
// their attribute page at the first skill slot. Result windows bind one button to each.
#pragma once

#include "platform/base/Callback.h"

namespace PetAdvice {

enum class Way { EquipmentList, SkillPage, FirstSkillSlot };

/// Now opens the page at once; AfterLeaving keeps it until the player has left the dungeon.
enum class When { Now, AfterLeaving };

/// Opens the way's page, or hands it to the dungeon frame to open after leaving; `leave` then runs at once, which is
/// the window's own way out (it may be empty).
void follow(Way way, When when, const Callback<>& leave = {});

}  // namespace PetAdvice
