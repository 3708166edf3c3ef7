// A stored operating activity: the server's record with its display parameters decoded once.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/OperateActivityProtocol.h"
#include "protocol/ShopProtocol.h"

/// The display parameters that the server sends as JSON text. Keys the client knows are typed; any other key is kept
/// as its JSON text for the page of the kind that reads it (the festival beast's `award_list`).
struct OperateViewParams {
    std::optional<int> is_show_level;
    std::optional<int> theme;
    /// A bare picture name under the banner folder; empty when absent or unsafe.
    std::string main_back_image;
    bool recharge_button_show = false;
    std::string view_desc1;
    std::string view_desc2;
    std::string view_desc3;
    std::string view_desc;
    std::map<std::string, std::string, std::less<>> others;

    /// The other key's JSON text, or empty.
    std::string_view other(std::string_view key) const;
};

/// Decodes the server's text; an unreadable, oversized or too deeply nested text is logged and gives no parameters.
/// `where` names the record in the log.
OperateViewParams decodeOperateViewParams(std::string_view text, std::string_view where);

struct OperateActivityData {
    int id = 0;
    int activity_type = 0;
    std::string name;
    int state = 0;
    std::int64_t start_time = 0;
    std::int64_t end_time = 0;
    std::int64_t show_start_time = 0;
    std::int64_t show_end_time = 0;
    OperateViewParams params;
    /// The number of calendar days of the show period, counted once when first asked.
    mutable std::optional<int> days;

    int showLevel() const { return params.is_show_level.value_or(0); }
};

/// One item of the limited-time sale, with the server's texts read as numbers and whether the player bought it.
struct LimitSaleEntry {
    LimitSaleItem item;
    int itemTid = 0;
    /// The discount grade; 0 shows no tag.
    int discount = 0;
    /// The item's time limit in seconds; 0 for none.
    std::int64_t limitSeconds = 0;
    int status = 0;
};

/// Reads a sale item as sent; empty, and logged, for an item of no known template. `limit_time` and `discount` that
/// are no numbers count as none.
std::optional<LimitSaleEntry> readSaleItem(const LimitSaleItem& item);

/// The sale's line of the time left today: the record's text with hours, minutes and seconds of two digits each.
std::string limitSaleCountdownText(std::string_view format, std::int64_t secondsLeft);

/// What arrives for a record besides the record itself: a rebate's accumulated amount and its reward rows, or the
/// sale's items; each list kept in its page's order.
struct OperateActivityDetail {
    std::int64_t curVal = 0;
    std::vector<OperateAwardRow> awardList;
    std::vector<LimitSaleEntry> saleItems;
};
