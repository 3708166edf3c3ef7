/*
 * Gathers faults from rows that hold frame ranges, fire points or pack names. isModelTable tells
 * which tables have to be at hand, and checkModelTables then runs four checks over them that do
 * not depend on each other. Models and effects share one check of frame ranges, while the pack
 * check compares rows of several tables with the pack list. Faults go into the caller's
 * collection, and the loops carry on to the next row.
 */
#include "codegen/content/ModelRules.h"

#include <array>
#include <set>

#include <fmt/format.h>

namespace codegen {
namespace {

constexpr std::string_view PACKS = "ext_cfg";
constexpr std::string_view MODELS = "frame";
constexpr std::string_view EFFECTS = "effect";
constexpr std::string_view FIRE_POINTS = "fire_position";
/// The tables whose `ext` names the pack that holds a resource; "" is the base package.
constexpr std::array PACKED_TABLES{std::string_view("audio"), MODELS, EFFECTS, std::string_view("scene")};

// An animation is asked for dir_1 to dir_5 but a fire point for dir_1 to dir_8, so the two counts
// stay apart.
constexpr int DRAWN_DIRECTIONS = 5;
constexpr int FACED_DIRECTIONS = 8;
constexpr int DIRECTED = 1;

// The size is tested before the entries are read by index. A fraction fails as well: [1, 2.5] is
// no pair.
bool isPair(const Json& entry) {
    return entry.is_array() && entry.size() == 2 && entry[0].is_number_integer() && entry[1].is_number_integer();
}

/// The loader cuts a direction's animation from its first to its last frame, counted from 1.
void expectFrameRanges(const Json& record, const std::string& owner, const std::string& place, Faults& faults) {
    for (int direction = 1; direction <= DRAWN_DIRECTIONS; ++direction) {
        const std::string field = fmt::format("dir_{}", direction);
        const Json range = record.value(field, Json::array());
        // A missing direction falls back to an empty array and is reported like a wrong one. [3,
        // 3] passes as a single frame, [0, 4] fails because frames count from 1, and [5, 2]
        // because it runs backwards. isPair has to come first, since the reads by index rely on
        // it.
        if (!isPair(range) || range[0].get<int>() < 1 || range[0].get<int>() > range[1].get<int>())
            faults.add(place, "{}: {} {} is no first and last frame", owner, field, range.dump());
    }
}

void checkModels(const PlacedRows& rows, Faults& faults) {
    for (const auto& [row, place] : rows) {
        if (!row.contains("frame") || !row["frame"].is_array()) continue;
        for (const Json& action : row["frame"]) {
            const std::string owner =
                fmt::format("action {} of model {}", action.value("name", std::string()), intOf(row, "id"));
            expectFrameRanges(action, owner, place, faults);
        }
    }
}

void checkEffects(const PlacedRows& rows, Faults& faults) {
    for (const auto& [row, place] : rows) {
        // Effects of any other dirtype pass without a look at their dir_ fields.
        if (intOf(row, "dirtype") == DIRECTED)
            expectFrameRanges(row, fmt::format("directed effect {}", intOf(row, "id")), place, faults);
    }
}

/// Readers take a fire point's x and y by place, and a short one would be 0, 0.
void checkFirePoints(const PlacedRows& rows, Faults& faults) {
    for (const auto& [row, place] : rows) {
        for (int direction = 1; direction <= FACED_DIRECTIONS; ++direction) {
            const std::string field = fmt::format("dir_{}", direction);
            const Json point = row.value(field, Json::array());
            if (!isPair(point))
                faults.add(place, "fire point {} of model {} is {}, not x and y", field, intOf(row, "id"),
                           point.dump());
        }
    }
}

/// A pack that the list lacks never arrives, and what it holds is never shown or heard.
void checkPacks(const std::map<std::string, PlacedRows, std::less<>>& tables, Faults& faults) {
    // All names are gathered before the first comparison, so the order of the pack list does not
    // matter. A row without `ext` counts as one of the base package.
    std::set<std::string> packs;
    for (const auto& [row, place] : rowsOf(tables, PACKS)) packs.insert(row.value("name", std::string()));
    for (const std::string_view table : PACKED_TABLES) {
        for (const auto& [row, place] : rowsOf(tables, table)) {
            const std::string pack = row.value("ext", std::string());
            if (!pack.empty() && !packs.contains(pack))
                faults.add(place, "its resources are in the pack \"{}\", which {} lacks", pack, PACKS);
        }
    }
}

}  // namespace

bool isModelTable(std::string_view table) {
    // Models and effects come in through PACKED_TABLES. A table that a new check reads has to be
    // matched here too.
    return table == PACKS || table == FIRE_POINTS || std::ranges::find(PACKED_TABLES, table) != PACKED_TABLES.end();
}

void checkModelTables(const std::map<std::string, PlacedRows, std::less<>>& tables, Faults& faults) {
    checkModels(rowsOf(tables, MODELS), faults);
    checkEffects(rowsOf(tables, EFFECTS), faults);
    checkFirePoints(rowsOf(tables, FIRE_POINTS), faults);
    checkPacks(tables, faults);
}

}  // namespace codegen
