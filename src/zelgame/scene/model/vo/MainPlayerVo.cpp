/*
 * Turns the local player's base data into a map record, so that it passes through the same
 * initByData as such records do. It also combines the jump bans and passes tank type and camp on
 * to the territory war's model.
 */
#include "zelgame/scene/model/vo/MainPlayerVo.h"

#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/convoy/model/ConvoyModel.h"

namespace {

// Members that are not named here keep the record's defaults. Both ride fields come from
// ride_status.
MapPlayerRecord toMapRecord(const PlayerBaseData& data) {
    return {
        .id = data.id,
        .pos_x = data.pos_x,
        .pos_y = data.pos_y,
        .speed = data.speed,
        .speed_pro = data.speed_pro,
        .hp = data.hp,
        .max_hp = data.max_hp,
        .shield = data.shield,
        .shield_max = data.shield_max,
        .camp = data.camp,
        .title_id = data.title_id,
        .name = data.name,
        .sex = data.sex,
        .job = data.job,
        .level = data.level,
        .fight = data.fight,
        .avatar = data.avatar,
        .evil = data.evil,
        .pk_mode = data.pk_mode,
        .dress = data.dress,
        .weapon = data.weapon,
        .ride = data.ride,
        .wing = data.wing,
        .isRide = data.ride_status,
        .ride_status = data.ride_status,
        .suffix_title_id = data.suffix_title_id,
        .master_serverid = data.master_serverid,
        .flyup_times = data.flyup_times,
        .flyup_level = data.flyup_level,
    };
}

}  // namespace

void MainPlayerVo::setMainPlayerData(const PlayerBaseData& data) {
    initByData(toMapRecord(data));
}

// The object is used again in the next scene, so a ban left set here would carry over.
void MainPlayerVo::destroy() {
    _forbidSkill = _forbidMove = _forbidJump = false;
    PlayerVo::destroy();
}

// Lifting the buff's ban is not enough while a convoy pet or the convoy state still forbids
// jumping.
bool MainPlayerVo::isForbidJump() const {
    return _forbidJump || getConvoyPetLv() > 0 || ModelManager::getModel<ConvoyModel>().getIsConvoyState();
}

void MainPlayerVo::setTankType(int type) {
    PlayerVo::setTankType(type);
    ModelManager::getModel<AreaWarModel>().setTankType(type);
}

// The war's model is told at every call, even when the camp stays the same.
void MainPlayerVo::setCamp(int camp) {
    PlayerVo::setCamp(camp);
    ModelManager::getModel<AreaWarModel>().setCamp(camp);
}
