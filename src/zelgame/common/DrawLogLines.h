// The lines of a draw log window: the player's own draws, and the whole server's, where the player's own name stands
// out from the others'. Names and item names come from the server and show as they are written.
#pragma once

#include <cstdint>
#include <string>

struct ItemDataRow;

namespace DrawLogLines {

inline constexpr auto OWN_NAME_COLOUR = "#1568d8";
inline constexpr auto OTHER_NAME_COLOUR = "#9c6737";

/// The item's name in the colour of its default quality.
std::string itemName(const ItemDataRow& item);
/// "date got name×count".
std::string own(std::int64_t time, std::int64_t count, const ItemDataRow& item);
/// "date player got name×count"; the player's name in its colour, by comparison with the main player's.
std::string server(std::int64_t time, const std::string& playerName, const ItemDataRow& item, std::int64_t count);
/// Even rows (from 1) show the stripe.
inline bool isStriped(int index0) {
    return (index0 + 1) % 2 == 0;
}

}  // namespace DrawLogLines
