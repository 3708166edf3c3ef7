/*
 * Describes one skill at one level by caching texts, fight values, costs and attribute gains from
 * several tables. The constructor finds the fixed skill row, and setLevel then runs four readers
 * that refresh the cache for the new level. Many getters return cached values, while others look
 * up their row on each call and give an empty or zero result when it is missing. Only the talent
 * cap needs the stored owner; the xinfa checks take the companion as an argument.
 */
#include "zelgame/pet/model/vo/PetSkillVo.h"

#include "core/utils/Common.h"
#include "core/utils/SkillDes.h"
#include "platform/base/Numbers.h"
#include "protocol/PetRecords.h"
#include "schema/pet_tables.h"
#include "schema/skill.h"
#include "schema/skill_des.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/scene/model/consts/SkillConsts.h"

namespace {

enum SkillDesColumn { FitDes = 2, RoundDes = 3, ExtraDes = 4 };

/// The key of a table that has a row for each level of an id.
int skillLevelKey(int id, int level) {
    // Id 12 at level 3 gives 12003. Levels must stay below 1000, or keys of neighbouring ids
    // collide: id 12 at level 1000 would equal id 13 at level 0.
    constexpr int LEVELS_PER_ID = 1000;
    return id * LEVELS_PER_ID + level;
}

// Takes two steps: the skill id leads to its battle_skill, and that id with the level leads to the
// attribute row. The result is null when either is missing.
Ptr<const PetSkillAttrRow> findBattleSkillAttrs(int skillId, int level) {
    const auto mapping = ConfigManager::getPetSkillMappingCfg(skillId);
    return mapping ? ConfigManager::getPetSkillAttr(skillLevelKey(mapping->battle_skill, level)) : nullptr;
}

// Works on its own copy, so the table row keeps its order. A type without display data sorts as
// order 0.
std::vector<AttrEntry> inShownOrder(std::vector<AttrEntry> list) {
    const auto orderOf = [](const AttrEntry& entry) {
        const auto display = AttributeConsts::Attr(entry.type);
        return display ? display->order : 0;
    };
    Common::bubbleSort(list, [&](const AttrEntry& a, const AttrEntry& b) { return orderOf(a) < orderOf(b); });
    return list;
}

std::string unfilledSkillText(int textId) {
    const auto row = conf(table::skill_language).find(textId);
    return row ? row->language : "";
}

}  // namespace

PetSkillVo::PetSkillVo(int id, int level) : _row(confById(table::skill, id)) {
    // What the tables lack for a level is that of level 1.
    setLevel(1);
    if (level != 1) setLevel(level);
}

void PetSkillVo::updateNetdata(const PetSkillEntry& entry) {
    setLevel(entry.level);
}

void PetSkillVo::setLevel(int level) {
    // The level must be stored before the readers run, as all four of them take it from _level.
    // They don't depend on each other's results.
    _level = level;
    readDescriptions();
    readFightValues();
    readXinfaCosts();
    readGains();
}

void PetSkillVo::readDescriptions() {
    // Territory skills show the language text of their level 1 row at whatever level they are, and
    // an empty text if that row is missing.
    if (getType() == SkillConsts::TerritoryType) {
        const auto first = Common::findSkillDesLevel(getId(), 1);
        _des = first ? unfilledSkillText(first->des) : "";
        _des2 = first ? unfilledSkillText(first->des2) : "";
    } else {
        _des = Common::getSkillDes(getId(), _level);
        _des2 = Common::getSkillDes(getId(), _level, FitDes);
    }
    _des3 = Common::getSkillDes(getId(), _level, RoundDes);
    _des4 = Common::getSkillDes(getId(), _level, ExtraDes);
}

void PetSkillVo::readFightValues() {
    const int id = getId();
    const auto current = Common::findSkillDesLevel(id, _level);
    // Leaving here keeps every fight value and text of the earlier level, including those for the
    // next and the previous level.
    if (!current) return;
    _des4Value = current->des4_attr;
    _get = current->acquisition;
    _fight = current->fight;

    const auto next = Common::findSkillDesLevel(id, _level + 1);
    _nextDes = next ? Common::getSkillDes(id, _level + 1) : "已达最高级";
    // At the last level the next fight value equals the current one, so a displayed difference
    // comes to 0.
    _nextFight = next ? next->fight : _fight;
    // Falls back to the text of the current level when the description table has no row for
    // max_lv.
    _maxLevelDes = Common::getSkillDes(id, Common::findSkillDesLevel(id, getMaxLevel()) ? getMaxLevel() : _level);
    const auto previous = Common::findSkillDesLevel(id, _level - 1);
    _preFight = previous ? previous->fight : 0;
}

void PetSkillVo::readXinfaCosts() {
    // Costs depend on the colour and not on the skill id. The price to rise is read from the next
    // level's entry, but the yield of decomposing from the current one.
    const auto costs = conf(table::pet_xinfa_up_cfg).find(getColor());
    if (!costs) return;
    if (const auto next = findNth(costs->index, _level + 1)) _needNimbus = next->skill_lv_up_exp;
    if (const auto current = findNth(costs->index, _level)) _decomposeExp = current->skill_lv_decompose_exp;
}

