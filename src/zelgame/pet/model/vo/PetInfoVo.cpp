/*
 * Fills a companion first from its template row, then from the server's record, and afterwards
 * changes it by single attribute updates. Attribute ids with a field of their own go to that
 * field; the other numeric ones land in _attrs. What the companion passes on to the player is
 * built from _attrs, scaled by intimacy, and from the gains of its talents. computeAddFight keeps
 * the result as a snapshot, which the getters for added attributes and added fight power read.
 */
#include "zelgame/pet/model/vo/PetInfoVo.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/base/EventBus.h"
#include "core/utils/Common.h"
#include "core/utils/Utility.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "protocol/PetRecords.h"
#include "schema/pet_tables.h"
#include "zelgame/common/ShieldRecovery.h"
#include "zelgame/fightShow/FightShowEvents.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/pet/PetController.h"

namespace {

/// Of talents and of xinfa, before any reincarnation.
constexpr int BASE_SKILL_LEVEL_CAP = 10;
/// The intimacy at which a companion passes all of its attributes on.
constexpr double FULL_INTIMACY = 10000;

}  // namespace

Pet PetInfoVo::ofType(int type) {
    const Pet pet = makeShared<PetInfoVo>();
    pet->initLocalData({}, type);
    return pet;
}

Pet PetInfoVo::fromServer(const PetRecord& record) {
    const Pet pet = makeShared<PetInfoVo>();
    // The template comes first: it sets the id, the card item and the models, which the record's
    // own fields do not carry over in updateNetdata. The attributes that the record does not list
    // keep their template values.
    pet->initLocalData(record.id, record.tid, record.name);
    pet->updateNetdata(record);
    return pet;
}

bool PetInfoVo::isKnown(const PetRecord& record) {
    return ConfigManager::getPetCfg(record.tid) && isQuality(record.star);
}

// A record's star is its quality; each has its row, and the range of aptitude it allows.
bool PetInfoVo::isQuality(int star) {
    return conf(table::pet_star_cfg).find(star) && ConfigManager::getPetColorAptiCfg(star);
}

void PetInfoVo::initLocalData(std::string id, int type, std::string name) {
    // The type must be set before getConfigData is read, since the row below belongs to it.
    setType(type);
    const PetCfgRow& row = *getConfigData();
    _id = std::move(id);
    _name = name.empty() ? row.name : std::move(name);
    // The vertical name is made from the template's name even when the companion has a name of its
    // own.
    _verticalName = utility::convertCNStrVertical(row.name);
    _quality = row.color;
    _itemId = row.item_id;
    _modelIds = row.model;
    _model = row.model.empty() ? 0 : row.model.front();
    _fateList = row.thattributes;
    _attrs = {{AttributeConsts::UPDATE_ATTACK, row.ack},
              {AttributeConsts::UPDATE_DEFENSE, row.def},
              {AttributeConsts::UPDATE_MAX_HP, row.hp}};
    _aptitude = 0;
}

void PetInfoVo::updateNetdata(const PetRecord& record) {
    // The check stands before the first assignment, so a refused record leaves the companion as it
    // was.
    if (!isKnown(record)) {
        throw std::invalid_argument(fmt::format("no pet of template {} and quality {}", record.tid, record.star));
    }
    setType(record.tid);
    _level = record.level;
    _quality = record.star;
    _state = record.state;
    _name = record.name;
    _aptitude = record.apti;
    _dress = record.dress;
    _combinePos = record.combi_pos;
    _exp = record.exp;
    _intimacy = record.intimacy;
    _fateList = record.fate_attr;
    _godStep = record.god_step;
    _bindGodPetId = record.god_tid;
    // The list is read after the plain fields above, so an entry such as PET_LEVEL or PET_STATE
    // overrides them. The two reincarnation fields are assigned after it and win over the list.
    for (const AttrUpdateEntry& entry : record.attr_list) {
        if (entry.text.empty()) {
            updateDataByKey(entry.type, entry.value);
        } else {
            updateDataByKey(entry.type, entry.text);
        }
    }
    _reincarnationCount = record.reincarnation_count;
    _reincarnationExp = record.reincarnation_exp;
    rebuildSkills(record.skills);
    // This needs the talents just rebuilt, and through computeAddFight also the intimacy and
    // attributes read above. Moved further up, it would total the values from before this record.
    computeSkillGains();
    rebuildGear(record);
}

