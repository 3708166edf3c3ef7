/*
 * Computes the amounts in the donation window and the requests a press of donate leads to, without
 * sending or storing anything. The step functions take the current amount and the Holding and
 * return a new amount, with a text id when refused. donate() then checks the final amounts against
 * the holding again, and keepCovered() clears amounts that the holding no longer covers.
 */
#include "zelgame/guild/model/donation/GuildDonation.h"

#include <algorithm>
#include <charconv>

#include "texts/common.h"
#include "texts/guild.h"

namespace GuildDonation {
namespace {

std::optional<std::int64_t> numberOf(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12a" stops early and is rejected, as are an empty text and
    // a value too large for 64 bits.
    if (error != std::errc{} || end != text.data() + text.size()) return {};
    return value;
}

}  // namespace

Step goldUp(std::int64_t amount, const Holding& holding) {
    if (amount >= holding.gold) return {amount, text::NotEnoughGold};
    return {amount + 1};
}

Step goldAddBig(std::int64_t amount, const Holding& holding) {
    // The step is all or nothing: with 250 gold and 200 entered, 300 is too much, so the amount
    // stays 200 rather than rising to 250.
    if (amount + GOLD_BIG_STEP > holding.gold) return {amount, text::NotEnoughGold};
    return {amount + GOLD_BIG_STEP};
}

Step tokenUp(std::int64_t amount, const Holding& holding) {
    // The order decides which message shows: a used-up allowance comes first, then too few tokens,
    // then an allowance reached by the entered amount.
    if (holding.allowance <= 0) return {amount, text::GuildTokenAllowanceUsedUp};
    if (amount >= holding.tokens) return {amount, text::NotEnoughItems};
    if (amount >= holding.allowance) return {amount, text::GuildTokenAllowanceReached};
    return {amount + 1};
}

Step tokenMost(std::int64_t amount, const Holding& holding) {
    if (holding.tokens <= 0) return {amount, text::NotEnoughItems};
    if (holding.allowance <= 0) return {amount, text::GuildTokenAllowanceUsedUp};
    // The smaller limit wins: 8 tokens with an allowance of 5 gives 5. Both are above 0 here, so
    // the result is too.
    return {std::min(holding.allowance, holding.tokens)};
}

Step down(std::int64_t amount) {
    if (amount <= 0) return {.amount = 0, .atBottom = true};
    return {amount - 1};
}

Step goldTyped(const std::string& text, std::int64_t amount, const Holding& holding) {
    const auto typed = numberOf(text);
    if (!typed) return {amount};
    if (*typed > holding.gold) return {0, text::NotEnoughGold};
    return {*typed};
}

Step tokenTyped(const std::string& text, std::int64_t amount, const Holding& holding) {
    const auto typed = numberOf(text);
    if (!typed) return {amount};
    if (*typed > holding.tokens) return {0, text::NotEnoughItems};
    if (*typed > holding.allowance) return {0, text::GuildTokenAllowanceReached};
    return {*typed};
}

Press donate(std::int64_t gold, std::int64_t tokens, const Holding& holding) {
    Press press;
    if (gold <= 0 && tokens <= 0) {
        // With nothing to give, asking for an amount would send the player looking for one in vain.
        const bool hasNothing = holding.gold <= 0 && (holding.tokens <= 0 || holding.allowance <= 0);
        press.messages.push_back(hasNothing ? text::NotEnoughGold : text::GuildDonateNothing);
        return press;
    }
    // Gold and tokens are judged separately, so a refusal of one does not hold back the other.
    // Entering 50 gold with 20 held and 3 tokens with 5 held gives the gold message and one token
    // request.
    if (gold > holding.gold) {
        press.messages.push_back(text::NotEnoughGold);
    } else if (gold > 0) {
        press.requests.push_back({KIND_GOLD, gold});
    }
    if (tokens > holding.tokens) {
        press.messages.push_back(text::NotEnoughItems);
    } else if (tokens > 0) {
        press.requests.push_back({KIND_TOKEN, tokens});
    }
    return press;
}

std::int64_t keepCovered(std::int64_t amount, std::int64_t held) {
    // An uncovered amount drops to 0, not to what is left: 30 entered with 20 held gives 0.
    return held < amount ? 0 : amount;
}

std::int64_t contributionOf(const GuildMemberVo& member, RankBy by) {
    return by == RankBy::Today ? member.dailyContribution : member.donateContribution;
}

std::vector<GuildMemberVo> ranking(std::vector<GuildMemberVo> members, RankBy by) {
    // The sort is not stable, so members equal in both contribution and fight may come out in any
    // order. It works on the by-value copy and leaves the caller's list as it was.
    std::ranges::sort(members, [by](const GuildMemberVo& left, const GuildMemberVo& right) {
        const auto leftGiven = contributionOf(left, by), rightGiven = contributionOf(right, by);
        if (leftGiven != rightGiven) return leftGiven > rightGiven;
        return left.playerFight > right.playerFight;
    });
    return members;
}

}  // namespace GuildDonation
