/*
 * Turns two kinds of server text into typed values: the JSON display parameters of an activity and
 * the entries of the limited sale. Parameters pass a size and depth check, are parsed without
 * exceptions and are then read key by key, so one unusable value costs only its own field. Text
 * that cannot be read as an object gives default parameters and a warning. A sale entry is dropped
 * only when its item is unknown; its unreadable numbers become 0.
 */
#include "zelgame/operateactivity/model/OperateActivityRecords.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/JsonInput.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "zelgame/common/KnownItem.h"

namespace {

/// Bounds on what the server may send as display parameters.
constexpr std::size_t MaxParamsLength = 16 * 1024;
constexpr int MaxParamsDepth = 8;

// Takes 12 and "12" alike and cuts fractions, so 3.7 gives 3. The bounds lie inside the range of
// int, because casting a double beyond it is undefined.
std::optional<int> numberOf(const nlohmann::json& value) {
    std::optional<double> number;
    if (value.is_number()) number = value.get<double>();
    if (value.is_string()) number = parseNumber(value.get_ref<const std::string&>());
    if (!number || *number < -2e9 || *number > 2e9) return {};
    return static_cast<int>(*number);
}

// Numbers become their JSON text; booleans, null, arrays and objects give an empty string.
std::string textOf(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    return {};
}

// Keeps the name from leading into another folder: "a/b" and "../a" fail, while an empty name
// passes.
bool isBarePictureName(std::string_view name) {
    return name.find_first_of("/\\") == std::string_view::npos && name.find("..") == std::string_view::npos;
}

std::optional<nlohmann::json> parseBounded(std::string_view text, std::string_view where) {
    // Checked before parsing, and the warning gives only the size, so an oversized text does not
    // fill the log.
    if (text.size() > MaxParamsLength || holdsNulByte(text)) {
        log_warn("{}: display parameters of {} bytes are refused", where, text.size());
        return {};
    }
    bool tooDeep = false;
    const nlohmann::json::parser_callback_t bound = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        // The flag stays set, so everything after the first value that lies too deep is discarded
        // too, and the whole text is refused below instead of being used with holes.
        if (depth > MaxParamsDepth) tooDeep = true;
        return !tooDeep;
    };
    auto value = nlohmann::json::parse(text, bound, /*allow_exceptions=*/false);
    if (tooDeep || value.is_discarded() || !value.is_object()) {
        log_warn("{}: display parameters are no readable object: {}", where, text);
        return {};
    }
    return value;
}

void readKey(OperateViewParams& params, const std::string& key, const nlohmann::json& value, std::string_view where) {
    if (key == "is_show_level") {
        params.is_show_level = numberOf(value);
    } else if (key == "theme") {
        params.theme = numberOf(value);
    } else if (key == "main_back_image") {
        const auto image = textOf(value);
        if (isBarePictureName(image)) {
            params.main_back_image = image;
        } else {
            log_warn("{}: banner \"{}\" is no bare picture name, the default shows", where, image);
        }
    } else if (key == "recharge_button_show") {
        // An unreadable value compares unequal to 1 and hides the button.
        params.recharge_button_show = numberOf(value) == 1;
    } else if (key == "view_desc1") {
        params.view_desc1 = textOf(value);
    } else if (key == "view_desc2") {
        params.view_desc2 = textOf(value);
    } else if (key == "view_desc3") {
        params.view_desc3 = textOf(value);
    } else if (key == "view_desc") {
        params.view_desc = textOf(value);
    } else {
        // Kept as JSON text, so a string value still has its quotes when other returns it.
        params.others.emplace(key, value.dump());
    }
}

}  // namespace

// The view points into this object and is valid only while the entry lives; a missing key gives an
// empty view.
std::string_view OperateViewParams::other(std::string_view key) const {
    const auto found = others.find(key);
    return found == others.end() ? std::string_view{} : std::string_view{found->second};
}

OperateViewParams decodeOperateViewParams(std::string_view text, std::string_view where) {
    OperateViewParams params;
    // No parameters at all is a normal case and gives the defaults without a warning.
    if (text.empty()) return params;
    try {
        const auto object = parseBounded(text, where);
        if (!object) return params;
        for (const auto& [key, value] : object->items()) readKey(params, key, value, where);
    } catch (const nlohmann::json::exception& error) {
        log_warn("{}: display parameters could not be read: {}", where, error.what());
        // A fresh object, so that keys read before the failure do not survive as a half-filled
        // result.
        return {};
    }
    return params;
}

std::optional<LimitSaleEntry> readSaleItem(const LimitSaleItem& item) {
    const auto where = fmt::format("sale entry {}", item.id);
    const auto tid = knownItemTid(item.item_id, where);
    if (!tid) return {};
    // Clamping comes after this fallback: a discount of "150" becomes 100, an unreadable one 0,
    // and a limit_time of "-5" becomes 0.
    const auto whole = [](const std::string& text) { return parseInteger(text).value_or(0); };
    return LimitSaleEntry{.item = item,
                          .itemTid = *tid,
                          .discount = static_cast<int>(std::clamp<std::int64_t>(whole(item.discount), 0, 100)),
                          .limitSeconds = std::max<std::int64_t>(0, whole(item.limit_time)),
                          .status = 0};
}

// The placeholders are filled in the order hours, minutes, seconds: 3725 seconds give 01, 02 and
// 05. Hours are not folded into days, so 90000 seconds show 25 hours.
std::string limitSaleCountdownText(std::string_view format, std::int64_t secondsLeft) {
    const auto twoDigits = [](std::int64_t value) { return fmt::format("{:02}", value); };
    const std::int64_t hours = secondsLeft / Time::HOUR;
    const std::int64_t minutes = secondsLeft / Time::MINUTE - 60 * hours;
    return fillPlaceholders(format, {twoDigits(hours), twoDigits(minutes), twoDigits(secondsLeft % Time::MINUTE)});
}
