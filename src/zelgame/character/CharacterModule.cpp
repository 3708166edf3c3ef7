#include "core/mvc/ModuleRow.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/CharacterModel.h"

void defineCharacterModule(ModuleRow& row) {
    row.controller<CharacterController>();
}
