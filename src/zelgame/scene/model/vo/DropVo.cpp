/*
 * Labels a drop and decides who may take it, from its record, its look and the server time. The
 * lock is worked out anew at each call, so it runs out without an event.
 */
#include "zelgame/scene/model/vo/DropVo.h"

#include <fmt/core.h>

#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

DropVo::DropVo(const MapDropRecord& record, DropLook look, engine::Vec2 offset)
    : _record(record), _look(std::move(look)), _offset(offset) {
    _id = record.id;
    setPosition(getRoPosition());
    registerToAoi(ObjectType::Others);
}

std::string DropVo::getName() const {
    // A count of 3 appends "x3"; 0 leaves the bare name.
    return _record.number > 0 ? fmt::format("{}x{}", _look.name, _record.number) : _look.name;
}

std::string DropVo::getOwnerName() const {
    return inAngleBrackets(_record.player_name);
}

// For others the time must be past the lock: with a lock_time of 100 they wait through 100 and may
// take it at 101.
bool DropVo::isNotLockTime() const {
    return isNoId(getOwnerId()) || getOwnerId() == MainPlayData::get().playerId ||
           GameData::get().getServerTime() > _record.lock_time;
}

std::int64_t DropVo::getRemainderLockTime() const {
    const std::int64_t now = GameData::get().getServerTime();
    return _record.lock_time > now ? _record.lock_time - now : 0;
}

bool DropVo::getIsShowMasterName() const {
    return (MapTypeUtil::isInBoss() || MapTypeUtil::isInBossFamily()) && getRemainderLockTime() > 0;
}

// Holds only while the player's own lock still runs.
bool DropVo::isAutoPickup() const {
    return getOwnerId() == MainPlayData::get().playerId && getRemainderLockTime() > 0;
}
