/*
 * Builds the medals and their level and star tables from configuration, then lays the server's
 * records over them. A pet does not own its medals: they belong to a place, so a pet's state and
 * fit slot decide which medal it gets. The checks for refining and advancing combine the medal's
 * present grade, the row for that grade and the bag's contents. findMedalFor brings these together
 * for one pet, and both the per-pet check and the three notices are built on it.
 */
#include "zelgame/pet/model/topics/PetMedals.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "protocol/PetRecords.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"

void PetMedals::initArtifacts() {
    clearArtifacts();
    // The index operator creates the medal and the configuration fills it at once. updateArtifact
    // accepts only medals made here, so this has to run before the first server record arrives.
    for (const PetMedalRow& row : conf(table::pet_medal_cfg)) _artifactList[row.id].initArtifactCfgData(row.id, row);
    initPetMedalUpgradeCfg();
    initPetMedalStarCfg();
}

void PetMedals::initPetMedalUpgradeCfg() {
    // The index holds pointers to the table's rows, not copies, so the rows must outlive it.
    for (const auto& row : conf(table::pet_medal_upgrade_cfg)) _medalUpgradeCfgList[{row.medal, row.level}] = &row;
}

void PetMedals::initPetMedalStarCfg() {
    for (const auto& row : conf(table::pet_medal_star_cfg)) _medalStarCfgList[{row.medal, row.level}] = &row;
}

void PetMedals::updateArtifact(const std::vector<MedalRecord>& records) {
    for (const MedalRecord& record : records) {
        const auto medal = findIn(_artifactList, record.medal_id);
        if (!medal) {
            log_error(" >>>>>>>>>>> updateArtifact medal_id  error {}", record.medal_id);
            continue;
        }
        medal->deCodeServerData(record);
        fireGlobalEvent(Event::PetArtifactUpdate{medal});
        fireGlobalEvent(Event::PetArtifactUpdateRed{});
    }
    // This goes out once per call, after all records are in, and also when the list was empty or
    // held only unknown medals.
    fireGlobalEvent(Event::PetMedalNotification{});
}

PetMedals::Medal PetMedals::getArtifactByPosAndType(int pos, int type) const {
    for (const auto& [id, medal] : _artifactList) {
        if (medal.getArtifactPos() == pos && medal.getArtifactType() == type) return &medal;
    }
    return nullptr;
}

PetMedals::Medal PetMedals::getPetArtifactVo(Ptr<const PetInfoVo> pet, int type) const {
    if (!pet) return nullptr;
    // The fighting pet is recognised by its state alone, because position 0 is not a fit slot and
    // the lookup below accepts only slots above 0.
    if (pet->getState() == PetConst::PetState::Fight) return getArtifactByPosAndType(0, type);
    // A fitted pet whose slot has not been reported yet must not get the fighting pet's.
    const int slot = pet->isFitted() ? model().getFitPosById(pet->getId()) : 0;
    return slot > 0 ? getArtifactByPosAndType(slot, type) : nullptr;
}

Ptr<const PetMedalUpgradeRow> PetMedals::getMedalUpgradeCfgData(int medalId, int level) const {
    return PetAttrs::valueOr0(_medalUpgradeCfgList, {medalId, level});
}

Ptr<const PetMedalStarRow> PetMedals::getMedalStarCfgData(int medalId, int starLevel) const {
    return PetAttrs::valueOr0(_medalStarCfgList, {medalId, starLevel});
}

std::optional<PetAttrs::Values> PetMedals::getMedalAttrs(int medalId, int level, int starLevel) const {
    const auto refined = getMedalUpgradeCfgData(medalId, level);
    const auto star = getMedalStarCfgData(medalId, starLevel);
    if (!refined || !star) return std::nullopt;
    PetAttrs::Values values;
    // The star's rate is in ten-thousandths and its share is rounded down: a value of 250 with a
    // rate of 1500 gives 250 + 37 = 287. If a type occurs twice in the row, the last entry counts.
    for (const AttrEntry& attr : refined->base_attr)
        values[attr.type] = attr.value + floorDiv(attr.value * star->add_rate, 10000);
    return values;
}

