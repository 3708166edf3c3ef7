// What the donation window lets a member enter and give: gold up to the gold held, guild tokens up to the tokens
// held and today's allowance, and the members' ranking by contribution.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zelgame/guild/model/vo/GuildMemberVo.h"

namespace GuildDonation {

constexpr int GUILD_TOKEN_TID = 2080001;
constexpr int KIND_GOLD = 0;
constexpr int KIND_TOKEN = 1;
constexpr std::int64_t GOLD_BIG_STEP = 100;

struct Holding {
    std::int64_t gold = 0;
    std::int64_t tokens = 0;
    /// Tokens that may still be given today.
    std::int64_t allowance = 0;
};

/// An entered amount after a step: the new amount, and the text shown when the step was refused (which also ends
/// a hold-to-repeat).
struct Step {
    std::int64_t amount = 0;
    std::optional<int> refusal{};
    /// A step down at 0: nothing to say, but the repeat ends.
    bool atBottom = false;

    bool endsRepeat() const { return refusal || atBottom; }
};

Step goldUp(std::int64_t amount, const Holding& holding);
Step goldAddBig(std::int64_t amount, const Holding& holding);
Step tokenUp(std::int64_t amount, const Holding& holding);
Step tokenMost(std::int64_t amount, const Holding& holding);
/// For either kind: down to 0, where the repeat ends (without a message).
Step down(std::int64_t amount);
/// A typed text: not a number keeps the amount; above what may be given sets 0 with the reason.
Step goldTyped(const std::string& text, std::int64_t amount, const Holding& holding);
Step tokenTyped(const std::string& text, std::int64_t amount, const Holding& holding);

struct Request {
    int kind = KIND_GOLD;
    std::int64_t amount = 0;
    bool operator==(const Request&) const = default;
};
/// One press of donate: the requests to send, gold first, and the messages to show.
struct Press {
    std::vector<Request> requests;
    std::vector<int> messages;
};
Press donate(std::int64_t gold, std::int64_t tokens, const Holding& holding);

/// After a donation: an amount no longer covered by what is held returns to 0.
std::int64_t keepCovered(std::int64_t amount, std::int64_t held);

enum class RankBy { Today = 1, AllTime = 2 };
std::int64_t contributionOf(const GuildMemberVo& member, RankBy by);
/// By the chosen contribution, then by fight, both highest first.
std::vector<GuildMemberVo> ranking(std::vector<GuildMemberVo> members, RankBy by);

}  // namespace GuildDonation
