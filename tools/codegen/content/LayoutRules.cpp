#include "codegen/content/LayoutRules.h"

#include <algorithm>
#include <array>
#include <map>
#include <regex>

namespace codegen {
namespace {

constexpr std::size_t FIRST_PAY_GIFTS = 6;
constexpr std::size_t DAILY_GIFTS = 5;
/// The fly-up points of one count of fly-ups stand together, and their readers find them by position.
constexpr std::size_t FLYUP_POINTS_A_STAGE = 9;
/// The activities whose window of the day the hall's timetable knows; each of its rows is one of them.
constexpr std::array TIMETABLE_ACTIVITIES{106, 107, 108, 109, 110, 111, 112, 113, 114, 116, 117, 118, 119};

void expectCount(const Json& row, const char* field, std::size_t count, const std::string& place, Faults& faults) {
    const std::size_t found = row.contains(field) && row[field].is_array() ? row[field].size() : 0;
    if (found != count)
        faults.add(place, "{} holds {} entries, where its readers take {} by position", field, found, count);
}

/// Two clock times joined by "#", blanks around them allowed.
void expectClockTimes(const Json& row, const char* field, const std::string& place, Faults& faults) {
    static const std::regex clockTimes(R"(\s*\d{1,2}\s*:\s*\d{2}\s*#\s*\d{1,2}\s*:\s*\d{2}\s*)");
    const std::string value = row.value(field, std::string());
    if (!std::regex_match(value, clockTimes))
        faults.add(place, "{} \"{}\" is not two clock times joined by #", field, value);
}

/// Each entry of a list of number tuples holds `size` numbers: readers take them by place, and a short one would
/// read as 0 (a cost of nothing, a position at the map's corner).
void expectTuples(const Json& row, const char* field, std::size_t size, const std::string& place, Faults& faults) {
    if (!row.contains(field) || !row[field].is_array()) return;
    for (const Json& tuple : row[field]) {
        const std::size_t found = tuple.is_array() ? tuple.size() : 0;
        if (found != size) faults.add(place, "an entry of {} holds {} numbers, not {}", field, found, size);
    }
}

/// A god pet's costs are {item, count} and its conditions {kind, value}.
constexpr std::size_t PAIR = 2;
/// A hunting place's positions are {map, x, y}.
constexpr std::size_t POSITION = 3;

void checkHuntingPlaces(const Json& row, const std::string& place, Faults& faults) {
    if (!row.contains("content_list_1") || !row["content_list_1"].is_array()) return;
    for (const Json& hunt : row["content_list_1"]) {
        if (hunt.is_object()) expectTuples(hunt, "scene", POSITION, place, faults);
    }
}

constexpr int MONDAY = 1;
constexpr int SUNDAY = 7;

/// Weekdays run from 1, Monday, to 7, Sunday; any other number would hold the activity on no day.
void expectWeekdays(const Json& row, const char* field, const std::string& place, Faults& faults) {
    if (!row.contains(field) || !row[field].is_array()) return;
    for (const Json& day : row[field]) {
        const int number = day.is_number_integer() ? day.get<int>() : 0;
        if (number < MONDAY || number > SUNDAY) faults.add(place, "{} holds {}, no weekday 1 to 7", field, day.dump());
    }
}

}  // namespace

bool hasLayoutRules(std::string_view table) {
    return table == "first_pay_data" || table == "day_pay_data" || table == "invest_award_data" ||
           table == "invest_award_data_new" || table == "time_table" || table == "activity_all" ||
           table == "flyup_upgrade_data" || table == "gemstone" || table == "god_pet_step_config" || table == "hang_up";
}

void checkRowLayout(std::string_view table, const Json& row, std::size_t position, const std::string& place,
                    Faults& faults) {
    if (table == "first_pay_data") return expectCount(row, "award_yb", FIRST_PAY_GIFTS, place, faults);
    if (table == "day_pay_data") return expectCount(row, "pay10_award1", DAILY_GIFTS, place, faults);
    if (table == "activity_all") {
        expectWeekdays(row, "week_list", place, faults);
        return expectClockTimes(row, "open_time", place, faults);
    }
    if (table == "hang_up") return checkHuntingPlaces(row, place, faults);
    if (table == "god_pet_step_config") {
        expectTuples(row, "cost_materials", PAIR, place, faults);
        return expectTuples(row, "con", PAIR, place, faults);
    }
    if (table == "time_table") {
        const int activity = row.value("activity_id", 0);
        if (std::ranges::count(TIMETABLE_ACTIVITIES, activity) == 0)
            faults.add(place, "the timetable knows no window of the day of activity {}", activity);
        return;
    }
    if (table == "flyup_upgrade_data") {
        const auto stage = static_cast<int>((position - 1) / FLYUP_POINTS_A_STAGE);
        if (row.value("times", 0) != stage)
            faults.add(place, "times {} stands among the points of {} fly-ups", row.value("times", 0), stage);
        return;
    }
    if (table == "invest_award_data" || table == "invest_award_data_new") {
        if (row.value("day", 0) != static_cast<int>(position))
            faults.add(place, "day {} stands at position {}", row.value("day", 0), position);
    }
}

namespace {

/// Readers take a gem's place among those of its kind as its level.
void checkGemLevels(const std::vector<std::pair<Json, std::string>>& rows, Faults& faults) {
    std::map<int, int> levelsOfKind;
    for (const auto& [row, place] : rows) {
        const int level = ++levelsOfKind[row.value("type", 0)];
        if (row.value("level", 0) != level)
            faults.add(place, "level {} stands where its kind's level {} belongs", row.value("level", 0), level);
    }
}

/// Where a god pet's step has several rows, its readers take the row of a level at the place level + 1 among them.
void checkGodPetLevels(const std::vector<std::pair<Json, std::string>>& rows, Faults& faults) {
    std::map<std::pair<int, int>, std::vector<const std::pair<Json, std::string>*>> steps;
    for (const auto& entry : rows) steps[{entry.first.value("id", 0), entry.first.value("step", 0)}].push_back(&entry);
    for (const auto& [step, stepRows] : steps) {
        if (stepRows.size() < 2) continue;
        for (std::size_t at = 0; at < stepRows.size(); ++at) {
            const auto& [row, place] = *stepRows[at];
            if (row.value("lv", 0) != static_cast<int>(at)) {
                faults.add(place, "god pet {} has level {} at the place of its step {}'s level {}", step.first,
                           row.value("lv", 0), step.second, at);
            }
        }
    }
}

}  // namespace

void checkTableLayout(std::string_view table, const std::vector<std::pair<Json, std::string>>& rows, Faults& faults) {
    if (table == "gemstone") return checkGemLevels(rows, faults);
    if (table == "god_pet_step_config") return checkGodPetLevels(rows, faults);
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
