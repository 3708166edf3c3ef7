/*
 * Turns a companion that the model already holds into a filled ObtainedPetRecord and picks the
 * advice on it. doWithObtainAPet copies the pet's own data, adds what came with the call, and then
 * takes one of two paths: a new kind gets its gift skill and a fixed text, while a further copy
 * goes through adviseOnCopy. That step ranks the copy among the held pets and lets
 * findReasonToMerge decide between merging and releasing. The companion must be in the model
 * before the call, or nothing comes back.
 */
#include "zelgame/pet/model/topics/PetAdvice.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "texts/common.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"

namespace {

/// The battle companion and the fit slots: up to so many, each one is of use.
constexpr int USEFUL_PETS = PetConst::FitSlotNum + 1;

// Counts the pets whose measure is strictly higher and adds one, so no sorting is needed: measures
// 90, 80, 80, 70 rank 1, 2, 2, 4.
template <class Measure>
int rankAmongPets(const PetModel& model, const std::string& petId, Measure measure) {
    const Pet ranked = model.getPetInfo(petId);
    if (!ranked) return 0;
    const auto isAhead = [&](const auto& owned) { return measure(*owned.second) > measure(*ranked); };
    return 1 + static_cast<int>(std::ranges::count_if(model.getPetInfoList(), isAhead));
}

ObtainedPetRecord describeObtained(const Pet& pet) {
    // Without a band for the intimacy level the evaluation text stays empty.
    const auto band = findNth(PetConst::CloseLevel, pet->getIntimacyLevel());
    return {
        .id = pet->getId(),
        .petInfo = pet,
        .name = pet->getName(),
        .verticalName = pet->getVerticalName(),
        .modelId = pet->getModelIds().empty() ? 0 : pet->getModelIds().front(),
        .signDesc = pet->getConfigData()->describe,
        .quality = pet->getQuality(),
        .aptitude = pet->getAptitude(),
        .maxAptitude = pet->getMaxAppi(),
        .intimacyLv = pet->getIntimacyLevel(),
        .intimacyEva = std::string(band ? *band : ""),
        .fight = pet->getFight(),
    };
}

}  // namespace

std::optional<ObtainedPetRecord> PetAdvice::doWithObtainAPet(int tid, const std::string& id, int first,
                                                             std::int64_t intimacy) const {
    log_debug("obtained pet {} of template {}", id, tid);
    const Pet pet = model().getPetInfo(id);
    if (!pet) {
        log_error("没有 Velmira 数据 ！！");
        return std::nullopt;
    }
    ObtainedPetRecord record = describeObtained(pet);
    record.tid = tid;
    record.intimacy = intimacy;
    record.isNew = first == 1;
    record.isFirst = model().getPetCount() == 1;
    // A pet without a first talent leaves skillId empty and the level and count at 0.
    if (const PetSkill talent = pet->getSkillByIndex(1)) {
        record.skillId = talent->getId();
        record.skillLv = talent->getLevel();
        record.theSkillNum = model().getSkillCountById(talent->getId());
    }
    if (record.isNew) {
        record.giftSkillId = pet->getGiftSkillId();
        record.giftSkillLv = 1;
        record.adviseDesc = lang(text::AdviceNewPet);
    } else {
        adviseOnCopy(record);
    }
    return record;
}

void PetAdvice::adviseOnCopy(ObtainedPetRecord& record) const {
    record.aptitudeRank = getAptitudeRankInPets(record.id);
    record.intimacyRank = getIntimacyRankInPets(record.id);
    const int count = model().getPetCount();
    // Keep is set before the checks as the default. It stands when there are few pets, and also
    // when a merge has a reason but the merge function is not open.
    record.adviseType = ObtainedPetRecord::Keep;
    record.adviseDesc = lang(text::AdviceKeepFewPets, count);
    if (count <= USEFUL_PETS) return;

    if (const auto reason = findReasonToMerge(record); !reason) {
        record.adviseType = ObtainedPetRecord::Release;
        // The text for keeping is already in the record, so it has to be emptied for a release.
        record.adviseDesc.clear();
        record.adviseGiveUp = true;
        PetController::get().csPreviewDropPetAwards(record.id);
    } else if (FuncOpenController::get().isFuncOpen(FuncId::Pet_Combine)) {
        record.adviseType = ObtainedPetRecord::Merge;
        record.adviseDesc = *reason;
    }
}

std::optional<std::string> PetAdvice::findReasonToMerge(const ObtainedPetRecord& record) const {
    // The first reason that holds gives the text, so aptitude goes before intimacy and intimacy
    // before the talent. Both ranks must be filled in beforehand, as a rank left at 0 would pass
    // for a useful one.
    if (record.aptitudeRank <= USEFUL_PETS) return lang(text::AdviceMergeForAptitude, record.aptitudeRank);
    if (record.intimacyRank <= USEFUL_PETS) return lang(text::AdviceMergeForIntimacy, record.intimacyRank);
    if (!model().isSatisfyDropOnGetPet(record.skillId)) return lang(text::AdviceMergeForSkill);
    return std::nullopt;
}

int PetAdvice::getAptitudeRankInPets(const std::string& petId) const {
    return rankAmongPets(model(), petId, [](const PetInfoVo& pet) { return pet.getAptitude(); });
}

int PetAdvice::getIntimacyRankInPets(const std::string& petId) const {
    return rankAmongPets(model(), petId, [](const PetInfoVo& pet) { return pet.getIntimacy(); });
}