void PetInfoVo::updateDataByKey(int key, std::int64_t value) {
    using namespace AttributeConsts;
    const int small = toInt(static_cast<double>(value));
    // The shield rates arrive in hundredths: a value of 1250 is kept as 12.5.
    const double percent = static_cast<double>(value) / 100;
    switch (key) {
        case PET_LEVEL: _level = small; break;
        case PET_EXP: _exp = value; break;
        case PET_STAR: setQuality(small); break;
        case PET_STATE: _state = small; break;
        case PET_COMBINE_POS: _combinePos = small; break;
        case PET_FIGHT: setFight(value); break;
        case PET_TURNFIGHT: _turnFight = value; break;
        case PET_INTIMACY: _intimacy = value; break;
        case PET_MODEL: _model = small; break;
        case PET_SKILLFIGHT: _skillFight = value; break;
        case PET_REINCARNATION_COUNT: _reincarnationCount = small; break;
        case PET_GOD_STEP: _godStep = small; break;
        case PET_REINCARNATION_EXP: _reincarnationExp = value; break;
        case PET_BASE_HP: _baseHp = value; break;
        case PET_BASE_ATTACK: _baseAttack = value; break;
        case PET_BASE_DEFSENCE: _baseDefense = value; break;
        case UPDATE_MAX_SHIELD: shield_max = value; break;
        case SHIELD_DEFEND_RATE: _shieldDefendPercent = percent; break;
        case SHIELD_REDUCE_SCALE: _shieldReduceScale = percent; break;
        case SHIELD_RECOVERY_FIX: _shieldRecoveryFix = value; break;
        case SHIELD_RECOVERY_RATE: _shieldRecoveryPercent = percent; break;
        case SHIELD_RECOVERY_REDUCE_RATE: _shieldRecoveryReduceRate = value; break;
        // Neither is stored from a number: the added fight power is worked out by computeAddFight,
        // and a name comes only through the text overload.
        case PET_ADDFIGHT:
        case UPDATE_PET_NAME: break;
        // Whatever lands here is also passed on to the player by addGainsTo, so an id that must
        // not be shared needs a case of its own.
        default: _attrs[key] = value;
    }
}

// Only the name is kept as text. Any other text must be a whole number and then takes the same
// path as a numeric update; otherwise it is logged and dropped.
void PetInfoVo::updateDataByKey(int key, const std::string& text) {
    if (key == AttributeConsts::UPDATE_PET_NAME) {
        _name = text;
    } else if (const auto value = parseInteger(text)) {
        updateDataByKey(key, *value);
    } else {
        log_warn("a pet has no text attribute {}", key);
    }
}

// A quality without its rows leaves the old one in place, because getMaxAppi reads the aptitude
// row without checking that it exists.
void PetInfoVo::setQuality(int quality) {
    if (isQuality(quality)) {
        _quality = quality;
    } else {
        log_warn("a pet cannot have quality {}", quality);
    }
}

void PetInfoVo::setFight(std::int64_t fight) {
    // The new value is stored before the event goes out, so a listener that asks the companion
    // already gets it. A change from 0 is silent, which keeps the first filling of a companion
    // from being announced as a gain.
    const std::int64_t before = std::exchange(_fight, fight);
    if (before != 0)
        fireGlobalEvent(Event::UpdateFight{{.oldValue = before, .newValue = fight, .type = FightShowConst::Pet}});
}

std::optional<int> PetInfoVo::getHead() const {
    const auto row = ConfigManager::getPetDressTransferWeaponType(_dress);
    if (!row) return std::nullopt;
    return row->icon;
}

std::int64_t PetInfoVo::getExpMax() const {
    const auto next = ConfigManager::getPetLevelCfg(_level + 1);
    return next ? next->exp : 0;
}

