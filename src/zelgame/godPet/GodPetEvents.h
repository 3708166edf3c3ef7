// What the god pets report.
#pragma once

#include <string>

#include "protocol/PetProtocol.h"

namespace Event {

/// Some god pet's red dot may have changed.
struct RefreshGodPetRedDoc {};
/// A god pet was bound, raised, advanced or chosen here.
struct GodPetLvChange {
    GodPetRecord record;
};
struct GodPetStepChange {
    std::string id;
    int state = 0;
};
struct PreviewGodPetFight {};
/// The master window shows another template's god pet.
struct GodPetSelect {
    int godTid = 0;
};

}  // namespace Event
