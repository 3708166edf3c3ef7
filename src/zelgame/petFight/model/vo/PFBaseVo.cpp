/*
 * Holds a fighter's numbers and the template behind them, and signals changes of health, dress and
 * template to listeners. A report's member is taken in without a signal, through the hooks
 * takeLook and loadConfig, which pets and monsters fill differently.
 */
#include "zelgame/petFight/model/vo/PFBaseVo.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "protocol/PetBattleRecords.h"
#include "schema/monster.h"
#include "schema/pet_cfg.h"
#include "zelgame/petFight/model/vo/PFMonsterVo.h"
#include "zelgame/petFight/model/vo/PFPetVo.h"

namespace {

constexpr double FULL_PERCENT = 100;

}  // namespace

void PFBaseVo::initByData(const BattleMember& member) {
    _id = member.id;
    _type = member.type;
    _hp = member.hp_init;
    _hpMax = member.hp_max;
    _pos = member.pos;
    _fury = member.fury;
    _awakenCount = member.awaken_count;
    _position = {};
    _speed = PetFightConst::PetMoveSpeed::Rush;
    _configId = member.pet_tid;
    // loadConfig looks up _configId, which therefore has to be set before it.
    takeLook(member);
    loadConfig();
}

// 250 of 1000 gives 25. The cap matters because initByData stores the report's health unclamped.
double PFBaseVo::getHpPercent() const {
    if (_hpMax <= 0) return 0;
    return std::min(FULL_PERCENT, static_cast<double>(_hp) / static_cast<double>(_hpMax) * FULL_PERCENT);
}

// With a maximum of 1000, 1200 is stored as 1000 and -30 as 0.
void PFBaseVo::setHp(std::int64_t hp) {
    if (hp == _hp) return;
    _hp = std::max<std::int64_t>(0, std::min(hp, _hpMax));
    hpChanged.emit();
}

void PFBaseVo::setDress(int modelId) {
    _bodyModelId = modelId;
    dressChanged.emit();
}

void PFBaseVo::setConfigId(int configId) {
    _configId = configId;
    loadConfig();
    // Emitted after the load, so listeners already see the new template.
    configChanged.emit();
}

PFPetVo::PFPetVo(int petTid, int dress) : PFBaseVo(PetFightConst::CampType::Attacker) {
    _bodyModelId = dress;
    PFBaseVo::setConfigId(petTid);
}

void PFPetVo::takeLook(const BattleMember& member) {
    _name = member.name;
    _bodyModelId = member.dress;
    _quality = member.color;
}

void PFPetVo::loadConfig() {
    _config = conf(table::pet_cfg).find(getConfigId());
}

int PFPetVo::getWeaponType() const {
    return _config ? _config->weapon_type : 0;
}

bool PFPetVo::isCanFly() const {
    return _config && _config->is_can_fly == 1;
}

void PFMonsterVo::loadConfig() {
    _config = conf(table::monster).find(getConfigId());
    // Without a row the name and body stay as they were.
    if (!_config) return;
    _name = _config->name;
    _bodyModelId = _config->res_id;
}
