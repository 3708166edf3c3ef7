/*
 * Looks the item up in the item table and colours its name by the row's default colour, centring
 * it on request.
 */
#include "zelgame/common/ItemNames.h"

#include <fmt/format.h>

#include "core/ui/QualityLooks.h"
#include "schema/item_data.h"

std::string qualityColoredItemName(int tid, bool isCentered) {
    const auto row = conf(table::item_data).find(tid);
    if (!row) return {};
    const auto name = QualityLooks::inNameColor(row->name, row->defaultcolor);
    return isCentered ? fmt::format("<text align='center'>{}</text>", name) : name;
}
