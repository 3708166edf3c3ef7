/*
 * Flattens a day's assignments into single-item entries, repeating the receiver and time on each.
 */
#include "zelgame/guild/model/vo/GuildLogVo.h"

#include "protocol/GuildProtocol.h"
#include "zelgame/guild/model/vo/GuildAward.h"

GuildLogVo& GuildLogVo::parseServerData(const GuildWarehouseLogDay& record) {
    year = record.year;
    month = record.month;
    day = record.day;
    // Without this, parsing into the same object again would append to the old entries.
    item_list.clear();
    for (const GuildWarehouseAssignRecord& assignment : record.assign_item_list) {
        // Assignments with two awards and one award give three entries.
        for (const GuildAwardRecord& award : assignment.award_list) {
            item_list.push_back({.propVo = makeGuildAwardItem(award),
                                 .playerId = assignment.player_id,
                                 .playerName = assignment.player_name,
                                 .time = assignment.time});
        }
    }
    return *this;
}
