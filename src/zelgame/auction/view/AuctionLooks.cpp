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
    const int quality = std::clamp(row->defaultcolor, 0, Quality::MaxTypeNumber);
    return fmt::format("<font color='{}'>{}*{}</font>",
                       PropsDefine::PropNameColor.at(static_cast<std::size_t>(quality)), zel::escapeMarkup(row->name),
                       count);
}

}  // namespace AuctionLooks
