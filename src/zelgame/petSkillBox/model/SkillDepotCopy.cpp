/*
 * Takes over the pet model's depot list and appends an entry for each usable record of a later
 * depot update. The new flag lives on the entries themselves and is looked up by skill id and
 * level, not by position.
 */
#include "zelgame/petSkillBox/model/SkillDepotCopy.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/skill.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"

namespace {

// An empty entry matches nothing. The callers rely on this, as they use the entry without a null
// check of their own once it has matched.
bool matches(const PetSkill& entry, int skillId, int level) {
    return entry && entry->getId() == skillId && entry->getLevel() == level;
}

}  // namespace

const PetSkillList& SkillDepotCopy::initWarehouseSkillDataList() {
    // Replaces the whole list, so entries appended by earlier updates go, and their places with
    // them.
    _warehouseSkillDataList = PetController::getModel().getSkillDepotList();
    return _warehouseSkillDataList;
}

void SkillDepotCopy::updateWarehouseSkillData(const std::vector<DepotSkillRecord>& records) {
    for (const DepotSkillRecord& record : records) {
        if (!ConfigManager::getSkill(record.id)) {
            log_warn("a depot update of an unknown xinfa {}", record.id);
            continue;
        }
        // A level below 1 is raised to 1, so a record of level 0 is found later under level 1.
        auto entry = std::make_shared<PetSkillVo>(record.id, std::max(record.level, 1));
        entry->setIsNewSkill(true);
        _warehouseSkillDataList.push_back(std::move(entry));
    }
}

PetSkill SkillDepotCopy::getWarehouseSkillVo(int position) const {
    const auto found = findNth(_warehouseSkillDataList, position);
    return found ? *found : nullptr;
}

bool SkillDepotCopy::isNew(int skillId, int level) const {
    return std::ranges::any_of(_warehouseSkillDataList, [&](const PetSkill& entry) {
        return matches(entry, skillId, level) && entry->getIsNewSkill();
    });
}

// Clears every match: three new stacks of the same id and level all lose the flag in one call.
void SkillDepotCopy::clearNew(int skillId, int level) {
    for (const PetSkill& entry : _warehouseSkillDataList) {
        if (matches(entry, skillId, level)) entry->setIsNewSkill(false);
    }
}
