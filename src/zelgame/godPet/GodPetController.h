// The controller of the god pets.
#pragma once

#include <optional>
#include <string>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class GodPetModel;
struct SC_GOD_PETS;
struct SC_GOD_PET_UPGRADE;
struct SC_PREVIEW_GOD_PET;
struct SC_UPDATE_GOD_PET;

class GodPetController : public Controller<GodPetController, GodPetModel> {
public:
    void openDevByItemId(std::optional<int> /*itemTid*/) { notYetBuilt(); }
    /// At the god template bound to that pet, or the first without one.
    void openGodPetDevByPetId(const std::string& /*petId*/) { notYetBuilt(); }
    void onSCGodPets(const SC_GOD_PETS&) { notYetBuilt(); }
    void onSCUpdateGodPet(const SC_UPDATE_GOD_PET&) { notYetBuilt(); }
    void onSCGodPetUpgrade(const SC_GOD_PET_UPGRADE&) { notYetBuilt(); }
    void onSCPreviewGodPet(const SC_PREVIEW_GOD_PET&) { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
    bool getGodPetRedDotState() const { return notYetBuilt(false); }
};
