// Bots that fight in the peak competition: borrowed from their roaming with an arena's figures, and sent back.
#pragma once

#include <cstdint>

#include "devserver/server/Server.h"

namespace dev {

struct PeakEntrant;

struct BotFigures {
    std::int64_t hp = 0;
    std::int64_t attack = 0;
    std::int64_t defense = 0;
};

namespace PeakBots {

/// Keeps the map it roamed, the first time.
void borrow(Server& server, PeakEntrant& entrant, BotFigures figures);
/// Back to its roaming, with its figures of before, on the map it roamed.
void giveBack(Server& server, PeakEntrant& entrant);

}  // namespace PeakBots

}  // namespace dev
