/*
 * Maps territory records to a look, a countdown target and a fight flag, without keeping any
 * state. A pair takes its state from the first record but looks for a guild in both, while the
 * ownerless territory is judged by its own record and by whether territory 1 is held.
 */
#include "zelgame/areaWar/model/AreaWarItemLooks.h"

#include "zelgame/areaWar/model/constData/AreaWarConst.h"

namespace AreaWarItemLooks {
namespace {

using AreaWarConst::AreaState;

bool hasGuild(const std::optional<TerritoryRecord>& area) {
    // A guild id of "0" stands for no guild.
    return area && area->guild_id != "0";
}

AreaState stateOf(const std::optional<TerritoryRecord>& area) {
    return area ? static_cast<AreaState>(area->state) : AreaState::Empty;
}

}  // namespace

ItemLook ofPair(const std::optional<TerritoryRecord>& first, const std::optional<TerritoryRecord>& second) {
    const AreaState state = stateOf(first);
    // Comes before the guild test, so an empty or missing first territory shows Prepare even
    // without any guild.
    if (state == AreaState::Empty) return {Prepare, Target::Station};
    const bool contested = hasGuild(first) || hasGuild(second);
    if (!contested) return {NoContest};
    switch (state) {
        case AreaState::Station: return {Station, Target::WarOpens};
        case AreaState::Occupy: return {Occupy, Target::Restation};
        case AreaState::Fight: return {Fight, Target::WarEnds, true};
        default: return {NoContest};
    }
}

ItemLook ofNoMaster(const std::optional<TerritoryRecord>& area, bool firstOccupied) {
    // A missing record returns here, so the Empty case below means a record that really says so.
    if (!area) return {Occupy};
    switch (stateOf(area)) {
        case AreaState::Fight: return {Fight, Target::WarEnds, true};
        case AreaState::Station: return {Station, Target::WarOpens};
        case AreaState::Empty: return {firstOccupied ? NoContest : Occupy};
        default: return {NoContest};
    }
}

}  // namespace AreaWarItemLooks
