/*
 * Builds both books from the companions' configuration and later sorts them by what the player
 * has. The skills are grouped twice, by quality and by function type, and each grouping exists
 * once for the manual and once for the simulator. The simulator's groups are sorted once by fixed
 * keys, while the manual's are sorted again on demand. One change flag for each book decides
 * whether such a sort runs, and a rebuild raises both. Questions about a single gift are answered
 * from the model, not from these lists.
 */
#include "zelgame/pet/model/topics/PetTalentBooks.h"

#include <algorithm>
#include <tuple>

#include "platform/base/Log.h"
#include "schema/skill.h"
#include "zelgame/global/GameData.h"
#include "zelgame/pet/model/PetModel.h"

namespace {

/// Without a key, the groups that the books list: the god quality has no page.
template <class Groups, class Listed, class Sort>
void sortBookGroups(Groups& groups, std::optional<int> key, const Listed& listedKeys, Sort sort) {
    for (auto& [groupKey, list] : groups) {
        if (key ? groupKey == *key : std::ranges::count(listedKeys, groupKey) > 0) sort(list);
    }
}

// An unknown template gives no key, and sortBookGroups then takes all listed groups instead of
// one.
std::optional<int> qualityOfKind(int tid) {
    const auto row = ConfigManager::getPetCfg(tid);
    if (!row) return std::nullopt;
    return row->color;
}

// The negated colour puts the higher one first: colour 5 with id 30 gives (-5, 30) and precedes
// (-4, 10). It relies on initTelantData, which enters a skill only once its row is found.
std::pair<int, int> colorThenId(const SkillManualEntry& entry) {
    return {-confById(table::skill, entry.skillId)->color, entry.skillId};
}

}  // namespace

void PetTalentBooks::initTelantData() {
    // Entries are appended below, so a second run without clearing would double them.
    clearTalentBooks();
    for (const PetCfgRow& row : ConfigManager::getPetCfg()) {
        // Both groups come into being here even if nothing enters them, so a configured quality
        // has an empty list rather than none.
        Talents& talents = _telantData[row.color];
        Skills& skills = _skillsByColor[row.color];
        // The gift does not depend on the skill: a companion without a skill of its own still gets
        // its page in the talent book.
        if (row.pic_gift != 0) talents.push_back({.tid = row.id, .picGiftId = row.pic_gift});
        if (row.self_skill.empty()) continue;

        const auto skill = ConfigManager::getSkill(row.self_skill.front());
        if (!skill) {
            log_error_once("pet {} is left out of the skill manual: its skill {} has no row", row.id,
                           row.self_skill.front());
            continue;
        }
        skills.push_back({row.id, skill->id});
        _skillsByKind[skill->func_type].push_back({row.id, skill->id});
        // Companions that share a skill share this state too. The level starts at 1.
        _simulator[skill->id] = {.maxLevel = skill->max_lv};
    }
    // Copied before sorting, so later sorts of the manual do not disturb the simulator.
    _simByColor = _skillsByColor;
    _simByKind = _skillsByKind;
    for (auto& [color, talents] : _telantData) std::ranges::sort(talents, {}, &TalentEntry::tid);
    for (auto& [color, skills] : _simByColor) std::ranges::sort(skills, {}, &SkillManualEntry::skillId);
    for (auto& [kind, skills] : _simByKind) std::ranges::sort(skills, {}, colorThenId);
}

void PetTalentBooks::clearTalentBooks() {
    _telantData.clear();
    for (SkillGroups* groups : {&_skillsByColor, &_skillsByKind, &_simByColor, &_simByKind}) groups->clear();
    _simulator.clear();
    markTalentsChanged();
    markSkillsChanged();
}

void PetTalentBooks::setSimulatorDataBySkillId(int skillId, int level) {
    if (const auto state = findIn(_simulator, skillId)) state->level = level;
}

void PetTalentBooks::resetSimulatorData() {
    for (auto& [skillId, state] : _simulator) state.level = 1;
}

