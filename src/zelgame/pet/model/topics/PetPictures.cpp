/*
 * Holds the collected entries twice: by template in myPetList, which is the source, and as a
 * sorted list rebuilt from it after each addition. Server records pass through collect, which
 * makes a fresh entry and destroys the one it replaces. After a change the talents are marked, the
 * two gift notices are judged again and events tell the views. The static checks judge a single
 * entry's gift and are shared by the notices and the red dots.
 */
#include "zelgame/pet/model/topics/PetPictures.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/pet/model/PetGiftCfg.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"

namespace {

constexpr int READY_TO_COLLECT = 100;

bool hasAwardWaiting(const PetInfoVo& entry) {
    return entry.getGiftAwardIsCanGet();
}

bool hasGiftBusiness(const PetInfoVo& entry) {
    return hasAwardWaiting(entry) || PetPictures::judgeGiftCanLvUp(entry);
}

}  // namespace

void PetPictures::initPetPicList(const std::vector<PetPicRecord>& records) {
    clearPicDate();
    // Collecting an entry can only raise this flag, so it has to be lowered before the new list is
    // read.
    hasInfiniteDelivery = false;
    addPetPic(records);
}

void PetPictures::addPetPic(const std::vector<PetPicRecord>& records) {
    for (const PetPicRecord& record : records) collect(record);
    _petPicList.clear();
    for (const auto& [tid, entry] : myPetList) _petPicList.push_back(entry);
    // The pairs are sorted downwards, and negating the type turns that into ascending templates:
    // awakened 3, awakened 5, then plain 1.
    std::ranges::sort(_petPicList, std::greater{},
                      [](const Pet& entry) { return std::pair{entry->isAwaken, -entry->getType()}; });

    model().markTalentsChanged();
    judgeHaveGiftAward();
    judgeHaveGiftCanLvUp();
    fireGlobalEvent(Event::PetPicDataUpdata{});
    fireGlobalEvent(Event::PetManualFlagValueChange{});
}

void PetPictures::collect(const PetPicRecord& record) {
    // The template is checked before anything is made or stored, so an unknown one leaves the map
    // untouched.
    if (!ConfigManager::getPetCfg(record.tid)) {
        log_error("the manual has no pet of template {}", record.tid);
        return;
    }
    const Pet entry = PetInfoVo::ofType(record.tid);
    entry->setGiftInfo(record.gift);
    entry->isAwaken = record.is_awaken;
    // The new entry takes its place in the map before the old one is destroyed, so a lookup by
    // template does not return the destroyed one.
    if (const Pet replaced = std::exchange(myPetList[record.tid], entry)) replaced->destroy();
    if (judgeFlyShoesHasHighest(*entry)) hasInfiniteDelivery = true;
}

void PetPictures::clearPicDate() {
    // A window may hold an entry for longer.
    for (const auto& [tid, entry] : myPetList) entry->destroy();
    myPetList.clear();
    _petPicList.clear();
}

Pet PetPictures::getPetPicByTid(int tid) const {
    return PetAttrs::valueOr0(myPetList, tid);
}

bool PetPictures::judgeHaveGiftAward() const {
    return notifyFirstCollected(FuncId::GiftAwardGet, hasAwardWaiting);
}

bool PetPictures::judgeHaveGiftCanLvUp() const {
    return notifyFirstCollected(FuncId::GiftLvUp, judgeGiftCanLvUp);
}

// Kinds are tried in the order of pet_cfg, and the first that passes is named in the notice. When
// none passes, the notice is explicitly hidden, so calling this after every gift change keeps it
// current.
bool PetPictures::notifyFirstCollected(int funId, bool (*passes)(const PetInfoVo&)) const {
    for (const PetCfgRow& kind : ConfigManager::getPetCfg()) {
        const Pet entry = getPetPicByTid(kind.id);
        if (!entry || !passes(*entry)) continue;
        fireGlobalEvent(Event::MODULE_OPRATE_NOTIFICATION{.funId = funId, .show = true, .params = {.petTid = kind.id}});
        return true;
    }
    fireGlobalEvent(Event::MODULE_OPRATE_NOTIFICATION{.funId = funId, .show = false});
    return false;
}

bool PetPictures::judgeHaveRedPotByTab(std::optional<int> tab) const {
    for (const PetCfgRow& kind : ConfigManager::getPetCfg()) {
        if (tab && kind.show_type != *tab) continue;
        const Pet entry = getPetPicByTid(kind.id);
        // A collected kind is judged by its gift, any other by whether it is ready to be fetched.
        if (entry ? hasGiftBusiness(*entry) : model().getPetProgressByTid(kind.id) >= READY_TO_COLLECT) return true;
    }
    return false;
}

bool PetPictures::judgeTalentHaveRedPot() const {
    // A gift that is not active yet also counts here, unlike in the check by tab.
    return std::ranges::any_of(_petPicList,
                               [](const Pet& entry) { return !entry->getGiftIsActive() || hasGiftBusiness(*entry); });
}

bool PetPictures::judgeGiftCanLvUp(const PetInfoVo& entry) {
    return !entry.isTop4Pet() && isGiftCanLvUp(entry);
}

bool PetPictures::isGiftCanLvUp(const PetInfoVo& entry) {
    return entry.getGiftLevel() < entry.getGiftMaxLevel() && canPayGiftLevel(entry);
}

bool PetPictures::canPayGiftLevel(const PetInfoVo& entry) {
    const auto row = ConfigManager::getPetGiftCfg(entry.getGiftSkillId().value_or(0), entry.getGiftLevel());
    if (!row) return false;
    // A row with a skill_exp is paid in experience alone: at a price of 500, a player with 480
    // cannot pay, even with plenty of the item. Only rows without it look at the bag.
    if (row->skill_exp > 0) return MainPlayData::get().equipSkillExp >= row->skill_exp;
    return BagModel::get().getCntByItemTId(row->cost_type) >= row->cost_num;
}

bool PetPictures::judgeFlyShoesHasHighest(const PetInfoVo& entry) {
    return entry.getSkillAwardType() == PetConst::GiftEffectType::FlyShoes &&
           entry.getGiftLevel() == entry.getGiftMaxLevel();
}

// True for a collected FlyShoes gift that is active but still below its highest level; whether an
// award is waiting plays no part.
bool PetPictures::isAwardAlreadyGetOver(const PetInfoVo& entry) const {
    return myPetList.contains(entry.getType()) && entry.getGiftIsActive() &&
           entry.getSkillAwardType() == PetConst::GiftEffectType::FlyShoes && !judgeFlyShoesHasHighest(entry);
}
