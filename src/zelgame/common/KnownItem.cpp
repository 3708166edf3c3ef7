/*
 * Checks a text in two steps, first as a number and then against the item table.
 */
#include "zelgame/common/KnownItem.h"

#include <limits>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/item_data.h"

std::optional<int> knownItemTid(std::string_view text, std::string_view where) {
    const auto number = parseInteger(text);
    // The range is tested before the cast to int: 0, negatives and 2147483648 are turned away
    // here, not cut down to some other id.
    if (!number || *number <= 0 || *number > std::numeric_limits<int>::max()) {
        log_warn("{}: the item id \"{}\" is no number, and the record is skipped", where, text);
        return {};
    }
    const int tid = static_cast<int>(*number);
    if (!conf(table::item_data).find(tid)) {
        log_warn("{}: item {} has no template, and the record is skipped", where, tid);
        return {};
    }
    return tid;
}
