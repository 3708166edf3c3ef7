#include "codegen/content/LayoutRules.h"

#include <algorithm>
#include <array>
#include <map>
#include <regex>
#include <set>

namespace codegen {
namespace {

constexpr std::size_t FIRST_PAY_GIFTS = 6;
constexpr std::size_t DAILY_GIFTS = 5;
/// The fly-up points of one count of fly-ups stand together, and their readers find them by position.
constexpr std::size_t FLYUP_POINTS_A_STAGE = 9;
/// The activities whose window of the day the hall's timetable knows; each of its rows is one of them.
constexpr std::array TIMETABLE_ACTIVITIES{106, 107, 108, 109, 110, 111, 112, 113, 114, 116, 117, 118, 119};

/// Get-way links and their labels, two comma lists that readers pair by position.
struct WayLists {
    std::string_view table;
    const char* links;
    const char* labels;
};
constexpr std::array WAY_LISTS{
    WayLists{"item_data", "connect", "getdes"},
    WayLists{"pet_cfg", "connect", "map_description"},
    WayLists{"qtsd_achieve", "connect", "getdes"},
    WayLists{"merge_qtsd_achieve", "connect", "getdes"},
};

void expectCount(const Json& row, const char* field, std::size_t count, const std::string& place, Faults& faults) {
    const std::size_t found = row.contains(field) && row[field].is_array() ? row[field].size() : 0;
    if (found != count)
        faults.add(place, "{} holds {} entries, where its readers take {} by position", field, found, count);
}

/// Two clock times of two-digit hours and minutes joined by "#", blanks around them allowed: readers take the
/// digits by place.
void expectClockTimes(const Json& row, const char* field, const std::string& place, Faults& faults) {
    static const std::regex clockTimes(R"(\s*\d{2}\s*:\s*\d{2}\s*#\s*\d{2}\s*:\s*\d{2}\s*)");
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

std::size_t commaPieces(const std::string& list) {
    std::size_t pieces = 0;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        pieces += comma > start;
        start = comma + 1;
    }
    return pieces;
}

/// Each link needs its label; "0" or "" links nowhere.
void expectPairedWays(const WayLists& lists, const Json& row, const std::string& place, Faults& faults) {
    const std::string links = row.value(lists.links, std::string());
    if (links.empty() || links == "0") return;
    const std::string labels = row.value(lists.labels, std::string());
    if (commaPieces(links) != commaPieces(labels)) {
        faults.add(place, "{} \"{}\" names {} ways where {} \"{}\" links {}", lists.labels, labels, commaPieces(labels),
                   lists.links, links, commaPieces(links));
    }
}

/// A lowest and a highest value, which readers take by place.
void expectRange(const Json& row, const char* field, const std::string& place, Faults& faults) {
    const Json range = row.value(field, Json::array());
    const bool isRange = range.size() == 2 && range[0].is_number_integer() && range[1].is_number_integer() &&
                         range[0].get<std::int64_t>() <= range[1].get<std::int64_t>();
    if (!isRange) faults.add(place, "{} {} is no lowest and highest value", field, range.dump());
}

const WayLists* wayListsOf(std::string_view table) {
    const auto found = std::ranges::find(WAY_LISTS, table, &WayLists::table);
    return found == WAY_LISTS.end() ? nullptr : &*found;
}

}  // namespace

bool hasLayoutRules(std::string_view table) {
    static constexpr std::array<std::string_view, 17> TABLES{"first_pay_data",
                                                             "day_pay_data",
                                                             "invest_award_data",
                                                             "invest_award_data_new",
                                                             "time_table",
                                                             "activity_all",
                                                             "flyup_upgrade_data",
                                                             "gemstone",
                                                             "god_pet_step_config",
                                                             "hang_up",
                                                             "merge_qtsd_achieve",
                                                             "formation_data",
                                                             "guild_goddess_config",
                                                             "new01_guild_goddess_config",
                                                             "guild_box",
                                                             "equip_lucky_attr",
                                                             "player_equip_lucky_attr"};
    return std::ranges::find(TABLES, table) != TABLES.end() || wayListsOf(table);
}

void checkRowLayout(std::string_view table, const Json& row, std::size_t position, const std::string& place,
                    Faults& faults) {
    if (const auto ways = wayListsOf(table)) expectPairedWays(*ways, row, place, faults);
    if (table == "first_pay_data") return expectCount(row, "award_yb", FIRST_PAY_GIFTS, place, faults);
    if (table == "day_pay_data") return expectCount(row, "pay10_award1", DAILY_GIFTS, place, faults);
    if (table == "activity_all") {
        expectWeekdays(row, "week_list", place, faults);
        return expectClockTimes(row, "open_time", place, faults);
    }
    if (table == "hang_up") return checkHuntingPlaces(row, place, faults);
    if (table == "equip_lucky_attr" || table == "player_equip_lucky_attr")
        return expectRange(row, "value", place, faults);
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

/// The goddess defence pages its award stages three boxes a page and shows whole pages only.
constexpr std::size_t GODDESS_BOXES_A_PAGE = 3;
/// The dig chest's readers take kind 5 for the best.
constexpr std::size_t CHEST_KINDS = 5;
/// A formation stands on five cells and its core is one of them.
constexpr std::size_t FORMATION_CELLS = 5;

void checkGoddessBoxes(const std::vector<std::pair<Json, std::string>>& rows, Faults& faults) {
    const auto boxes = std::ranges::count_if(rows, [](const auto& entry) {
        const Json& row = entry.first;
        return row.contains("award_list_2") && row["award_list_2"].is_array() && !row["award_list_2"].empty();
    });
    if (boxes % GODDESS_BOXES_A_PAGE != 0)
        faults.add(rows.back().second, "{} award stages fill no whole pages of {}", boxes, GODDESS_BOXES_A_PAGE);
}

/// A merge count's achievement days run from 1 without gaps: the window counts its days by their number.
void checkMergeDays(const std::vector<std::pair<Json, std::string>>& rows, Faults& faults) {
    std::map<int, std::set<int>> days;
    std::map<int, std::string> places;
    for (const auto& [row, place] : rows) {
        days[row.value("merge_times", 0)].insert(row.value("open_days", 0));
        places.try_emplace(row.value("merge_times", 0), place);
    }
    for (const auto& [merges, found] : days) {
        int expected = 1;
        for (const int day : found) {
            if (day != expected++) {
                faults.add(places.at(merges), "merge count {} has day {} where day {} belongs", merges, day,
                           expected - 1);
                break;
            }
        }
    }
}

void checkFormations(const std::vector<std::pair<Json, std::string>>& rows, Faults& faults) {
    for (const auto& [row, place] : rows) {
        const Json cells = row.value("pos", Json::array());
        if (cells.size() != FORMATION_CELLS)
            faults.add(place, "pos holds {} cells, not {}", cells.size(), FORMATION_CELLS);
        const int kernel = row.value("kernel", 0);
        if (std::none_of(cells.begin(), cells.end(), [kernel](const Json& cell) { return cell == kernel; }))
            faults.add(place, "kernel {} is none of its cells", kernel);
    }
}

}  // namespace

void checkTableLayout(std::string_view table, const std::vector<std::pair<Json, std::string>>& rows, Faults& faults) {
    if (table == "gemstone") return checkGemLevels(rows, faults);
    if (table == "god_pet_step_config") return checkGodPetLevels(rows, faults);
    if (table == "merge_qtsd_achieve") return checkMergeDays(rows, faults);
    if (table == "formation_data") return checkFormations(rows, faults);
    if (rows.empty()) return;
    if (table == "guild_goddess_config" || table == "new01_guild_goddess_config")
        return checkGoddessBoxes(rows, faults);
    if (table == "guild_box" && rows.size() != CHEST_KINDS)
        return faults.add(rows.back().second, "{} chest kinds, where readers take {} for the best", rows.size(),
                          CHEST_KINDS);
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
