/*
 * Routes packets of the pet protocol to the singletons that keep the data. Packets on the pet in
 * the world are written into MainPetData, and its buff changes go on to SceneController as well,
 * so that the pet's data and the scene hear of the same change. The rest go to the controllers of
 * other features, nearly always as the whole packet. Nothing is stored, checked or answered here,
 * so a handler can be changed without regard to the others, apart from the buff handlers, which
 * feed the same two receivers.
 */
#include "zelgame/pet/topics/PetRelay.h"

#include "protocol/MapProtocol.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/fetters/FettersController.h"
#include "zelgame/global/MainPetData.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/holyShield/HolyShieldController.h"
#include "zelgame/petSkillBox/PetSkillBoxController.h"
#include "zelgame/petTactical/PetTacticalController.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/shop/ShopController.h"

void PetRelay::onSCPetMainPetInfo(const SC_PET_MAIN_PET_INFO& packet) {
    MainPetData::get().parseServerData(packet.pet);
}

void PetRelay::onSCUpdateBattlePetSkill(const SC_UPDATE_BATTLE_PET_SKILL& packet) {
    MainPetData::get().updateSkillList(packet.skills);
}

// The number, string and 64-bit attribute packets are separate types and need a handler each, yet
// all three end in updateDataByKey, which has to accept the attrs of each of them.
void PetRelay::onSCPetUpdateattr(const SC_PET_UPDATEATTR& packet) {
    MainPetData::get().updateDataByKey(packet.attrs);
}

void PetRelay::onSCPetUpdateStringAttr(const SC_PET_UPDATE_STRING_ATTR& packet) {
    MainPetData::get().updateDataByKey(packet.attrs);
}

void PetRelay::onSCPetUpdate64Attr(const SC_PET_UPDATE64_ATTR& packet) {
    MainPetData::get().updateDataByKey(packet.attrs);
}

void PetRelay::onSCPetSkillClearcd(const SC_PET_SKILL_CLEARCD& packet) {
    MainPetData::get().clearSkillCd(packet.skill_id);
}

// Hands the pet's data the full list in one call, while the scene takes buffs one at a time. With
// three buffs the scene gets three add calls; with an empty list it gets none, though initBuffList
// still runs with the empty list.
void PetRelay::onSCPetBuffData(const SC_PET_BUFF_DATA& packet) {
    MainPetData::get().initBuffList(packet.buffs);
    for (const BuffRecord& buff : packet.buffs) SceneController::get().onSCMapAddbuff({buff});
}

void PetRelay::onSCPetAddbuff(const SC_PET_ADDBUFF& packet) {
    MainPetData::get().addBuff(packet.buff);
    // The braces build the scene's own packet around this single buff, so its first field has to
    // stay the buff.
    SceneController::get().onSCMapAddbuff({packet.buff});
}

void PetRelay::onSCPetUpdatebuff(const SC_PET_UPDATEBUFF& packet) {
    MainPetData::get().updateBuff(packet.buff);
    SceneController::get().onSCMapUpdatebuff({packet.buff});
}

// Removal is known by the buff's id alone, so the pet it belongs to has to be filled in from
// MainPetData before the scene can be told.
void PetRelay::onSCPetRemovebuff(const SC_PET_REMOVEBUFF& packet) {
    MainPetData& pet = MainPetData::get();
    pet.removeBuff(packet.buff_id);
    // The pet stands as both attacker and target. The id is read from MainPetData at this moment,
    // so it names whichever pet is held there when the packet is handled.
    SceneController::get().onSCMapRemovebuff({.buff_id = packet.buff_id, .attacker_id = pet.id, .target_id = pet.id});
}

// Unlike its neighbours, this leaves MainPetData alone: only the source and the experience are
// passed on, to the controller that deals with experience in a dup.
void PetRelay::onSCPetLevelUp(const SC_PET_LEVEL_UP& packet) {
    DupMainController::get().onSCDupExpPet(packet.source, packet.exp);
}

// The box handlers drop the SC prefix and say Skill for Xinfa on the receiving side, except
// onPetOnekeyInlay and onSCPetXinfaBoxSuperOpen, so search for both spellings when following a
// packet.
void PetRelay::onSCPetXinfaBoxPanel(const SC_PET_XINFA_BOX_PANEL& packet) {
    PetSkillBoxController::get().onPetSkillBoxPanel(packet);
}