PetMedals::RefineCost PetMedals::getMedalUpgradeNeedItemNum(int medalId) const {
    const Medal medal = getArtifactVo(medalId);
    // The row of the present level holds the price of leaving that level, not of having reached
    // it.
    const auto row = medal ? getMedalUpgradeCfgData(medalId, medal->getArtifactUpLv()) : nullptr;
    if (!row) return {};
    return {BagModel::get().getCntByItemTId(row->cost_tid), row->cost_num, row->cost_tid};
}

bool PetMedals::isCanArtifactUpgradeUp(int medalId) const {
    const Medal medal = getArtifactVo(medalId);
    if (!medal || !medal->getIsWare() || medal->getArtifactUpLv() >= PetConst::MEDAL_UPGRADE_MAX_LVL) return false;
    const RefineCost cost = getMedalUpgradeNeedItemNum(medalId);
    // Without a row the cost is all 0, and 0 needed against 0 held would pass; the test of tid
    // rules that out.
    return cost.tid != 0 && cost.needed <= cost.held;
}

bool PetMedals::isCanArtifactStarUp(int medalId) const {
    const Medal medal = getArtifactVo(medalId);
    if (!medal || !medal->getIsWare() || medal->getStarLv() >= PetConst::MEDAL_STAR_MAN_LVL) return false;
    const auto row = getMedalStarCfgData(medalId, medal->getStarLv());
    // Advancing also depends on refinement: with a need_lv of 10, a medal refined to 9 cannot
    // advance, whatever the bag holds.
    return row && row->need_lv <= medal->getArtifactUpLv() &&
           BagModel::get().getCntByItemTId(row->cost_tid) >= row->cost_num;
}

PetMedals::Medal PetMedals::findMedalFor(const PetInfoVo& pet, MedalNotice::Kind action) const {
    const auto allows = [&](const PetArtifactVo& medal) {
        if (action == MedalNotice::Refine) return isCanArtifactUpgradeUp(medal.getMedalID());
        if (action == MedalNotice::Advance) return isCanArtifactStarUp(medal.getMedalID());
        // Wearing asks for an unworn medal while the other two actions ask for a worn one, so a
        // single medal is never offered for both.
        return !medal.getIsWare() && BagModel::get().getCntByItemTId(medal.getArtifactItemID().value_or(0)) > 0;
    };
    // The Sports medal is tried before the Boss medal, and the first that allows the action is the
    // one the notice names.
    for (const int type : {PetConst::ArtifactType::Sports, PetConst::ArtifactType::Boss}) {
        const Medal medal = getPetArtifactVo(&pet, type);
        if (medal && medal->getArtifactItemCfgData() && allows(*medal)) return medal;
    }
    return nullptr;
}

bool PetMedals::isCanOnePetMedalUpLvl(const PetInfoVo& pet) const {
    return findMedalFor(pet, MedalNotice::Refine) || findMedalFor(pet, MedalNotice::Advance) ||
           findMedalFor(pet, MedalNotice::Wear);
}

bool PetMedals::isCanAllMedalUpLvl() const {
    // All three notices are worked out before the first is tested, so this costs as much as
    // fetching them.
    return std::ranges::any_of(getAllMedalIsCanUpLvlID(), &MedalNotice::show);
}

std::array<MedalNotice, 3> PetMedals::getAllMedalIsCanUpLvlID() const {
    const auto noticeOf = [this](MedalNotice::Kind action) {
        // Display indexes start at 1. The result of the lookup is dereferenced unchecked, which
        // relies on every index up to the pet count having a pet.
        for (int index = 1; index <= model().getPetCount(); ++index) {
            if (const Medal medal = findMedalFor(*model().getPetInfoByIndex(index), action))
                return MedalNotice{action, true, index, medal->getMedalID()};
        }
        // Here show stays false and the index and medal stay 0, so callers must test show before
        // using them.
        return MedalNotice{action};
    };
    return {noticeOf(MedalNotice::Refine), noticeOf(MedalNotice::Advance), noticeOf(MedalNotice::Wear)};
}