bool PetInfoVo::getCanUpLevel() const {
    // The server may hold a pet above the last row of the level table, which no experience raises.
    return _level < MainPlayData::get().level && ConfigManager::getPetLevelCfg(_level + 1);
}

std::int64_t PetInfoVo::getNeedExpToLevel(int target) const {
    if (target <= _level) return 0;
    std::int64_t total = 0;
    // Each row holds the experience for reaching its level. From level 3 to 5, with rows 4 and 5
    // at 100 and 150 and 30 already earned, the result is 100 + 150 - 30 = 220.
    for (int level = _level; level < target; ++level) total += confById(table::pet_level_cfg, level + 1)->exp;
    return total - _exp;
}

std::int64_t PetInfoVo::getAttrByKey(int key) const {
    // updateDataByKey keeps PET_FIGHT out of _attrs, so it is answered from its field. Other ids
    // with a field, such as PET_LEVEL, give 0 here.
    return key == AttributeConsts::PET_FIGHT ? _fight : PetAttrs::valueOr0(_attrs, key);
}

std::int64_t PetInfoVo::getAttack() const {
    return getAttrByKey(AttributeConsts::UPDATE_ATTACK);
}

std::int64_t PetInfoVo::getDefense() const {
    return getAttrByKey(AttributeConsts::UPDATE_DEFENSE);
}

std::int64_t PetInfoVo::getLife() const {
    return getAttrByKey(AttributeConsts::UPDATE_MAX_HP);
}

std::int64_t PetInfoVo::getGodSuppress() const {
    return getAttrByKey(AttributeConsts::GOD_SUPPRESS);
}

std::int64_t PetInfoVo::getGodDefense() const {
    return getAttrByKey(AttributeConsts::GOD_DEFENSE);
}

int PetInfoVo::getMaxAppi() const {
    return ConfigManager::getPetColorAptiCfg(_quality)->apti_max;
}

int PetInfoVo::getAptitudeLevel() const {
    return PetController::getAptitudeLevel(_aptitude);
}

std::int64_t PetInfoVo::getIntimacy() const {
    return _intimacy + getAttrByKey(AttributeConsts::PET_APTITUDE);
}

int PetInfoVo::getIntimacyLevel() const {
    return PetController::getIntimacyLevel(_intimacy);
}

int PetInfoVo::getMaxSkillLv() const {
    const auto row = ConfigManager::getReincarnationCfg(_reincarnationCount);
    // A reincarnation count without a row adds nothing; a row that adds 5 makes the cap 15.
    return BASE_SKILL_LEVEL_CAP + (row ? row->add_skill_lv_limit : 0);
}

int PetInfoVo::getMaxXfLevel() const {
    const auto row = ConfigManager::getReincarnationCfg(_reincarnationCount);
    return BASE_SKILL_LEVEL_CAP + (row ? row->add_xinfa_lv_limit : 0);
}

std::int64_t PetInfoVo::getShieldRecoveryRate() const {
    return ShieldRecovery{_shieldRecoveryFix, _shieldRecoveryReduceRate, _shieldRecoveryPercent}.amountOf(shield_max);
}

// Only the attributes are scaled by intimacy; talent gains count in full. With an intimacy of 2500
// the share is 0.25, so an attack of 800 and a talent gain of 50 add 250. The sums are added to
// what totals already holds and stay unrounded, so a caller can collect several companions in one
// map.
void PetInfoVo::addGainsTo(PetAttrs::Totals& totals) const {
    const double share = static_cast<double>(getIntimacy()) / FULL_INTIMACY;
    for (const auto& [type, value] : _attrs) totals[type] += static_cast<double>(value) * share;
    for (const auto& [type, value] : _skillGains) totals[type] += static_cast<double>(value);
}

void PetInfoVo::computeAddFight() {
    // addGainsTo adds to what it finds, so without this the previous gains would be counted again.
    _addList.clear();
    addGainsTo(_addList);
    _addFight = PetAttrs::fightOf(_addList);
}

// Reads the snapshot of the last computeAddFight, and gives 0 for an attribute that is not in it.
std::int64_t PetInfoVo::getAddAttrByKey(int type) const {
    return Common::Rounding(PetAttrs::valueOr0(_addList, type));
}
