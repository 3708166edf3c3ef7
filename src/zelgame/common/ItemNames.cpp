#include "zelgame/common/ItemNames.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ui/QualityLooks.h"
#include "schema/item_data.h"

std::string qualityColoredItemName(int tid, bool isCentered) {
    const auto row = conf(table::item_data).find(tid);
    if (!row) return {};
    const auto quality = static_cast<std::size_t>(std::clamp(row->defaultcolor, 0, Quality::MaxTypeNumber));
    const auto name = fmt::format("<font color='{}'>{}</font>", Quality::PropNameColor.at(quality), row->name);
    return isCentered ? fmt::format("<text align='center'>{}</text>", name) : name;
}
