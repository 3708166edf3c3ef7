/*
 * Fills a member's record from a full server entry and later patches it with single attribute
 * changes. The full entry overwrites the fields it carries, while a change touches one field and,
 * for some keys, fires a global event with the member's id and the new value. Both paths write
 * into the same record, so a reader sees whichever came last.
 */
#include "zelgame/team/model/TeamMemberVo.h"

#include <algorithm>
#include <limits>

#include "core/base/EventBus.h"
#include "core/utils/Common.h"
#include "protocol/TeamProtocol.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/TeamEvents.h"

namespace {

// Clamps to the range of int where a plain cast would wrap: 3000000000 becomes 2147483647, not a
// negative number.
int narrow(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The event carries the value as it arrived, in 64 bits, even where the record keeps the narrowed
// number.
template <class E>
void tellChange(const TeamMemberVo& member, std::int64_t value) {
    fireGlobalEvent(E{{.playerId = member.id, .value = value}});
}

}  // namespace

TeamMemberVo& TeamMemberVo::parseServerData(const TeamMemberEntry& entry) {
    id = entry.id;
    name = Common::stripServerName(entry.name);
    level = entry.level;
    hp = entry.hp;
    hp_max = entry.hp_max;
    avatar_id = entry.avatar_id;
    dress_id = entry.dress_id;
    sex = entry.sex;
    job = entry.job;
    position = entry.position;
    vip = entry.vip;
    is_online = entry.is_online;
    // Must come after the position is set: isLeader() reads it, and the leader's state is forced
    // to following.
    setFollowState(entry.state);
    _isSelfTeam = id == MainPlayData::get().getPlayerId();
    _joinTime = entry.enter_time;
    _mapId = entry.map_id;
    _poxX = entry.pos_x;
    _posY = entry.pos_y;
    _guildName = entry.guild_name;
    _power = entry.fight;
    return *this;
}

// The position is looked at only in this call, so a later change of position leaves the state as
// it was until it is set again.
void TeamMemberVo::setFollowState(int followState) {
    state = isLeader() ? TeamDefine::follow : followState;
}

// A map id of 0 marks the missing report; the coordinates could not, since 0, 0 may also be a real
// point.
std::optional<engine::Vec2> TeamMemberVo::getPos() const {
    if (_mapId == 0) return std::nullopt;
    return recordedPos();
}

void TeamMemberVo::UpdateTeamerAttr(const std::vector<TeamAttrEntry>& changes) {
    using namespace TeamDefine;
    for (const auto& [key, value, text] : changes) {
        const int number = narrow(value);
        switch (key) {
            case Level:
                level = number;
                tellChange<Event::UpdateTeamerLevel>(*this, value);
                break;
            case Avatar:
                avatar_id = number;
                tellChange<Event::UpdateTeamerAvater>(*this, value);
                break;
            case Dress:
                dress_id = number;
                tellChange<Event::UpdateTeamerDress>(*this, value);
                break;
            case Vip:
                vip = number;
                tellChange<Event::UpdateTeamerVip>(*this, value);
                break;
            case Online:
                is_online = number;
                tellChange<Event::UpdateTeamerOnline>(*this, value);
                break;
            case Wing:
                _wingsId = number;
                tellChange<Event::UpdateTeamerWing>(*this, value);
                break;
            // Coordinates, map and guild name change without an event, so whoever needs them has
            // to read the record.
            case PosX: _poxX = number; break;
            case PosY: _posY = number; break;
            case MapId: _mapId = number; break;
            case GuildName: _guildName = text; break;
            // Stored from the 64-bit value, not from the clamped number.
            case Power:
                _power = value;
                tellChange<Event::UpdateTeamerPower>(*this, value);
                break;
            default: break;
        }
    }
}
