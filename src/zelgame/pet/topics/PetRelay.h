// Hands on the packets of the pet protocol that are about what other features keep.
#pragma once

#include "core/mvc/BaseController.h"
#include "protocol/PetProtocol.h"

// Gathers the handlers for pet packets whose data lives in other features, so that the pet
// controls need not know those features. It has no fields: a handler takes its packet by const
// reference and passes it, or parts of it, on within the same call. The class gives itself to
// Topic as template argument, so a rename has to change both places. The groups below follow the
// receiving features, and a new packet belongs with the feature that keeps its data.
class PetRelay : public Topic<PetRelay> {
public:
    // The pet that is out in the world.
    void onSCPetMainPetInfo(const SC_PET_MAIN_PET_INFO& packet);
    void onSCUpdateBattlePetSkill(const SC_UPDATE_BATTLE_PET_SKILL& packet);
    void onSCPetUpdateattr(const SC_PET_UPDATEATTR& packet);
    void onSCPetUpdateStringAttr(const SC_PET_UPDATE_STRING_ATTR& packet);
    void onSCPetUpdate64Attr(const SC_PET_UPDATE64_ATTR& packet);
    void onSCPetSkillClearcd(const SC_PET_SKILL_CLEARCD& packet);
    // Carries the whole buff list, whereas the three handlers after it each deal with one buff.
    void onSCPetBuffData(const SC_PET_BUFF_DATA& packet);
    void onSCPetAddbuff(const SC_PET_ADDBUFF& packet);
    void onSCPetUpdatebuff(const SC_PET_UPDATEBUFF& packet);
    void onSCPetRemovebuff(const SC_PET_REMOVEBUFF& packet);
    // Ends at the dup controller and not at the data of the pet in the world, although it stands
    // in this group.
    void onSCPetLevelUp(const SC_PET_LEVEL_UP& packet);

    // The xinfa boxes and the awakening shop.
    void onSCPetXinfaBoxPanel(const SC_PET_XINFA_BOX_PANEL& packet);
    void onSCPetXinfaBoxOpen(const SC_PET_XINFA_BOX_OPEN& packet);
    void onSCPetXinfaStoneShopInfo(const SC_PET_XINFA_STONE_SHOP_INFO& packet);
    void onSCPetXinfaStoneShopBuy(const SC_PET_XINFA_STONE_SHOP_BUY& packet);
    void onSCPetOnekeyInlay(const SC_PET_ONEKEY_INLAY& packet);
    void onSCPetXinfaBoxSuperOpen(const SC_PET_XINFA_BOX_SUPER_OPEN& packet);
    void onSCAwakenShopPanel(const SC_AWAKEN_SHOP_PANEL& packet);
    void onSCAwakenShopBuy(const SC_AWAKEN_SHOP_BUY& packet);

    // God pets, bonds, the spell array and the holy shields.
    void onSCGodPets(const SC_GOD_PETS& packet);
    void onSCUpdateGodPet(const SC_UPDATE_GOD_PET& packet);
    void onSCGodPetUpgrade(const SC_GOD_PET_UPGRADE& packet);
    void onSCPreviewGodPet(const SC_PREVIEW_GOD_PET& packet);
    void onSCFetterActive(const SC_FETTER_ACTIVE& packet);
    void onSCFetterData(const SC_FETTER_DATA& packet);
    void onSCFetterTrainPanel(const SC_FETTER_TRAIN_PANEL& packet);
    void onSCFetterTrainUpgrade(const SC_FETTER_TRAIN_UPGRADE& packet);
    void onSCFetterTrainBreak(const SC_FETTER_TRAIN_BREAK& packet);
    void onSCSpellArrayUpLvReturn(const SC_SPELL_ARRAY_UP_LV_RETURN& packet);
    void onSCAegisPanel(const SC_AEGIS_PANEL& packet);
    void onSCAegisActivate(const SC_AEGIS_ACTIVATE& packet);
    void onSCAegisUpgrade(const SC_AEGIS_UPGRADE& packet);
    void onSCAegisBreak(const SC_AEGIS_BREAK& packet);
    void onSCAegisStar(const SC_AEGIS_STAR& packet);
};
