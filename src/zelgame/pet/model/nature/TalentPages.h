// Where a pet's talent skills stand in the attribute tab's pager, and what raising one asks of the player.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace TalentPages {

constexpr int CELLS = 12;

/// One page more than the skills fill, so that the add marker has room.
int pageCount(int skills);
/// From 0, for a position from 1.
int pageOf(int position);
/// 1 to 12.
int cellOf(int position);
int positionOf(int page, int cell);

/// The owned experience as the skill page writes it.
std::string ownedText(std::int64_t experience);

/// Gold and bound gold together that buying the missing experience takes.
std::int64_t autoBuyGold(std::int64_t cost, std::int64_t experience);

}  // namespace TalentPages
