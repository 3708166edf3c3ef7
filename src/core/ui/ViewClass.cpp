/*
 * Shows passArguments what is left of a list from a given index on.
 */
#include "core/ui/ViewClass.h"

#include <algorithm>

bool ViewClass::hasArgumentFrom(const ViewArgs& args, std::size_t index) {
    return std::ranges::any_of(argumentsFrom(args, index), [](const ViewArg& arg) { return static_cast<bool>(arg); });
}

ViewArgs ViewClass::argumentsFrom(const ViewArgs& args, std::size_t index) {
    // The index is capped: 5 with 3 arguments gives an empty list.
    return ViewArgs(args.begin() + static_cast<std::ptrdiff_t>(std::min(index, args.size())), args.end());
}
