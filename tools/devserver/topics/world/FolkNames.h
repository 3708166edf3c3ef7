// The names that the server's own people go by: its bots, the members of its sample guilds, the wanderers who apply to
// a guild, the guards of the territory war's camps, those who fill the boards and the rivals of the pet arena and the
// pet boss. Each is a surname and a given name of one letter, as many players of the world go by, and so never one
// that the creation screen offers, whose given names have two.
#pragma once

#include <string>

namespace dev {

/// Numbers apart by a kind's start keep the kinds' people apart.
enum class Folk {
    BOT = 0,
    GUILD_MEMBER = 200,
    DEMO_MEMBER = 650,
    WAR_GUARD = 700,
    WANDERER = 900,
    RANKED = 1200,
    ARENA_RIVAL = 1400,
    BOSS_RIVAL = 1520
};

/// The name of the n-th person of a kind, from 1. Within the first names of the table no two numbers of any kinds share
/// one, and no two of fewer than forty numbers in a row share a surname or a given name; later numbers come round to
/// the first again.
std::string folkName(Folk kind, int number, int sex);

}  // namespace dev