void PetRelay::onSCPetXinfaBoxOpen(const SC_PET_XINFA_BOX_OPEN& packet) {
    PetSkillBoxController::get().onPetSkillBoxOpen(packet);
}

void PetRelay::onSCPetXinfaStoneShopInfo(const SC_PET_XINFA_STONE_SHOP_INFO& packet) {
    PetSkillBoxController::get().onPetSkillStoneShopInfo(packet);
}

void PetRelay::onSCPetXinfaStoneShopBuy(const SC_PET_XINFA_STONE_SHOP_BUY& packet) {
    PetSkillBoxController::get().onPetSkillStoneShopBuy(packet);
}

void PetRelay::onSCPetOnekeyInlay(const SC_PET_ONEKEY_INLAY& packet) {
    PetSkillBoxController::get().onPetOnekeyInlay(packet);
}

void PetRelay::onSCPetXinfaBoxSuperOpen(const SC_PET_XINFA_BOX_SUPER_OPEN& packet) {
    PetSkillBoxController::get().onSCPetXinfaBoxSuperOpen(packet);
}

void PetRelay::onSCAwakenShopPanel(const SC_AWAKEN_SHOP_PANEL& packet) {
    ShopController::get().onSCAwakenShopPanel(packet);
}

void PetRelay::onSCAwakenShopBuy(const SC_AWAKEN_SHOP_BUY& packet) {
    ShopController::get().onSCAwakenShopBuy(packet);
}

void PetRelay::onSCGodPets(const SC_GOD_PETS& packet) {
    GodPetController::get().onSCGodPets(packet);
}

void PetRelay::onSCUpdateGodPet(const SC_UPDATE_GOD_PET& packet) {
    GodPetController::get().onSCUpdateGodPet(packet);
}

void PetRelay::onSCGodPetUpgrade(const SC_GOD_PET_UPGRADE& packet) {
    GodPetController::get().onSCGodPetUpgrade(packet);
}

void PetRelay::onSCPreviewGodPet(const SC_PREVIEW_GOD_PET& packet) {
    GodPetController::get().onSCPreviewGodPet(packet);
}

void PetRelay::onSCFetterActive(const SC_FETTER_ACTIVE& packet) {
    FettersController::get().onSCFetterActive(packet);
}

void PetRelay::onSCFetterData(const SC_FETTER_DATA& packet) {
    FettersController::get().onSCFetterData(packet);
}

void PetRelay::onSCFetterTrainPanel(const SC_FETTER_TRAIN_PANEL& packet) {
    FettersController::get().onSCFetterTrainPanel(packet);
}

void PetRelay::onSCFetterTrainUpgrade(const SC_FETTER_TRAIN_UPGRADE& packet) {
    FettersController::get().onSCFetterTrainUpgrade(packet);
}

void PetRelay::onSCFetterTrainBreak(const SC_FETTER_TRAIN_BREAK& packet) {
    FettersController::get().onSCFetterTrainBreak(packet);
}

void PetRelay::onSCSpellArrayUpLvReturn(const SC_SPELL_ARRAY_UP_LV_RETURN& packet) {
    PetTacticalController::get().onSCSpellArrayUpLvReturn(packet);
}

void PetRelay::onSCAegisPanel(const SC_AEGIS_PANEL& packet) {
    HolyShieldController::get().onSCAegisPanel(packet);
}

void PetRelay::onSCAegisActivate(const SC_AEGIS_ACTIVATE& packet) {
    HolyShieldController::get().onSCAegisActivate(packet);
}

void PetRelay::onSCAegisUpgrade(const SC_AEGIS_UPGRADE& packet) {
    HolyShieldController::get().onSCAegisUpgrade(packet);
}

void PetRelay::onSCAegisBreak(const SC_AEGIS_BREAK& packet) {
    HolyShieldController::get().onSCAegisBreak(packet);
}

void PetRelay::onSCAegisStar(const SC_AEGIS_STAR& packet) {
    HolyShieldController::get().onSCAegisStar(packet);
}
