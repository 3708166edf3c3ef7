// The events of the player's pets. Those that the model fires come with them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "protocol/ProtocolType.h"
#include "zelgame/pet/model/PetModelEvents.h"

struct DepotSkillRecord;
struct ItemRecord;
struct PetRecord;

/// The payload of an event that only says which pet it is about.
struct PetIdPayload {
    std::string petId;
};

/// The same for a template of pet_cfg or an item's.
struct PetTidPayload {
    int tid = 0;
};

// A pointer in a payload is good for the time of the event.
namespace Event {

/// The server has refused a request of the pet protocol, and said why.
struct PetRequestRefused {
    int packetId = 0;
};

/// Opens the attribute tab at a pet, with an equipment slot selected.
struct FAST_USE_PET_EQUIP {
    int index = 0;
    int pos = 0;
};
/// Opens it pointing at an experience book.
struct FAST_USE_PET_EXP_BOOK {
    int index = 0;
    int expIndex = 0;
};

// The owned pets.
struct PetInit {};
struct PetInfoUpdateForXF {};
struct PetNewGet : PetTidPayload {};
struct PetGiveUp {};
struct PetChangeName {};
struct RefreshPetRedDoc {};

/// Before the record has the new level.
struct PetLevelUpdate {
    std::string id;
    int changeLv = 0;
};
struct PetLevelChange : PetIdPayload {};
struct PetExpChange : PetIdPayload {};
struct PetStarChange : PetIdPayload {};
struct PetStateChange {
    std::string petid;
    int value = 0;
    int preVal = 0;
};
struct PetFight : PetIdPayload {};
struct PetHoldon : PetIdPayload {};
struct PetFightAttrChange {};
struct PetAttrChangeShow {
    std::vector<AttrEntry> differences;
};
struct PetCombine {
    std::string petid;
    int pos = 0;
    int operate = 0;
};
/// The fit show has ended, or was skipped: the fit tab plays the rest.
struct PetFitEnd : PetCombine {};

// Equipment and skills.
struct PetEquipOperate {
    std::string petid;
    std::int64_t equipid = 0;
    int operate = 0;
    Ptr<const ItemRecord> equipData;
};
struct PetSkillChange {
    std::string id;
    int sId = 0;
    int sLv = 0;
};
struct PetSkillDepotUpdate {
    Ptr<const std::vector<DepotSkillRecord>> changes;
};
struct PetXFDecomposeSucc {
    std::int64_t amount = 0;
};
struct PetSkillExpPoolRefresh {};
struct PetSkillExpPoolGetExp {
    int getType = 0;
    int getAddType = 0;
    std::int64_t getAddExp = 0;
    int times = 0;
};

// Merging and releasing.
struct PET_CAN_MERGE_CHANGE {};
struct UpdatePetMergePreview {
    Ptr<const PetRecord> pet;
    std::vector<RewardRecord> award;
};
/// The server has merged: the merge tab starts its animation.
struct PetMergedReturn {};
/// That animation has ended, or was skipped.
struct PET_MERGE_SHOW_RESULT {
    bool isFastShow = false;
};
struct UpdatePetMerged {};
/// The merge result window has closed.
struct PET_MERGE_RESULT_CLOSE {};
struct PreviewGiveUpPetAwards {
    std::vector<RewardRecord> awards;
};

// The manual and the skill collection.
struct PetAcitveGift {
    int tid = 0;
    int giftId = 0;
};
struct PetGiftLvup : PetTidPayload {};
struct PetSkillCollectRefresh {};
struct PetSingleSkillCollectRefresh {
    int petTid = 0;
    int skillId = 0;
};
struct PetAllSkillCollectRefresh {
    int rewardId = 0;
};

// Awakening, rebirth and pills.
struct PetAwakenLv : PetIdPayload {};
struct PetAwakenCombine : PetTidPayload {};
struct UpdateProgressSuccess : PetIdPayload {};
struct UpdateReincarnationSuccess : PetIdPayload {};
struct UpdateReincarnationDoc {};
struct ReincarnationResult {
    std::string pet_id;
    int code = 0;
};
struct UpdateUsePetDan {
    std::string pet_id;
    std::int64_t battle_pet_fight = 0;
    std::int64_t player_fight = 0;
};
struct UpdatePetBreakTipsView {
    std::string pet_id;
    std::vector<AttrEntry> attr_list;
};

// The pet windows.
/// The attribute window has closed.
struct PetNatureViewClose {};
/// The skill-experience window is to show its critical countdown again.
struct ShowExpCrit {};
/// The pet window's choice of pet moved; its tabs read the pet at index + 1 of the display order, which may be empty.
struct PetSelect {
    int index = 0;
};
/// The new-pet popup has closed.
struct CloseGetPetView {
    int tid = 0;
};
/// The pool's crit banner is to go.
struct HideExpCrit {};
/// What the skill manual's rewards depend on may have changed.
struct PetSkillManualViewRefresh {};

// The star pulse.
struct PetStarUpgradeRedDoc {
    bool show = false;
};
struct PetStarUnlockRedDoc {
    bool show = false;
};

}  // namespace Event
