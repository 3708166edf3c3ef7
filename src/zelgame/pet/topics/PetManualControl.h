// Collecting pets in the manual, their gifts, and the rewards for collecting their skills.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/mvc/RequestLatch.h"
#include "platform/base/NotYetBuilt.h"
#include "platform/base/Ptr.h"

class PetInfoVo;
struct SC_ACTIVE_GIFT;
struct SC_ADD_PET_PIC;
struct SC_ALL_SKILLNUM;
struct SC_PET_PIC_LIST;
struct SC_PIC_GIFT_AWARD;
struct SC_PIC_GIFT_LVUP;
struct SC_PIC_GIFT_UPDATE;
struct SC_SINGLE_SKILL_COLLECT;
struct SC_SINGLE_SKILLNUM;
struct SC_SKILL_COLLECT;
struct SC_SKILL_COLLECT_STATES;
struct SkillManualEntry;
struct TalentEntry;

class PetManualControl {
public:
    using Skills = std::vector<SkillManualEntry>;
    /// The categories by which the skill manual groups its entries.
    enum Category { BY_QUALITY = 1, BY_FUNCTION = 2 };

    void onSCPetPicList(const SC_PET_PIC_LIST& packet);
    void onSCAddPetPic(const SC_ADD_PET_PIC& packet);
    void reqFetchPet(int tid);

    void reqActiveTalent(int tid, int giftId);
    void onSCActiveGift(const SC_ACTIVE_GIFT& packet);
    void reqPicGiftLvup(int tid, int giftId);
    void onSCPicGiftLvup(const SC_PIC_GIFT_LVUP& packet);
    void reqPicGiftAward(int tid, int giftId);
    void onSCPicGiftAward(const SC_PIC_GIFT_AWARD& packet);
    void onSCPicGiftUpdate(const SC_PIC_GIFT_UPDATE& packet);
    /// The prompt of a talent that exchanges gold.
    void openPleasePayView(const Shared<PetInfoVo>& entry);
    bool isPetTalentRed() const;
    const std::map<int, std::vector<TalentEntry>>& getTelantData() const;
    Ptr<const std::vector<TalentEntry>> getTelantDataByColor(int color) const;

    void onSCAllSkillnum(const SC_ALL_SKILLNUM& packet);
    void onSCSingleSkillnum(const SC_SINGLE_SKILLNUM& packet);
    void onSCSkillCollectStates(const SC_SKILL_COLLECT_STATES& packet);
    void reqGetPetSkillAwardInfo(int petTid, int skillId);
    void onSCSingleSkillCollect(const SC_SINGLE_SKILL_COLLECT& packet);
    void reqPetSkillCollectAwardInfo(int rewardId);
    void onSCSkillCollect(const SC_SKILL_COLLECT& packet);
    bool isPetSkillManualViewRedPoint() const;

    const std::map<int, Skills>& getAllPetSkillManualData() const;
    Ptr<const Skills> getPetSkillManualDataByColor(int category, int key) const;
    Ptr<const Skills> getPetSkillSimManualDataByColor(int category, int key) const;
    /// The first entry whose reward can be claimed.
    Ptr<const SkillManualEntry> getCanGetAwardSkillId(int category) const;

protected:
    /// One fetch, one claim of the gift's award and one rise of the gift of each kind in flight, and one claim of
    /// each skill's and each tier's collection reward, freed by its answer or its refusal.
    RequestLatches _fetches;
    RequestLatches _giftAwards;
    RequestLatches _giftLevelUps;
    RequestLatches _skillClaims;
    RequestLatches _tierClaims;
};