void PetTalentBooks::sortAllTelantData(std::optional<int> tid) {
    if (!_isPetTalentDataChange) {
        log_debug("Velmira天赋数据没有改变，不需要排序");
        return;
    }
    // Building raises the change flag again, so the flag may only be lowered after the sort.
    if (_telantData.empty()) initTelantData();
    sortBookGroups(_telantData, tid ? qualityOfKind(*tid) : std::nullopt, BagDefine::PetTalentItemQuality,
                   [this](Talents& list) { sortTelantData(list); });
    _isPetTalentDataChange = false;
}

void PetTalentBooks::sortTelantData(Talents& list) const {
    // In descending order true comes before false: first an existing entry, then an award to
    // collect, a possible level-up and an active gift. The negated id puts the lower one first at
    // a tie, as -3 is greater than -8.
    std::ranges::sort(list, std::greater{}, [this](const TalentEntry& talent) {
        const Pet entry = model().getPetPicByTid(talent.tid);
        if (!entry) return std::tuple{false, false, false, false, -talent.tid};
        return std::tuple{true, entry->getGiftAwardIsCanGet(), PetModel::judgeGiftCanLvUp(*entry),
                          entry->getGiftIsActive(), -talent.tid};
    });
}

void PetTalentBooks::sortAllSkillManualData(std::optional<int> skillId) {
    if (!_isPetSkillDataChange) {
        log_debug("技能图鉴数据没有改变，不需要排序");
        return;
    }
    std::optional<int> color;
    std::optional<int> kind;
    // A missing or unknown skill leaves both keys empty, so all listed groups are sorted. A known
    // one narrows the sort to one quality group and one kind group.
    if (const auto skill = skillId ? ConfigManager::getSkill(*skillId) : nullptr) {
        color = qualityOfKind(skill->pet_id);
        kind = skill->func_type;
    }
    sortBookGroups(_skillsByColor, color, BagDefine::PetTalentItemQuality,
                   [this](Skills& list) { sortSkillManualDataByType(list); });
    sortBookGroups(_skillsByKind, kind, BagDefine::PetSkillItemQuality,
                   [this](Skills& list) { sortSkillManualDataByFacility(list); });
    _isPetSkillDataChange = false;
}

void PetTalentBooks::sortSkillManualDataByType(Skills& list) const {
    // False sorts before true, so collected talents lead: skill 9 with a count of 2 precedes skill
    // 4 with a count of 0.
    std::ranges::sort(list, {}, [this](const SkillManualEntry& entry) {
        return std::pair{model().getMaxSingleSkillCountBySkillId(entry.skillId) <= 0, entry.skillId};
    });
}

void PetTalentBooks::sortSkillManualDataByFacility(Skills& list) const {
    // A kind mixes qualities, so here the colour decides before the id.
    std::ranges::sort(list, {}, [this](const SkillManualEntry& entry) {
        return std::pair{model().getMaxSingleSkillCountBySkillId(entry.skillId) <= 0, colorThenId(entry)};
    });
}

void PetTalentBooks::setTalentDataChangeByTid(int tid) {
    // The quality of the template is not given, so every group is searched.
    for (auto& [color, talents] : _telantData) {
        const auto talent = std::ranges::find(talents, tid, &TalentEntry::tid);
        if (talent != talents.end()) talent->isChange = true;
    }
}

bool PetTalentBooks::isCanActiveByGiftId(int giftId) const {
    const Pet entry = model().getPetTalentDataById(giftId);
    return entry && model().getPetPicByTid(entry->getType());
}

bool PetTalentBooks::isTalentActive(int giftId) const {
    const Pet entry = model().getPetTalentDataById(giftId);
    return entry && entry->getGiftIsActive();
}

bool PetTalentBooks::isCanGetGiftByGiftId(int giftId) const {
    const Pet entry = model().getPetTalentDataById(giftId);
    if (!entry || entry->getSkillAwardType() == PetConst::GiftEffectType::DailyGoldExchange) return false;
    // A time of zero or less means no award is due. An award whose time is exactly now can be
    // collected.
    return entry->getGiftNextAwardTime() > 0 && entry->getGiftNextAwardTime() <= GameData::get().getServerTime();
}

bool PetTalentBooks::isCanLevelUpGiftId(int giftId) const {
    const Pet entry = model().getPetTalentDataById(giftId);
    return entry && PetModel::canPayGiftLevel(*entry);
}
