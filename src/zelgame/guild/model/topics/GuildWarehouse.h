// The guild warehouse: its pages, the applications for its items both ways, the distribution log and its fill count.
#pragma once

#include <cstdint>
#include <vector>

#include "protocol/GuildProtocol.h"
#include "zelgame/guild/model/vo/GuildLogVo.h"
#include "zelgame/props/model/vo/PropsVo.h"

struct GuildWarehouseEntry {
    GuildWarehouseRecord record;
    Item propVo;
};

class GuildWarehouse {
public:
    std::vector<GuildWarehouseEntry> guildWareHouseList;
    /// Page 0 is an empty warehouse.
    int curGuildWareHousePage = 0;
    int guildWareHouseMaxPage = 0;
    int warehouseCapacity = 0;
    int wareHouseApplyTimes = 0;
    std::vector<GuildWarehouseApplyRecord> guildWareHouseApplyList;
    std::vector<GuildWarehouseMyApplyRecord> guildWareHouseMyApplyList;
    /// The newest day first.
    std::vector<GuildLogVo> guildWareHouseLogList;

    const std::vector<GuildWarehouseApplyRecord>& getGuildWareHouseApplyList() const { return guildWareHouseApplyList; }
    int getGuildWareHouseCapacity() const { return warehouseCapacity; }
    bool hasNextWareHousePage() const { return curGuildWareHousePage < guildWareHouseMaxPage; }
    /// The player's own lines of each day; days without any are left out.
    std::vector<GuildLogVo> getMyLog() const;

    void initMyGuildWareHouseApplyList(const std::vector<GuildWarehouseMyApplyRecord>& records);
    void setGuildWareHouseCapacity(int count);
    void initGuildWareHouseAssignList(const std::vector<GuildWarehouseLogDay>& days);

protected:
    /// A page that arrives before those in front of it follows what is held.
    void placeWareHousePage(int page, int maxPage, const std::vector<GuildWarehouseRecord>& records);
    void resetWarehouse() { *this = GuildWarehouse(); }
};
