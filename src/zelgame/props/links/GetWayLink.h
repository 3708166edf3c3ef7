// A way to where an item can be had, as the player follows it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct GetWayLink {
    /// A BagDefine::Source.
    int id = 0;
    std::optional<int> itemTid{};
    std::optional<std::int64_t> itemId{};
    std::optional<int> argument{};
    /// The window that it is followed from, which hides while the linked one is open.
    std::string frontView{};
};
