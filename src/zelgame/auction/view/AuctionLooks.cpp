/*
 * Builds the coloured item label. The name is escaped before it goes inside the markup, so its own
 * characters are not read as tags; an unknown item gives an empty string.
 */
#include "zelgame/auction/view/AuctionLooks.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/ui/rich/Markup.h"
#include "schema/item_data.h"
#include "zelgame/props/model/constData/PropsDefine.h"

namespace AuctionLooks {

std::string lotName(int itemTid, int count) {
    const auto row = conf(table::item_data).find(itemTid);
    if (!row) return {};
    return QualityLooks::inNameColor(fmt::format("{}*{}", zel::escapeMarkup(row->name), count), row->defaultcolor);
}

}  // namespace AuctionLooks
