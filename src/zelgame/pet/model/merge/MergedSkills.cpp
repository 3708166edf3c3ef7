/*
 * Compares the two pets' skills by id and joins three runs into one list: those only the sub has,
 * the shared ones, and those only the main has. The outer runs are sorted by colour, while the
 * shared pairs keep the sub's own order.
 */
#include "zelgame/pet/model/merge/MergedSkills.h"

#include "core/utils/Common.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"

namespace {

/// Highest colour first, keeping the order of equals.
PetSkillList byColour(PetSkillList skills) {
    // The comparison also holds for equals, which std::sort forbids, so this can't simply be
    // swapped for it.
    Common::bubbleSort(skills, [](const PetSkill& a, const PetSkill& b) { return a->getColor() >= b->getColor(); });
    return skills;
}

PetSkillList lackedBy(const PetInfoVo& owner, const PetInfoVo& other) {
    PetSkillList skills;
    for (const PetSkill& skill : owner.getSkillList()) {
        if (!other.isHadSkill(skill->getId())) skills.push_back(skill);
    }
    return skills;
}

}  // namespace

namespace MergedSkills {

std::vector<MergedSkill> setSkillMerge(const PetInfoVo& main, const PetInfoVo& sub) {
    std::vector<MergedSkill> list;
    for (const PetSkill& skill : byColour(lackedBy(sub, main))) list.push_back({skill, true});
    for (const PetSkill& subCopy : sub.getSkillList()) {
        const PetSkill mainCopy = main.getSkillById(subCopy->getId());
        if (!mainCopy) continue;
        // The lower level is torn apart, and at equal levels the sub's copy: main 3 against sub 5
        // tears the main's, 5 against 5 the sub's.
        const bool isMainTorn = mainCopy->getLevel() < subCopy->getLevel();
        list.push_back({mainCopy, false, isMainTorn});
        list.push_back({subCopy, false, !isMainTorn});
    }
    for (const PetSkill& skill : byColour(lackedBy(main, sub))) list.push_back({skill, false});
    return list;
}

}  // namespace MergedSkills
