/*
 * Pins the rules for entering and sending a donation of gold and guild tokens, as pure functions
 * without a window. The stepping functions take the entered amount and a Holding, and answer with
 * a Step that carries the new amount and, at a limit, the text id of the refusal. donate then
 * turns both amounts into requests and messages, keepCovered trims what stays entered, and ranking
 * orders the members for the board.
 */
#include <gtest/gtest.h>

#include "texts/common.h"
#include "texts/guild.h"
#include "zelgame/guild/model/donation/GuildDonation.h"

namespace {

using namespace GuildDonation;

TEST(GuildDonationRules, EachStepStopsAtItsFirstLimitWithItsReason) {
    struct Case {
        const char* what;
        Step step;
        std::int64_t amount;
        std::optional<int> refusal;
    };
    // Tokens run out before the allowance here (4 against 6), so a token refusal with this holding
    // comes from the tokens held.
    const Holding some{.gold = 150, .tokens = 4, .allowance = 6};
    const Holding noAllowance{.gold = 0, .tokens = 4, .allowance = 0};
    // An empty refusal means that the step went through. The refused steps differ in what they
    // leave: adding 100 to 51 would make 151, above the 150 held, so 51 stays and is not raised to
    // 150. Typing 151 gives 0 instead, while text that is no number leaves the earlier 3 without a
    // message.
    const Case cases[] = {
        {"gold up", goldUp(3, some), 4, {}},
        {"gold up at the gold held", goldUp(150, some), 150, text::NotEnoughGold},
        {"gold up without gold", goldUp(0, noAllowance), 0, text::NotEnoughGold},
        {"add 100 that fits", goldAddBig(50, some), 150, {}},
        {"add 100 beyond the gold held keeps the amount", goldAddBig(51, some), 51, text::NotEnoughGold},
        {"token up with no allowance left", tokenUp(0, noAllowance), 0, text::GuildTokenAllowanceUsedUp},
        {"token up at the tokens held", tokenUp(4, some), 4, text::NotEnoughItems},
        {"token up at the allowance", tokenUp(2, {.gold = 0, .tokens = 9, .allowance = 2}), 2,
         text::GuildTokenAllowanceReached},
        {"most: the smaller of both", tokenMost(0, some), 4, {}},
        {"most without tokens", tokenMost(0, {.allowance = 0}), 0, text::NotEnoughItems},
        {"most without allowance", tokenMost(1, noAllowance), 1, text::GuildTokenAllowanceUsedUp},
        {"typed gold", goldTyped("120", 3, some), 120, {}},
        {"typed gold above the gold held", goldTyped("151", 3, some), 0, text::NotEnoughGold},
        {"typed text that is no number", goldTyped("1a", 3, some), 3, {}},
        {"typed tokens above both: holding first", tokenTyped("9", 1, some), 0, text::NotEnoughItems},
        {"typed tokens above the allowance", tokenTyped("5", 1, {.tokens = 9, .allowance = 4}), 0,
         text::GuildTokenAllowanceReached},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(test.step.amount, test.amount) << test.what;
        EXPECT_EQ(test.step.refusal, test.refusal) << test.what;
        // In this table a repeat ends exactly where a step is refused; down(0) below is the case
        // that ends it without a refusal.
        EXPECT_EQ(test.step.endsRepeat(), test.refusal.has_value()) << test.what;
    }
    EXPECT_EQ(down(2).amount, 1);
    EXPECT_TRUE(down(0).endsRepeat()) << "at 0 the repeat ends";
    EXPECT_FALSE(down(0).refusal) << "quietly";
}

TEST(GuildDonationRules, OnePressSendsGoldThenTokensAndRefusesWhatIsNotHeld) {
    const Holding held{.gold = 100, .tokens = 3, .allowance = 0};
    const Press both = donate(100, 3, held);
    EXPECT_EQ(both.requests, (std::vector<Request>{{KIND_GOLD, 100}, {KIND_TOKEN, 3}}))
        << "the allowance is the server's to check";
    EXPECT_TRUE(both.messages.empty());

    // 101 is one more than the gold held. The refused gold does not hold back the tokens, which
    // still go out.
    const Press tooMuchGold = donate(101, 2, held);
    EXPECT_EQ(tooMuchGold.requests, (std::vector<Request>{{KIND_TOKEN, 2}}));
    EXPECT_EQ(tooMuchGold.messages, (std::vector<int>{text::NotEnoughGold}));

    // With 100 gold in hand the player is only told that he entered nothing.
    EXPECT_EQ(donate(0, 0, held).messages, (std::vector<int>{text::GuildDonateNothing}));
    EXPECT_TRUE(donate(0, 0, held).requests.empty());
    EXPECT_EQ(donate(0, 0, {.gold = 0, .tokens = 5, .allowance = 0}).messages, (std::vector<int>{text::NotEnoughGold}))
        << "with nothing that may be given, what is missing is said";

    // The second argument is what is still held: 3 entered against 0 left falls to 0.
    EXPECT_EQ(keepCovered(3, 0), 0) << "all tokens given";
    EXPECT_EQ(keepCovered(100, 400), 100) << "gold still covered stays entered";
}

TEST(GuildDonationRules, MembersRankByTheChosenContributionThenByFight) {
    const auto member = [](std::string id, std::int64_t fight, std::int64_t allTime, std::int64_t today) {
        GuildMemberVo vo;
        vo.playerId = std::move(id);
        vo.playerFight = fight;
        vo.donateContribution = allTime;
        vo.dailyContribution = today;
        return vo;
    };
    const std::vector<GuildMemberVo> members{member("1", 10, 500, 20), member("2", 90, 100, 20),
                                             member("3", 50, 900, 5)};
    const auto ids = [](const std::vector<GuildMemberVo>& ranked) {
        std::vector<std::string> order;
        for (const auto& member : ranked) order.push_back(member.playerId);
        return order;
    };
    // Members 1 and 2 tie at 20 today, so the fight decides, 90 before 10. By all time the order
    // is 900, 500, 100 and no tie arises.
    EXPECT_EQ(ids(ranking(members, RankBy::Today)), (std::vector<std::string>{"2", "1", "3"}));
    EXPECT_EQ(ids(ranking(members, RankBy::AllTime)), (std::vector<std::string>{"3", "1", "2"}));
}

}  // namespace
