// The auction windows' item name: the name, "*" and the count inside a font element of the item's quality.
#pragma once

#include <string>

namespace AuctionLooks {

std::string lotName(int itemTid, int count);

}  // namespace AuctionLooks
