/*
 * Checks the field region tables after loading: bosses, activity boxes, entrance points and field
 * dungeons. `checkFieldTables` runs one check for each table and skips those that would report an
 * undeclared table as faulty. Fields are read through `intOf`, so a missing number counts as 0,
 * and faults add up without ending the run.
 */
#include "codegen/content/FieldRules.h"

#include <map>
#include <set>

namespace codegen {
namespace {

constexpr std::string_view BOSSES = "region_boss";
constexpr std::string_view BOXES = "region_activity";
constexpr std::string_view POINTS = "region_point";
constexpr std::string_view DUNGEONS = "region_dup";
constexpr std::size_t BOX_COUNT = 5;

/// The boss windows take a difficulty for a row's place and find a boss by its ticket.
void checkBosses(const PlacedRows& rows, Faults& faults) {
    // Tickets seen so far; two rows without a `boss_key` collide on 0.
    std::set<int> tickets;
    int lastDungeon = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [row, place] = rows[i];
        // The order of the rows is part of the data: the first must have difficulty 1, the second
        // 2. Sorting the rows another way breaks this even if their values are right.
        if (intOf(row, "difficulty") != static_cast<int>(i) + 1) {
            faults.add(place, "boss {} has difficulty {} at place {}", intOf(row, "dup_id"), intOf(row, "difficulty"),
                       i + 1);
        }
        // Must rise strictly from above 0, which rules out repeated ids as well.
        if (intOf(row, "dup_id") <= lastDungeon) {
            faults.add(place, "boss {} does not follow {} in rising dup_id", intOf(row, "dup_id"), lastDungeon);
        }
        // Moves on even after a fault, so the next row is compared with its neighbour: in 5, 9, 7,
        // 8 only 7 is reported.
        lastDungeon = intOf(row, "dup_id");
        if (!tickets.insert(intOf(row, "boss_key")).second) {
            faults.add(place, "boss {} shares the ticket {} with another", intOf(row, "dup_id"),
                       intOf(row, "boss_key"));
        }
    }
}

void checkBoxes(const PlacedRows& rows, Faults& faults) {
    if (rows.size() != BOX_COUNT) {
        // The last row marks where the count went wrong; without rows the table's name has to do.
        const std::string place = rows.empty() ? std::string(BOXES) : rows.back().second;
        faults.add(place, "{} has {} boxes, not {}", BOXES, rows.size(), BOX_COUNT);
    }
    int last = 0;
    for (const auto& [row, place] : rows) {
        // Thresholds of 20, 40, 40 report the third box, as equal values do not rise.
        if (intOf(row, "activity") <= last) {
            faults.add(place, "the box of {} does not rise above {}", intOf(row, "activity"), last);
        }
        last = intOf(row, "activity");
    }
}

/// The entrances take a group's difficulties from 1 without gaps.
void checkPoints(const PlacedRows& rows, Faults& faults) {
    // The set sorts the difficulties and drops repeats, so neither the order of a group's rows nor
    // a repeated difficulty is a fault.
    std::map<int, std::set<int>> difficulties;
    std::map<int, std::string> places;
    for (const auto& [row, place] : rows) {
        difficulties[intOf(row, "dup_group")].insert(intOf(row, "dup_difficulty"));
        // Keeps the place of the group's first row, where its fault will be reported.
        places.try_emplace(intOf(row, "dup_group"), place);
    }
    for (const auto& [group, found] : difficulties) {
        int expected = 1;
        for (const int difficulty : found) {
            // Difficulties 1, 2, 4 fail at 4, where 3 was expected; a group that starts at 2 fails
            // at once.
            if (difficulty != expected) {
                faults.add(places.at(group), "dungeon group {} has difficulty {} where {} should be", group, difficulty,
                           expected);
                // One gap puts all later numbers out of step, so a group is reported once.
                break;
            }
            ++expected;
        }
    }
}

/// Every field dungeon of the dungeon window has its entrance point.
void checkDungeons(const PlacedRows& dungeons, const PlacedRows& points, Faults& faults) {
    std::set<int> pointIds;
    for (const auto& [row, place] : points) pointIds.insert(intOf(row, "id"));
    // The match runs one way: a point that no dungeon names is no fault.
    for (const auto& [row, place] : dungeons) {
        if (!pointIds.contains(intOf(row, "dup_id")))
            faults.add(place, "field dungeon {} has no {} row", intOf(row, "dup_id"), POINTS);
    }
}

}  // namespace

bool isFieldTable(std::string_view table) {
    return table == BOSSES || table == BOXES || table == POINTS || table == DUNGEONS;
}

void checkFieldTables(const std::map<std::string, PlacedRows, std::less<>>& tables, Faults& faults) {
    // Needs no test for a declared table, since no rows means no faults here.
    checkBosses(rowsOf(tables, BOSSES), faults);
    // An undeclared table would read as 0 boxes and fail the count, hence the test.
    if (tables.contains(BOXES)) checkBoxes(rowsOf(tables, BOXES), faults);
    if (tables.contains(POINTS)) checkPoints(rowsOf(tables, POINTS), faults);
    // Both must be declared, or every dungeon would lack its point. A declared but empty point
    // table does report them all.
    if (tables.contains(DUNGEONS) && tables.contains(POINTS))
        checkDungeons(rowsOf(tables, DUNGEONS), rowsOf(tables, POINTS), faults);
}

}  // namespace codegen
