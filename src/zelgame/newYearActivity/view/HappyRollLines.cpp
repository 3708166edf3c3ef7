/*
 * Turns a wheel log record into display text, falling back to a default item row when the record
 * gives no template id or the tables have no such row.
 */
#include "zelgame/newYearActivity/view/HappyRollLines.h"

#include <algorithm>
#include <cstdint>

#include "core/managers/ConfigManager.h"
#include "protocol/OperateActivityProtocol.h"
#include "schema/item_data.h"
#include "zelgame/common/DrawLogLines.h"
#include "zelgame/newYearActivity/model/FestivalWheel.h"

namespace HappyRollLines {

namespace {

std::string lineOf(const HappyRollLog& log, bool isOwn, const ItemDataRow& item) {
    // A negative stored count is shown as 0; a record of -3 reads as 0 items.
    const std::int64_t count = std::max<std::int64_t>(log.num, 0);
    if (isOwn) return DrawLogLines::own(log.time, count, item);
    return DrawLogLines::server(log.time, log.player_name, item, count);
}

}  // namespace

std::string logLine(const HappyRollLog& log, bool isOwn) {
    if (const auto tid = FestivalWheel::logTid(log)) {
        if (const auto row = ConfigManager::getItemData(*tid)) return lineOf(log, isOwn, *row);
    }
    return lineOf(log, isOwn, ItemDataRow{});
}

}  // namespace HappyRollLines
