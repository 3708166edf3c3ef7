/*
 * Fills the two sorts of pet from their records and enters both in the grid as ObjectType::Pet.
 * The shared base looks up the pet's row once and tolerates its absence. Names pass through
 * masking for reported pets, while figures called up by the client show theirs as given.
 */
#include "zelgame/scene/model/vo/PetVo.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "schema/pet_cfg.h"
#include "texts/world.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/vo/PlayerVo.h"
#include "zelgame/scene/model/vo/RowField.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

// The pet is still built without a row; the getters below go through fieldOrZero for that reason.
BasePetVo::BasePetVo(int configId) : _configId(configId), _config(ConfigManager::getPetCfg(configId)) {
    if (!_config) log_error_once("Can not find pet . id : {}", configId);
}

// The size is the same for each pet and does not need the row, so registration works without one.
double BasePetVo::getVolume() const {
    return ObjectConsts::PetVolume * BattleConsts::GRID_LENGTH;
}

int BasePetVo::getPetWeaponType() const {
    return fieldOrZero(_config, &PetCfgRow::weapon_type);
}

int BasePetVo::getNormalSkillId() const {
    return fieldOrZero(_config, &PetCfgRow::normal_skill);
}

int BasePetVo::getNameOffsetY() const {
    // A merged companion keeps its own row but may wear the other's look: its name goes over the figure it wears.
    const auto& rows = conf(table::pet_cfg);
    // The row is searched by the dress worn, not by the pet's id. A pet of row 5 wearing the dress
    // of row 9 takes the offset of row 9. If rows share a dress the first one counts, and a dress
    // without a row falls back to the pet's own.
    const auto wearer = std::ranges::find(rows, _dress, &PetCfgRow::dress);
    return wearer != rows.end() ? wearer->name_offsetY : fieldOrZero(_config, &PetCfgRow::name_offsetY);
}

bool BasePetVo::isFlyPet() const {
    return fieldOrZero(_config, &PetCfgRow::is_can_fly) == 1;
}

std::string BasePetVo::getMasterName() const {
    return inAngleBrackets(_masterName);
}

PetVo::PetVo(const MapPetRecord& record)
    : BasePetVo(record.pet_tid),
      _isMainPet(record.player_id == MainPlayData::get().playerId),
      _weapon(record.weapon),
      _ride(record.ride),
      _wing(record.wing),
      _level(record.level),
      _fight(record.fight),
      _zhuanshenLv(record.reincarnation),
      _awakenLv(record.awaken_lv),
      _godStep(record.god_step),
      _masterServerId(record.master_serverid) {
    // The base takes only the template id, so its other fields are filled here, before the pet
    // enters the grid.
    initActor(record);
    _petName = record.pet_name;
    _masterId = record.player_id;
    _masterName = record.player_name;
    _dress = record.dress;
    _color = record.color;
    registerToAoi(ObjectType::Pet);
}

std::string PetVo::getName() const {
    // The main player's own pet keeps its name on each map.
    return !_isMainPet && MapTypeUtil::isInPeakCompetitionAllPKMode() ? lang(text::MaskedPetName) : _petName;
}

std::string PetVo::getMasterName() const {
    // The owner's name follows the masking of players, which covers one map more than the masking
    // of the pet's name does.
    return inAngleBrackets(_isMainPet ? _masterName : PlayerVo::maskedName().value_or(_masterName));
}

std::optional<int> PetVo::getDressHead() const {
    const auto row = ConfigManager::getPetDressTransferWeaponType(_dress);
    return row ? std::optional(row->icon) : std::nullopt;
}

// Whole steps only: level 9 is step 0, and level 25 is step 2.
int PetVo::getAwakenStep() const {
    constexpr int LEVELS_PER_STEP = 10;
    return _awakenLv / LEVELS_PER_STEP;
}

DynamicPetVo::DynamicPetVo(const DynamicPetRecord& record)
    : BasePetVo(record.pet_tid), _dynamicStrId(record.dynamic_id), _initTopMost(record.initTopMost) {
    initClientFigure(record.position);
    _id = record.id;
    _petName = record.pet_name;
    _masterId = record.player_id;
    _masterName = record.player_name;
    _dress = record.dress;
    _color = record.color;
    // The grid sees the same kind as for a reported pet, so isDynamicPet() is what tells them
    // apart.
    registerToAoi(ObjectType::Pet);
}
