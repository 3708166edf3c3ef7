/*
 * Tracks how many copies of each talent were collected and which awards were claimed, and sums up
 * the talents of the companions in use. initSkillCollectAwardData loads the award ids, while the
 * setters take in the counts and claims; checkPetSkillManualRedPoint compares the two to find an
 * award that is ready. The sums, shares and fight totals go through countedPets, so they cover
 * fitted and fighting companions only. getFormationSkillFight instead takes its companions from a
 * given formation.
 */
#include "zelgame/pet/model/topics/PetSkillCollection.h"

#include <algorithm>
#include <array>

#include "core/utils/Common.h"
#include "platform/base/Numbers.h"
#include "schema/pet_tables.h"
#include "schema/skill.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/PetModel.h"

namespace {

/// Talents from this colour on have no award of their own.
constexpr int UNREWARDED_SKILL_COLOR = 6;
// Serves as the denominator in getAlreadyLevelCountBySkillId; it does not cap the levels counted
// there.
constexpr int TALENT_LEVELS_PER_PET = 10;

// getAlreadyPetAttCount returns its rows in this order, one for each entry.
constexpr std::array SKILL_MANUAL_ATTRS = [] {
    using namespace AttributeConsts;
    return std::array{UPDATE_ATTACK,
                      UPDATE_DEFENSE,
                      UPDATE_MAX_HP,
                      UPDATE_HIT,
                      UPDATE_DEEPEN_DAMAGE,
                      UPDATE_EVADE,
                      UPDATE_CRITICAL_REDUCE,
                      UPDATE_CRITICAL,
                      UPDATE_TENACITY,
                      UPDATE_CRITICAL_DAMAGE,
                      UPDATE_REDUCE_DAMAGE,
                      THUNDER_DEF,
                      THUNDER_ACK,
                      POISON_ACK,
                      POISON_DEF,
                      ICE_ACK,
                      ICE_DEF,
                      FIRE_ACK,
                      FIRE_DEF};
}();
// These sums are divided by 100 for display, so 250 becomes 2.5. An entry has an effect only if it
// also stands in SKILL_MANUAL_ATTRS.
constexpr std::array SKILL_MANUAL_RATES{AttributeConsts::UPDATE_DEEPEN_DAMAGE, AttributeConsts::UPDATE_CRITICAL_REDUCE,
                                        AttributeConsts::UPDATE_CRITICAL_DAMAGE, AttributeConsts::UPDATE_REDUCE_DAMAGE};

// A template whose own need is 0 or less falls back to the common number.
int copiesForSingleAward(int tid) {
    const int needed = confById(table::pet_cfg, tid)->need_collect_num;
    return needed > 0 ? needed : PetConst::CollectAllPetSkillNum;
}

int skillsForCollectionAward(int index) {
    return confById(table::pet_skill_collect_reward_cfg, index)->value;
}

}  // namespace

void PetSkillCollection::initSkillCollectAwardData() {
    _collectAwardIndexData.clear();
    for (const auto& row : ConfigManager::getPetSkillCollectRewardCfg()) _collectAwardIndexData.push_back(row.id);
    // Ascending order matters: getSkillAwardIndex takes the first unclaimed id as the next award,
    // and getAllPetSkillCount takes the last id as the final one.
    std::ranges::sort(_collectAwardIndexData);
}

// The award ids go too, so initSkillCollectAwardData has to run again before the award queries;
// until then getSkillAwardIndex gives -1 and getAllPetSkillCount gives 0.
void PetSkillCollection::clearSkillCollection() {
    _maxSkillCount = 0;
    _collectedTotal = 0;
    _maxSingleSkillCountList.clear();
    _singleCollectStates.clear();
    _allCollectStates.clear();
    _collectAwardIndexData.clear();
    _lastSkillUIName.reset();
}

void PetSkillCollection::setMaxSingleSkillCount(const std::vector<PetSkillCountEntry>& counts) {
    _collectedTotal = 0;
    for (const PetSkillCountEntry& count : counts) {
        // A negative count is taken as 0, so it cannot lower the total: 3, -1 and 2 add up to 5.
        const int copies = std::max(count.value, 0);
        _maxSingleSkillCountList[count.key] = copies;
        _collectedTotal += copies;
    }
    model().markSkillsChanged();
}

void PetSkillCollection::setPetSkillManualAwardState(std::vector<int> claimedSkills, std::vector<int> claimedAwards) {
    _singleCollectStates = std::move(claimedSkills);
    _allCollectStates = std::move(claimedAwards);
}

int PetSkillCollection::getMaxSingleSkillCountBySkillId(int skillId) const {
    return PetAttrs::valueOr0(_maxSingleSkillCountList, skillId);
}

// The lowest unclaimed award, whether or not its need is met yet; -1 when none is left or no ids
// are loaded.
int PetSkillCollection::getSkillAwardIndex() const {
    const auto open =
        std::ranges::find_if(_collectAwardIndexData, [this](int index) { return !isAllSkillStateByIndex(index); });
    return open == _collectAwardIndexData.end() ? -1 : *open;
}

// The number of talents that the last award asks for, not the number collected.
int PetSkillCollection::getAllPetSkillCount() const {
    return _collectAwardIndexData.empty() ? 0 : skillsForCollectionAward(_collectAwardIndexData.back());
}

