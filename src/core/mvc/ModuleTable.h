// The form of the module table, which the game hands to the framework.
#pragma once

#include <span>
#include <string_view>

class ModuleRow;

/// Six modules have fixed ids; the others are numbered from 101 in the table's order. No id leaves the run.
enum class ModuleId { Main = 1, Scene, PlayerInfo, Tip, Login, Bag };

struct ModuleListing {
    std::string_view name;
    /// Fills in the module's row.
    void (*define)(ModuleRow&);
};

using ModuleTable = std::span<const ModuleListing>;
