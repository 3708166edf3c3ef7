// What a bot has beyond what its map record shows: its mount's and wings' steps and its companions. All of it follows
// from the bot's id, so that the boards and a lookup of the bot agree, and so that it stays the same from one request
// to the next.
#pragma once

#include <string>
#include <vector>

#include "protocol/PetRecords.h"
#include "protocol/SceneRecords.h"

namespace dev::BotStanding {

/// A number from 0 to 999 that stands for the bot.
int seedOf(const std::string& botId);
int mountStep(const std::string& botId);
int wingStep(const std::string& botId);
/// Its companions, the one that fights first; the fighting one has the most fight power.
std::vector<PetRecord> petsOf(const std::string& botId, const MapPlayerRecord& looks);

}  // namespace dev::BotStanding
