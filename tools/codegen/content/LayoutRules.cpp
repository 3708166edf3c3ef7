#include "codegen/content/LayoutRules.h"

#include <algorithm>

namespace codegen {
namespace {

constexpr std::size_t FIRST_PAY_GIFTS = 6;
constexpr std::size_t DAILY_GIFTS = 5;

void expectCount(const Json& row, const char* field, std::size_t count, const std::string& place, Faults& faults) {
    const std::size_t found = row.contains(field) && row[field].is_array() ? row[field].size() : 0;
    if (found != count)
        faults.add(place, "{} holds {} entries, where its readers take {} by position", field, found, count);
}

}  // namespace

bool hasLayoutRules(std::string_view table) {
    return table == "first_pay_data" || table == "day_pay_data" || table == "invest_award_data" ||
           table == "invest_award_data_new";
}

void checkRowLayout(std::string_view table, const Json& row, std::size_t position, const std::string& place,
                    Faults& faults) {
    if (table == "first_pay_data") return expectCount(row, "award_yb", FIRST_PAY_GIFTS, place, faults);
    if (table == "day_pay_data") return expectCount(row, "pay10_award1", DAILY_GIFTS, place, faults);
    if (table == "invest_award_data" || table == "invest_award_data_new") {
        if (row.value("day", 0) != static_cast<int>(position))
            faults.add(place, "day {} stands at position {}", row.value("day", 0), position);
    }
}

void checkTableLayout(std::string_view table, const std::vector<std::pair<Json, std::string>>& rows, Faults& faults) {
    if (table != "day_pay_data") return;
    for (std::size_t a = 0; a < rows.size(); ++a) {
        const Json& first = rows[a].first;
        if (first.value("lv_min", 0) > first.value("lv_max", 0))
            faults.add(rows[a].second, "the band ends before it begins");
        for (std::size_t b = a + 1; b < rows.size(); ++b) {
            const Json& second = rows[b].first;
            const bool overlaps = first.value("lv_min", 0) <= second.value("lv_max", 0) &&
                                  second.value("lv_min", 0) <= first.value("lv_max", 0);
            if (overlaps) faults.add(rows[b].second, "the band overlaps that of {}", rows[a].second);
        }
    }
}

}  // namespace codegen
