// One day of the guild warehouse's distribution log: an entry for each item handed out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "platform/base/Ptr.h"

class PropsVo;
struct GuildWarehouseLogDay;

struct GuildLogEntry {
    Shared<PropsVo> propVo;
    std::string playerId;
    std::string playerName;
    /// 0 when the server sends none.
    std::int64_t time = 0;
};

class GuildLogVo : public BaseModel {
public:
    int year = 0;
    int month = 0;
    int day = 0;
    std::vector<GuildLogEntry> item_list;

    /// Each assignment gives one entry for each of its rewards, in order.
    GuildLogVo& parseServerData(const GuildWarehouseLogDay& record);
};
