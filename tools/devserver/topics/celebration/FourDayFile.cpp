/*
 * Turns the data file into FourDayContent entries: loadFourDayContent() walks the celebrations,
 * and two converters build the records of each achievement and day row. Every field is read with
 * at() and a typed get, so a missing key or a wrong type throws instead of leaving a default
 * behind. Nothing is cached here; each call reads the file again.
 */
#include "devserver/topics/celebration/FourDayFile.h"

#include <nlohmann/json.hpp>

#include "devserver/server/DataFiles.h"
#include "devserver/server/Rewards.h"

namespace dev {
namespace {

FourDayAchieveCfg achievementOf(const nlohmann::json& row) {
    // Designated initializers must follow the order in which the record declares its fields, so a
    // new field goes in at its declared place.
    return {.sort = row.at("sort").get<int>(),
            .round = row.at("round").get<int>(),
            .ring = row.at("ring").get<int>(),
            .open_days = row.at("open_days").get<int>(),
            .type = row.at("type").get<int>(),
            .need_value = row.at("need_value").get<std::int64_t>(),
            .content = row.at("content").get<std::string>(),
            .btnDesc = row.at("btnDesc").get<std::string>(),
            .connect = row.at("connect").get<std::string>(),
            .getdes = row.at("getdes").get<std::string>(),
            .award = rewardsOf(row.at("award")),
            .pre_award = rewardsOf(row.at("pre_award"))};
}

FourDayAwardCfg dayOf(const nlohmann::json& row) {
    return {.round = row.at("round").get<int>(),
            .ring = row.at("ring").get<int>(),
            .open_days = row.at("open_days").get<int>(),
            .display_type = row.at("display_type").get<int>(),
            .itemId = row.at("itemId").get<int>(),
            .show = row.at("show").get<int>(),
            .pic = row.at("pic").get<int>(),
            .img_tabname = row.at("img_tabname").get<std::string>(),
            .img_icon = row.at("img_icon").get<std::string>(),
            .img_awardname = row.at("img_awardname").get<std::string>(),
            .icon_scale = row.at("icon_scale").get<int>()};
}

}  // namespace

std::vector<FourDayContent> loadFourDayContent() {
    // The parsed document stays in a named variable because the loops below hold references into
    // it.
    const auto data = readDataFile("four_day_celebration.json");
    std::vector<FourDayContent> contents;
    for (const auto& each : data.at("celebrations")) {
        FourDayContent content{.round = each.at("round").get<int>(), .ring = each.at("ring").get<int>()};
        for (const auto& row : each.at("achievements")) content.achievements.push_back(achievementOf(row));
        for (const auto& row : each.at("days")) content.days.push_back(dayOf(row));
        // Entries keep the file's order, and two with the same round and ring would both stay.
        contents.push_back(std::move(content));
    }
    return contents;
}

}  // namespace dev
