/*
 * Keeps each character's buffs as records holding their end time in whole seconds, inside the same
 * kept packet that is sent on entry. `give` adds or prolongs a record, `update` looks for expired
 * ones once a second, and the client is told of each change by its own packet.
 */
#include "devserver/topics/session/PlayerBuffs.h"

#include <algorithm>

#include "devserver/server/Session.h"
#include "protocol/PlayerProtocol.h"
#include "schema/buff_data.h"

namespace dev {
namespace {

constexpr double CHECK_INTERVAL = 1;
constexpr std::int64_t MILLISECONDS = 1000;

std::vector<BuffRecord>& buffsOf(Character& character) {
    return character.kept<SC_PLAYER_BUFFDATA>().buffs;
}

}  // namespace

PlayerBuffs::PlayerBuffs(Server& server) : Topic(server) {}

void PlayerBuffs::onEntry(Session& session) {
    const std::int64_t now = _server.wholeNow();
    // Buffs that ran out while the player was away go before the list is sent, so they need no
    // removal packet.
    std::erase_if(buffsOf(*session.character), [now](const BuffRecord& buff) { return buff.time <= now; });
    session.send(session.character->kept<SC_PLAYER_BUFFDATA>());
}

void PlayerBuffs::give(Session& session, int buffId) {
    const auto row = conf(table::buff_data).find(buffId);
    if (!row) return;
    const std::string& id = session.character->id();
    std::vector<BuffRecord>& buffs = buffsOf(*session.character);
    const auto held = std::ranges::find(buffs, buffId, &BuffRecord::buff_id);
    // A running buff is prolonged from its end, an expired one still listed from now: with 30
    // seconds left and a table time of 60000 milliseconds, it ends 90 seconds from now.
    const std::int64_t from = held == buffs.end() ? _server.wholeNow() : std::max(held->time, _server.wholeNow());
    BuffRecord record{.buff_id = buffId, .attacker_id = id, .target_id = id, .time = from + row->time / MILLISECONDS};
    if (held == buffs.end()) {
        buffs.push_back(record);
        session.send(SC_PLAYER_ADDBUFF{record});
    } else {
        *held = record;
        session.send(SC_PLAYER_UPDATEBUFF{record});
    }
}

bool PlayerBuffs::has(Character& character, int buffId) const {
    const std::vector<BuffRecord>& buffs = buffsOf(character);
    const auto held = std::ranges::find(buffs, buffId, &BuffRecord::buff_id);
    // The time is compared as well, because an expired record can stay listed until the next
    // check.
    return held != buffs.end() && held->time > _server.wholeNow();
}

void PlayerBuffs::update(double dt) {
    if (!_checkInterval.passed(dt, CHECK_INTERVAL)) return;
    for (const auto session : _server.players()) removeExpired(*session);
}

void PlayerBuffs::removeExpired(Session& session) {
    if (!session.character) return;
    std::vector<BuffRecord>& buffs = buffsOf(*session.character);
    const std::int64_t now = _server.wholeNow();
    for (const BuffRecord& buff : buffs) {
        // Told before the erase below, which loses the ids.
        if (buff.time <= now) session.send(SC_PLAYER_REMOVEBUFF{.buff_id = buff.buff_id});
    }
    std::erase_if(buffs, [now](const BuffRecord& buff) { return buff.time <= now; });
}

}  // namespace dev
