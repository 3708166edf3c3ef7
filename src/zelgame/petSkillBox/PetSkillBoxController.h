// The controller of the pet skill boxes.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class PetSkillBoxModel;
struct SC_PET_ONEKEY_INLAY;
struct SC_PET_XINFA_BOX_OPEN;
struct SC_PET_XINFA_BOX_PANEL;
struct SC_PET_XINFA_BOX_SUPER_OPEN;
struct SC_PET_XINFA_STONE_SHOP_BUY;
struct SC_PET_XINFA_STONE_SHOP_INFO;

class PetSkillBoxController : public Controller<PetSkillBoxController, PetSkillBoxModel> {
public:
    void openStoneShopView() { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
    void onPetSkillBoxPanel(const SC_PET_XINFA_BOX_PANEL&) { notYetBuilt(); }
    void onPetSkillBoxOpen(const SC_PET_XINFA_BOX_OPEN&) { notYetBuilt(); }
    void onPetSkillStoneShopInfo(const SC_PET_XINFA_STONE_SHOP_INFO&) { notYetBuilt(); }
    void onPetSkillStoneShopBuy(const SC_PET_XINFA_STONE_SHOP_BUY&) { notYetBuilt(); }
    void onPetOnekeyInlay(const SC_PET_ONEKEY_INLAY&) { notYetBuilt(); }
    void onSCPetXinfaBoxSuperOpen(const SC_PET_XINFA_BOX_SUPER_OPEN&) { notYetBuilt(); }
};