void PetSkillVo::readGains() {
    if (const auto row = findBattleSkillAttrs(getId(), _level)) {
        // Only the player's gains are sorted for display; those for battle pets stay in table
        // order.
        _addAttrList = inShownOrder(row->add_to_player_attr);
        _addAttrListToPet = row->add_to_battle_pet_attr;
    }
    if (const auto row = findBattleSkillAttrs(getId(), _level + 1))
        _nextAttrList = inShownOrder(row->add_to_player_attr);
    if (const auto row = findBattleSkillAttrs(getId(), _level - 1))
        _preAttrList = inShownOrder(row->add_to_player_attr);
}

void PetSkillVo::setOwner(const PetInfoVo& owner) {
    _owner = &owner;
}

int PetSkillVo::getId() const {
    return _row->id;
}

const std::string& PetSkillVo::getName() const {
    return _row->name;
}

int PetSkillVo::getCD() const {
    return _row->cd;
}

int PetSkillVo::getMaxLevel() const {
    return _row->max_lv;
}

const std::string& PetSkillVo::getRes() const {
    return _row->icon;
}

int PetSkillVo::getType() const {
    return _row->genre;
}

int PetSkillVo::getPetSkillType() const {
    return _row->pet_skill_type;
}

int PetSkillVo::getColor() const {
    return _row->color;
}

int PetSkillVo::getPetId() const {
    return _row->pet_id;
}

int PetSkillVo::getSpecialType() const {
    return _row->skill_label;
}

std::int64_t PetSkillVo::getCombat() const {
    return _row->combat;
}

std::string PetSkillVo::getPetName() const {
    const auto pet = ConfigManager::getPetCfg(getPetId());
    return pet ? pet->name : "no pet";
}

bool PetSkillVo::isGodXF() const {
    return getPetSkillType() == PetConst::GodXFType;
}

bool PetSkillVo::isBetterXinfaThan(const PetSkillVo& other) const {
    // The pair compares colour before level, so colour 3 at level 1 beats colour 2 at level 9. Two
    // equal xinfa are not better than each other.
    return getPetSkillType() == other.getPetSkillType() &&
           std::pair{getColor(), _level} > std::pair{other.getColor(), other._level};
}

bool PetSkillVo::getIsMax() const {
    // Without an owner this is false, which leaves isCanLvUpSkill to decide by experience alone.
    return _owner && _owner->getMaxSkillLv() <= _level;
}

std::string PetSkillVo::getXFNextLvDes() const {
    return isMaxLevel() ? "" : Common::getSkillDes(getId(), _level, FitDes);
}

std::int64_t PetSkillVo::getLevelUpExp() const {
    // Here the colour takes the place of the id in the key: colour 4 at level 7 reads row 4007.
    const auto row = conf(table::pet_skill_upgrade).find(skillLevelKey(getColor(), _level));
    return row ? row->exp : 0;
}

bool PetSkillVo::isCanLvUpSkill() const {
    return getLevelUpExp() <= MainPlayData::get().equipSkillExp && !getIsMax();
}

bool PetSkillVo::isCanLvUpXF(const PetInfoVo& pet) const {
    // isEnough is set only in the Payable state, so the other states all answer false here. Other
    // xinfa need a reincarnation cap above their level and enough nimbus.
    if (isGodXF()) return getGodXFLvupStateForTips(pet).isEnough;
    return PetConst::getXFLevelCap(pet.getReincarnationCount()) > _level && MainPlayData::get().nimbus >= _needNimbus;
}

std::vector<AttrEntry> PetSkillVo::getAttrAddForPlayer() const {
    // Reads the table afresh and in table order. Unlike getAddAttrList, it is empty when this
    // level has no row.
    const auto row = findBattleSkillAttrs(getId(), _level);
    return row ? row->add_to_player_attr : std::vector<AttrEntry>();
}

int PetSkillVo::getSkillBuffType() const {
    if (getType() == PetConst::SkillGenre::BattlePetBuff) return FOR_BATTLE_PETS;
    if (getType() != PetConst::SkillGenre::Buff) return 0;
    // A Buff with gains for both sides gives 1 | 2 = 3, and one without gains gives 0.
    return (_addAttrList.empty() ? 0 : FOR_PLAYER) | (_addAttrListToPet.empty() ? 0 : FOR_BATTLE_PETS);
}

std::vector<AttrEntry> PetSkillVo::getXFAddAttrList(std::optional<int> level) const {
    // Uses the skill's own id in the key, without the battle_skill mapping that
    // findBattleSkillAttrs goes through.
    const auto row = ConfigManager::getPetSkillAttr(skillLevelKey(getId(), level.value_or(_level)));
    return row ? row->add_to_pet_attr : std::vector<AttrEntry>();
}

double PetSkillVo::getGodAttrPer(std::optional<int> level) const {
    const auto row = ConfigManager::getPetSkillAttr(skillLevelKey(getId(), level.value_or(_level)));
    // A god_xinfa_multi of 250 gives 2.5 percent; callers divide by 100 once more to get a factor.
    return row ? row->god_xinfa_multi / 100.0 : 0;
}
