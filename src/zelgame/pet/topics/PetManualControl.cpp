#include "zelgame/pet/topics/PetManualControl.h"

#include <span>

#include "schema/award.h"
#include "schema/pet_tables.h"
#include "zelgame/pet/topics/PetTopicTools.h"
#include "zelgame/pet/view/manual/TipPleasePayView.h"
#include "zelgame/tip/TipController.h"

namespace {

void showCollectionAward(int awardId) {
    TipController::get().showDCSortGiftResult(ConfigManager::getAwardInfo(awardId)->index);
}

bool hasAwardWaiting(const SkillManualEntry& entry) {
    const PetModel& model = PetTools::model();
    const int own = ConfigManager::getPetCfg(entry.tid)->need_collect_num;
    const int needed = own > 0 ? own : PetConst::CollectAllPetSkillNum;
    return needed <= model.getMaxSingleSkillCountBySkillId(entry.skillId) &&
           !model.isSingleSkillStateBySkillId(entry.skillId);
}

}  // namespace

void PetManualControl::onSCPetPicList(const SC_PET_PIC_LIST& packet) {
    PetTools::model().initPetPicList(packet.pics);
}

void PetManualControl::onSCAddPetPic(const SC_ADD_PET_PIC& packet) {
    _fetches.release(packet.pic.tid);
    PetTools::model().addPetPic({packet.pic});
}

void PetManualControl::reqFetchPet(int tid) {
    // A second tap before the answer would be refused as fetched.
    if (!_fetches.take(tid)) return;
    sendNetMsg(CS_FETCH_PET{tid});
}

void PetManualControl::reqActiveTalent(int tid, int giftId) {
    sendNetMsg(CS_ACTIVE_GIFT{tid, giftId});
}

void PetManualControl::onSCActiveGift(const SC_ACTIVE_GIFT& packet) {
    fireGlobalEvent(Event::PetAcitveGift{packet.tid, packet.gift_id});
}

void PetManualControl::reqPicGiftLvup(int tid, int giftId) {
    // A second tap before the answer would pay for the level after.
    if (!_giftLevelUps.take(tid)) return;
    sendNetMsg(CS_PIC_GIFT_LVUP{tid, giftId});
}

void PetManualControl::onSCPicGiftLvup(const SC_PIC_GIFT_LVUP& packet) {
    _giftLevelUps.release(packet.tid);
    fireGlobalEvent(Event::PetGiftLvup{packet.tid});
    fireGlobalEvent(Event::PetManualFlagValueChange{});
}

void PetManualControl::reqPicGiftAward(int tid, int giftId) {
    // A second tap before the answer would be refused as claimed.
    if (!_giftAwards.take(tid)) return;
    sendNetMsg(CS_PIC_GIFT_AWARD{tid, giftId});
}

void PetManualControl::onSCPicGiftAward(const SC_PIC_GIFT_AWARD& packet) {
    _giftAwards.release(packet.tid);
    fireGlobalEvent(Event::PetGiftAwardGet{packet.tid, packet.gift_id});
    fireGlobalEvent(Event::PetManualFlagValueChange{});
}

void PetManualControl::onSCPicGiftUpdate(const SC_PIC_GIFT_UPDATE& packet) {
    PetTools::model().updateGiftInfo(packet.tid, packet.gift);
}

void PetManualControl::openPleasePayView(const Shared<PetInfoVo>& entry) {
    if (entry) game().ui().open<TipPleasePayView>(entry);
}

bool PetManualControl::isPetTalentRed() const {
    return PetTools::model().judgeTalentHaveRedPot();
}

const std::map<int, std::vector<TalentEntry>>& PetManualControl::getTelantData() const {
    return PetTools::model().getTelantData();
}

Ptr<const std::vector<TalentEntry>> PetManualControl::getTelantDataByColor(int color) const {
    return PetTools::model().getTelantDataByColor(color);
}

void PetManualControl::onSCAllSkillnum(const SC_ALL_SKILLNUM& packet) {
    PetTools::model().setSkillManualAllSkillCount(packet.count);
}

void PetManualControl::onSCSingleSkillnum(const SC_SINGLE_SKILLNUM& packet) {
    PetTools::model().setMaxSingleSkillCount(packet.counts);
}

void PetManualControl::onSCSkillCollectStates(const SC_SKILL_COLLECT_STATES& packet) {
    PetTools::model().setPetSkillManualAwardState(packet.skill_ids, packet.reward_ids);
    fireGlobalEvent(Event::PetSkillCollectRefresh{});
}

// A second tap before the answer would be refused as claimed, after the award had shown.
void PetManualControl::reqGetPetSkillAwardInfo(int petTid, int skillId) {
    if (!_skillClaims.take(skillId)) return;
    sendNetMsg(CS_SINGLE_SKILL_COLLECT{petTid, skillId});
}

void PetManualControl::onSCSingleSkillCollect(const SC_SINGLE_SKILL_COLLECT& packet) {
    _skillClaims.release(packet.skill_id);
    fireGlobalEvent(Event::PetSingleSkillCollectRefresh{packet.tid, packet.skill_id});
    showCollectionAward(ConfigManager::getPetCfg(packet.tid)->collect_reward);
}

void PetManualControl::reqPetSkillCollectAwardInfo(int rewardId) {
    if (!_tierClaims.take(rewardId)) return;
    sendNetMsg(CS_SKILL_COLLECT{rewardId});
}

void PetManualControl::onSCSkillCollect(const SC_SKILL_COLLECT& packet) {
    _tierClaims.release(packet.reward_id);
    fireGlobalEvent(Event::PetAllSkillCollectRefresh{packet.reward_id});
    showCollectionAward(ConfigManager::getPetSkillCollectRewardCfg(packet.reward_id)->award_id);
}

bool PetManualControl::isPetSkillManualViewRedPoint() const {
    return PetTools::model().checkPetSkillManualRedPoint();
}

const std::map<int, PetManualControl::Skills>& PetManualControl::getAllPetSkillManualData() const {
    return PetTools::model().getAllPetSkillManualData();
}

Ptr<const PetManualControl::Skills> PetManualControl::getPetSkillManualDataByColor(int category, int key) const {
    if (category == BY_QUALITY) return PetTools::model().getPetSkillManualDataByColor(key);
    return category == BY_FUNCTION ? PetTools::model().getPetSkillManualDataByFacility(key) : nullptr;
}

Ptr<const PetManualControl::Skills> PetManualControl::getPetSkillSimManualDataByColor(int category, int key) const {
    if (category == BY_QUALITY) return PetTools::model().getPetSkillSimManualDataByColor(key);
    return category == BY_FUNCTION ? PetTools::model().getPetSkillSimManualDataByFacility(key) : nullptr;
}

Ptr<const SkillManualEntry> PetManualControl::getCanGetAwardSkillId(int category) const {
    using Keys = std::span<const int>;
    for (const int key :
         category == BY_QUALITY ? Keys(BagDefine::PetTalentItemQuality) : Keys(BagDefine::PetSkillItemQuality)) {
        const auto entries = getPetSkillManualDataByColor(category, key);
        if (!entries) continue;
        for (const SkillManualEntry& entry : *entries) {
            if (hasAwardWaiting(entry)) return &entry;
        }
    }
    return nullptr;
}
