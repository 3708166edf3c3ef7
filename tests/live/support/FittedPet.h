// A player on the server whose one companion stands fitted in the first slot.
#pragma once

#include <string>

#include <fmt/format.h>

#include "devserver/topics/pet/PetStore.h"
#include "live/support/RawPlayer.h"

/// Makes the player level 80, gives him a companion of the kind, fits it in the first slot and gives him the growth
/// materials; the companion's record, which the server keeps up to date.
inline const PetRecord& fitFirstPet(RawPlayer& player, int kind) {
    player.gm("level 80");
    player.gm(fmt::format("pet {}", kind));
    player.gm("petfit 1 1");
    player.gm("growthmaterial");
    return dev::PetStore::petsOf(player.character()).front();
}
