// A companion's talents, xinfa and round-battle skills.
#include <algorithm>
#include <ranges>

#include "core/base/EventBus.h"
#include "core/utils/Common.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "protocol/PetRecords.h"
#include "schema/pet_tables.h"
#include "schema/skill.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"

namespace {

constexpr int TALENT_WIRE_SLOT = 0;

struct XinfaPlace {
    int set = 0;
    int slot = 0;
};

bool isXinfaSlot(int slot) {
    if (slot >= 1 && slot <= PetConst::GodXFPos) return true;
    log_warn("a pet has no xinfa slot {}", slot);
    return false;
}

// Wire slots above RebirthXFLimitIndex belong to the rebirth set and count from there: the limit
// plus 3 is slot 3 of that set, while a plain 3 is slot 3 of the ordinary one. The range is
// checked after the offset is taken off, so both sets accept the same slots, and the talent's wire
// slot 0 is refused.
std::optional<XinfaPlace> decodeXinfaSlot(int wireSlot) {
    const XinfaPlace place = wireSlot > PetConst::RebirthXFLimitIndex
                                 ? XinfaPlace{PetConst::RebirthXF, wireSlot - PetConst::RebirthXFLimitIndex}
                                 : XinfaPlace{PetConst::NormalXF, wireSlot};
    if (!isXinfaSlot(place.slot)) return std::nullopt;
    return place;
}

bool isKnownPetSkill(int id) {
    if (ConfigManager::getSkill(id)) return true;
    log_warn("a pet has the unknown skill {}", id);
    return false;
}

}  // namespace

// The owner is set on every skill made here, so skills that are to belong to this companion should
// be made through this method.
PetSkill PetInfoVo::makeOwnSkill(int id, int level) const {
    const PetSkill skill = makeShared<PetSkillVo>(id, level);
    skill->setOwner(*this);
    return skill;
}

// The entries replace all skills, so every list is emptied first. Handles taken earlier then refer
// to skills that this companion no longer lists.
void PetInfoVo::rebuildSkills(const std::vector<PetSkillEntry>& entries) {
    _talents.clear();
    _roundSkills.clear();
    _xinfa.clear();
    _rebirthXinfa.clear();
    if (countOf(entries) > MOST_SKILL_ENTRIES)
        log_error("pet {} names {} skills; the first {} are read", _id, countOf(entries), MOST_SKILL_ENTRIES);
    // The limit counts entries as they arrive, before unknown skills are dropped, so an unknown
    // one uses up a place.
    for (const PetSkillEntry& entry : entries | std::views::take(MOST_SKILL_ENTRIES)) {
        if (isKnownPetSkill(entry.id)) addSkill(entry);
    }
    Common::bubbleSort(_talents, [](const PetSkill& a, const PetSkill& b) { return a->getColor() > b->getColor(); });
}

void PetInfoVo::addSkill(const PetSkillEntry& entry) {
    using namespace PetConst::PetSkillType;
    if (entry.type == TalentSkill) {
        _talents.push_back(makeOwnSkill(entry.id, entry.level));
    } else if ((entry.type == LearnSkill || entry.type == RebirthLearnSkill) && isXinfaSlot(entry.pos)) {
        // The lookup creates an empty entry for a new slot, which is filled just below, so no null
        // stays in the map. A second entry for the same slot updates the xinfa already there.
        PetSkill& worn = xinfaOf(entry.type == LearnSkill ? PetConst::NormalXF : PetConst::RebirthXF)[entry.pos];
        if (worn) {
            worn->updateNetdata(entry);
        } else {
            worn = makeOwnSkill(entry.id, entry.level);
        }
    }
    // This runs for talents and xinfa alike: an entry whose mapping names a round-battle skill
    // adds that skill at the entry's own level.
    const auto mapping = ConfigManager::getPetSkillMappingCfg(entry.id);
    if (mapping && mapping->round_battle_skill > 0)
        _roundSkills.push_back(makeOwnSkill(mapping->round_battle_skill, entry.level));
}

// Sums the gains of all talents by attribute, so two talents that give 30 and 20 of one attribute
// yield 50. The added fight power depends on these sums and is therefore worked out anew at the
// end.
void PetInfoVo::computeSkillGains() {
    _skillGains.clear();
    for (const PetSkill& talent : _talents) {
        for (const AttrEntry& gain : talent->getAttrAddForPlayer()) _skillGains[gain.type] += gain.value;
    }
    computeAddFight();
}

PetSkill PetInfoVo::getSkillByIndex(int position) const {
    const auto talent = findNth(_talents, position);
    return talent ? *talent : nullptr;
}

PetSkill PetInfoVo::getSkillById(int id) const {
    const auto found = std::ranges::find_if(_talents, [id](const PetSkill& talent) { return talent->getId() == id; });
    return found == _talents.end() ? nullptr : *found;
}

