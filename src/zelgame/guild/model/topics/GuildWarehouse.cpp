/*
 * Holds what the server reports about the warehouse and turns its awards into items for display.
 * The public setters replace their data first and then fire an event, so a listener reads the new
 * state; `placeWareHousePage` fires none and leaves that to its caller.
 */
#include "zelgame/guild/model/topics/GuildWarehouse.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/model/constData/GuildDefine.h"
#include "zelgame/guild/model/vo/GuildAward.h"

std::vector<GuildLogVo> GuildWarehouse::getMyLog() const {
    const std::string& self = MainPlayData::get().getPlayerId();
    std::vector<GuildLogVo> mine;
    for (const GuildLogVo& day : guildWareHouseLogList) {
        // Filtering works on a copy, so the full log keeps the other players' lines.
        GuildLogVo own = day;
        std::erase_if(own.item_list, [&self](const GuildLogEntry& entry) { return entry.playerId != self; });
        if (!own.item_list.empty()) mine.push_back(std::move(own));
    }
    return mine;
}

void GuildWarehouse::initMyGuildWareHouseApplyList(const std::vector<GuildWarehouseMyApplyRecord>& records) {
    guildWareHouseMyApplyList = records;
    fireGlobalEvent(Event::GuildWareHouseMyApplyChange{});
}

void GuildWarehouse::setGuildWareHouseCapacity(int count) {
    warehouseCapacity = count;
    fireGlobalEvent(Event::GuildWareHouseCapacityChange{});
}

void GuildWarehouse::initGuildWareHouseAssignList(const std::vector<GuildWarehouseLogDay>& days) {
    guildWareHouseLogList.clear();
    // Read from the back, so the last day in the packet becomes the first in the list.
    for (auto day = days.rbegin(); day != days.rend(); ++day) {
        guildWareHouseLogList.push_back(GuildLogVo().parseServerData(*day));
    }
    fireGlobalEvent(Event::GuildWareHouseLogListChange{});
}

void GuildWarehouse::placeWareHousePage(int page, int maxPage, const std::vector<GuildWarehouseRecord>& records) {
    curGuildWareHousePage = page;
    guildWareHouseMaxPage = maxPage;
    // Returning here also keeps `page - 1` below from going negative, which would wrap to a huge
    // value in the unsigned cast.
    if (page <= 0) {
        guildWareHouseList.clear();
        return;
    }
    if (page == 1) guildWareHouseList.clear();
    // Page 2 sent again cuts the list back to one page of rows before its own are added, so
    // nothing doubles.
    const auto start = std::min<std::size_t>(static_cast<std::size_t>(page - 1) * GuildDefine::GUILD_WAREHOUSE_PAGENUM,
                                             guildWareHouseList.size());
    guildWareHouseList.erase(guildWareHouseList.begin() + static_cast<std::ptrdiff_t>(start), guildWareHouseList.end());
    for (const GuildWarehouseRecord& record : records) {
        guildWareHouseList.push_back({.record = record, .propVo = makeGuildAwardItem(record.award)});
    }
}
