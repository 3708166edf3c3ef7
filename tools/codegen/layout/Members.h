// The named widgets of a layout, gathered into the members of its struct.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/format/LayoutReader.h"

namespace layoutgen {

struct Member {
    /// The widget's name, or an array's family name.
    std::string name;
    /// Its C++ name: the same, but for a C++ keyword, which gets a trailing underscore.
    std::string memberName;
    Ptr<const zel::WidgetSchema> type;
    std::string sharedLayout;
    /// The names of an array's widgets; empty for a single widget.
    std::vector<std::string> repeats;
    /// How many widgets this stands for in all: several when it lies inside a repeat.
    int widgetCount = 0;
    /// Only some repeats of the container hold it.
    bool isOptional = false;
    /// A list's pattern for its cells.
    bool isTemplate = false;
    std::vector<Member> members;
};

/// Throws a LayoutError for a name that cannot be a member.
Member collectMembers(const zel::LayoutElement& root);

/// "guild_donate" gives "GuildDonate".
std::string typeNameOf(std::string_view name);

}  // namespace layoutgen