bool PetInfoVo::isAnySkillCanUp() const {
    return std::ranges::any_of(_talents, [](const PetSkill& talent) { return talent->isCanLvUpSkill(); });
}

const std::map<int, PetSkill>& PetInfoVo::getLearnSkillList(int set) const {
    return set == PetConst::RebirthXF ? _rebirthXinfa : _xinfa;
}

// For an empty god slot the caller gets a new xinfa that is not stored and has no owner set, so
// changes to it are lost. Callers that mean to change what is worn must pass isRealOnly and expect
// null.
PetSkill PetInfoVo::getLearnSkillByIndex(int slot, int set, bool isRealOnly) const {
    // The god slot holds one xinfa for both sets, which the server keeps with the ordinary set.
    const int held = slot == PetConst::GodXFPos ? PetConst::NormalXF : set;
    if (const auto worn = findIn(getLearnSkillList(held), slot)) return *worn;
    return slot == PetConst::GodXFPos && !isRealOnly ? makeShared<PetSkillVo>(PetConst::GodXFId) : nullptr;
}

int PetInfoVo::getLearnSkillCount() const {
    return countOf(_xinfa) + countOf(_rebirthXinfa);
}

std::optional<int> PetInfoVo::isWareSkillOfType(int kind, int set) const {
    for (const auto& [slot, xinfa] : getLearnSkillList(set)) {
        if (xinfa->getPetSkillType() == kind) return slot;
    }
    return std::nullopt;
}

int PetInfoVo::getOpenedXFSlotCount() const {
    int count = 0;
    // One row serves the same slot number in both sets, so it can count twice: once for the
    // quality and once for the reincarnations.
    for (const PetSkillPosRow& row : conf(table::pet_skill_pos_cfg)) {
        if (_quality >= row.color) ++count;
        if (_reincarnationCount >= row.turn) ++count;
    }
    return count;
}

XinfaSlotOpening PetInfoVo::isXFSlotOpen(int slot, int set) const {
    if (slot == PetConst::GodXFPos) return {.isOpen = true};
    const auto row = conf(table::pet_skill_pos_cfg).find(slot);
    if (!row) return {};
    // The ordinary set needs both quality and level, but only the quality is reported. With a row
    // of colour 4 and level 30, a companion of quality 4 at level 20 gets a closed slot with
    // requirement 4.
    if (set != PetConst::RebirthXF) return {row->color <= _quality && row->level <= _level, row->color};
    // While the reincarnation function is closed, the result carries no requirement, just as for a
    // slot without a row.
    if (!FuncOpenController::get().isFuncOpen(FuncId::Pet_Reincarnation)) return {};
    return {row->turn <= _reincarnationCount, row->turn};
}

bool PetInfoVo::updateSkill(int wireSlot, int level, int skillId) {
    if (wireSlot == TALENT_WIRE_SLOT) return updateTalent(skillId, level);
    const auto place = decodeXinfaSlot(wireSlot);
    if (!place) return false;
    // Asking for real xinfa only keeps an empty god slot from yielding a temporary one, whose new
    // level would be lost although the call gave true.
    const PetSkill xinfa = getLearnSkillByIndex(place->slot, place->set, true);
    if (!xinfa) {
        log_warn("pet {} wears nothing in xinfa slot {}", _id, wireSlot);
        return false;
    }
    xinfa->setLevel(level);
    // Sent after the level is set, with the slot and set already decoded from the wire slot.
    fireGlobalEvent(Event::PetXFLevelUp{_id, place->slot, xinfa, place->set});
    return true;
}

bool PetInfoVo::updateTalent(int skillId, int level) {
    const PetSkill talent = getSkillById(skillId);
    if (!talent) {
        log_warn("pet {} has no talent {}", _id, skillId);
        return false;
    }
    talent->setLevel(level);
    // The gains are kept as sums, so a changed talent takes effect only once they are summed
    // again. Xinfa do not enter these sums, which is why the xinfa branch of updateSkill does
    // without this.
    computeSkillGains();
    return true;
}

bool PetInfoVo::wareSkill(int wireSlot, int skillId, int level) {
    const auto place = decodeXinfaSlot(wireSlot);
    if (!place || !isKnownPetSkill(skillId)) return false;
    // Reached only after slot and skill are checked, so no entry is made for a refused request. A
    // worn xinfa is replaced by a new object, not changed in place.
    xinfaOf(place->set)[place->slot] = makeOwnSkill(skillId, level);
    return true;
}

// The result tells whether the slot exists, not whether something was worn: taking off from an
// empty slot changes nothing and still gives true.
bool PetInfoVo::takeOffSkill(int wireSlot) {
    const auto place = decodeXinfaSlot(wireSlot);
    if (place) xinfaOf(place->set).erase(place->slot);
    return place.has_value();
}