// Collection awards are measured against the total of copies, single awards against the copies of
// their own talent. Reaching the need exactly is enough: 20 collected copies light the dot for an
// unclaimed award that asks for 20.
bool PetSkillCollection::checkPetSkillManualRedPoint() const {
    for (const int index : _collectAwardIndexData) {
        if (!isAllSkillStateByIndex(index) && skillsForCollectionAward(index) <= _collectedTotal) return true;
    }
    for (const auto& [color, entries] : model().getAllPetSkillManualData()) {
        for (const auto& [tid, skillId] : entries) {
            const bool isEarned = copiesForSingleAward(tid) <= getMaxSingleSkillCountBySkillId(skillId);
            if (isEarned && !isSingleSkillStateBySkillId(skillId)) return true;
        }
    }
    return false;
}

// Talents without an award report as claimed, which keeps them from lighting the red dot. Colour 6
// is therefore true at once, while colour 5, or a skill without a config row, depends on the
// claimed list.
bool PetSkillCollection::isSingleSkillStateBySkillId(int skillId) const {
    const auto skill = ConfigManager::getSkill(skillId);
    return (skill && skill->color >= UNREWARDED_SKILL_COLOR) || Common::IsInList(_singleCollectStates, skillId);
}

bool PetSkillCollection::isAllSkillStateByIndex(int index) const {
    return Common::IsInList(_allCollectStates, index);
}

// A companion that is both fitted and fighting is counted once.
PetList PetSkillCollection::countedPets() const {
    PetList pets;
    for (const auto& [id, pet] : model().getPetInfoList()) {
        if (pet->isFitted() || pet->getState() == PetConst::PetState::Fight) pets.push_back(pet);
    }
    return pets;
}

// A talent that two companions share appears twice, so the sums built on this list count it for
// each of them.
PetSkillList PetSkillCollection::countedTalents() const {
    PetSkillList talents;
    for (const Pet& pet : countedPets())
        talents.insert(talents.end(), pet->getSkillList().begin(), pet->getSkillList().end());
    return talents;
}

int PetSkillCollection::getAlreadyHaveSkillCount() const {
    return countOf(countedTalents());
}

PetSkillCollection::Share PetSkillCollection::getAlreadyCountBySkillId(int skillId) const {
    Share pets;
    for (const Pet& pet : countedPets()) {
        if (pet->isHadSkill(skillId)) ++pets.have;
        ++pets.total;
    }
    return pets;
}

// Companions without the talent still raise the total. With three companions, of which two have it
// at levels 4 and 7, the share is 11 of 30.
PetSkillCollection::Share PetSkillCollection::getAlreadyLevelCountBySkillId(int skillId) const {
    Share levels;
    for (const Pet& pet : countedPets()) {
        if (const PetSkill talent = pet->getSkillById(skillId)) levels.have += talent->getLevel();
        levels.total += TALENT_LEVELS_PER_PET;
    }
    return levels;
}

// The buff type is a set of bits. A talent with both bits adds its full fight to both sums, so
// adding the sums together would count it twice.
PetSkillCollection::FightSums PetSkillCollection::getSkillSumFight() const {
    FightSums sums;
    for (const PetSkill& talent : countedTalents()) {
        const int receivers = talent->getSkillBuffType();
        if (receivers & PetSkillVo::FOR_PLAYER) sums.player += talent->getFight();
        if (receivers & PetSkillVo::FOR_BATTLE_PETS) sums.battlePets += talent->getFight();
    }
    return sums;
}

std::vector<PetSkillCollection::AttrSum> PetSkillCollection::getAlreadyPetAttCount() const {
    PetAttrs::Values values;
    for (const PetSkill& talent : countedTalents()) {
        // A talent's gains for companions are used only when its own attribute list is empty; the
        // two lists are never added together.
        const auto& gains = talent->getAddAttrList().empty() ? talent->getAddAttrToPetList() : talent->getAddAttrList();
        for (const AttrEntry& gain : gains) values[gain.type] += gain.value;
    }
    std::vector<AttrSum> sums;
    for (const int type : SKILL_MANUAL_ATTRS) {
        // The conversion to double comes before the division by 100, which would otherwise cut off
        // the fraction.
        const auto value = static_cast<double>(values[type]);
        sums.push_back({type, Common::IsInList(SKILL_MANUAL_RATES, type) ? value / 100 : value});
    }
    return sums;
}

// Without a skill there is no condition to meet. Otherwise enough copies must be collected and
// each counted companion must have the talent; with no counted companion, 0 equals 0 and the
// copies alone decide.
bool PetSkillCollection::isSatisfyDropOnGetPet(std::optional<int> skillId) const {
    if (!skillId) return true;
    const Share pets = getAlreadyCountBySkillId(*skillId);
    return getMaxSingleSkillCountBySkillId(*skillId) >= PetConst::CollectAllPetSkillNum && pets.have == pets.total;
}

std::int64_t PetSkillCollection::getFormationSkillFight(int formationType, std::optional<int> formationId) const {
    std::int64_t fight = 0;
    for (const Pet& pet : model().getFormationPets(formationType, formationId)) {
        for (const PetSkill& talent : pet->getSkillList()) {
            // Only talents that give attributes to companions count, each with its whole fight
            // value.
            if (!talent->getAddAttrToPetList().empty()) fight += talent->getFight();
        }
    }
    return fight;
}
