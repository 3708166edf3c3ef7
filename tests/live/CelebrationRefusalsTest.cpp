// The celebrations and races of a new server, of the activity cycle and of a merge pay only a player whose function
// has opened, whatever the client sends: below the function's level a claim that would pay is refused, says the
// function is not open and gives nothing; the same claim pays once the player has the level.
#include <functional>
#include <string>
#include <vector>

#include "devserver/topics/bag/Bag.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/CombSerCelebrateProtocol.h"
#include "protocol/FourDaysCelebrationProtocol.h"
#include "protocol/MergeActivityProtocol.h"
#include "protocol/OpenActivityPayProtocol.h"
#include "protocol/OpenActivityProtocol.h"
#include "protocol/OpenServerRankProtocol.h"
#include "protocol/SevenDaysCelebrateProtocol.h"
#include "protocol/SysProtocol.h"
#include "texts/common.h"

namespace {

using namespace std::chrono_literals;

struct RefusedClaim {
    const char* what;
    int requestId;
    /// What makes the claim due, as a game master types it.
    std::vector<std::string> setUp;
    std::function<void(RawPlayer&)> send;
    /// The item that the claim pays.
    int paid;
};

class CelebrationRefusals : public AgainstServer {
protected:
    static constexpr int COPPER = 10012;
    static constexpr int BOUND_GOLD = 10002;
    static constexpr int PRIMARY_EXP = 2050001;
    static constexpr int MIDDLE_EXP = 2060001;
    static constexpr int CYCLE_FRAGMENT = 2210002;
    static constexpr int MERGE_LOGIN_GIFT = 1040001;
    static constexpr int MERGE_BOUGHT = 2030001;
    static constexpr int MERGE_BOX_CARD = 11001307;
    static constexpr int PERSONAL_GOODS = 1;
    /// Below every function of these pages: the pay pages open at 15, the celebration and promotion ranks at 20, the
    /// rest at 30.
    static constexpr int JUNIOR_LEVEL = 12;
    static constexpr int OPEN_LEVEL = 30;

    CelebrationRefusals() : AgainstServer(Link::Sockets) {}

    std::int64_t held(RawPlayer& player, int tid) { return server.topic<dev::Bag>().count(player.session(), tid); }
    static bool refusedAsClosed(RawPlayer& player, int requestId) {
        const auto errors = player.received<SC_SYS_ERROR>();
        return !errors.empty() && errors.back().packet_id == requestId &&
               errors.back().text_id == text::FunctionNotOpen;
    }
    /// A fresh character, below the level of every function here.
    std::unique_ptr<RawPlayer> junior(const std::string& account) {
        auto player = std::make_unique<RawPlayer>(server, account, RawPlayer::Unmade{});
        player->makeCharacter();
        player->gm(fmt::format("level {}", JUNIOR_LEVEL));
        return player;
    }
};

TEST_F(CelebrationRefusals, AClaimBeforeItsFunctionOpensIsRefusedAndPaysOnceItHas) {
    const std::vector<RefusedClaim> claims{
        {"the seven-day celebration's login row",
         CS_GET_QTSD_ACHI_AWARD::ID,
         {"openday 1"},
         [](RawPlayer& p) { p.send(CS_GET_QTSD_ACHI_AWARD{.type = 11, .id = 1001}); },
         COPPER},
        {"the seven-day celebration's pet box",
         CS_GET_QTSD_BOX_AWARD::ID,
         {"openday 4", "fragments 10"},
         [](RawPlayer& p) { p.send(CS_GET_QTSD_BOX_AWARD{.box_id = 1}); },
         11001307},
        {"the first day's level target",
         openactivity::CS_SEVENDAYS_TARGET_AWARD::ID,
         {"openday 1"},
         [](RawPlayer& p) { p.send(openactivity::CS_SEVENDAYS_TARGET_AWARD{.id = 1}); },
         BOUND_GOLD},
        {"the skill feedback's first row",
         openactivity::CS_XINFA_FEEDBACK_AWARD::ID,
         {"openday 5", "skillfeed 3"},
         [](RawPlayer& p) { p.send(openactivity::CS_XINFA_FEEDBACK_AWARD{.id = 1}); },
         BOUND_GOLD},
        {"the first promotion rank's target",
         CS_RANK_ACTIVITY_AWARD::ID,
         {"openday 1", "counter 4 70"},
         [](RawPlayer& p) { p.send(CS_RANK_ACTIVITY_AWARD{.type = 1, .sort = 5}); },
         MIDDLE_EXP},
        {"the four-day celebration's login row",
         CS_GET_ACHI_AWARD::ID,
         {"openday 9", "cycle 2"},
         [](RawPlayer& p) { p.send(CS_GET_ACHI_AWARD{.type = 11, .id = 2201}); },
         CYCLE_FRAGMENT},
        {"the fight race's own target",
         CS_SPEED_RANK_AWARD::ID,
         {"openday 9", "cycle 2"},
         [](RawPlayer& p) {
             p.send(CS_SPEED_RANK_PANEL{});  // the race counts his rise from here
             p.gm("counter 2 900000");
             p.send(CS_SPEED_RANK_PANEL{});
             p.gm("speedcalc");
             p.send(CS_SPEED_RANK_AWARD{.rank_type = 10, .sort = 4});
         },
         PRIMARY_EXP},
        {"the merge's login gift",
         CS_MERGE_LOGIN_AWARD::ID,
         {"openday 9", "mergeday 1 1"},
         [](RawPlayer& p) { p.send(CS_MERGE_LOGIN_AWARD{}); },
         MERGE_LOGIN_GIFT},
        {"the merge's own buying",
         CS_MERGE_BUYING_BUY::ID,
         {"openday 9", "mergeday 1 1", "gold 1000"},
         [](RawPlayer& p) { p.send(CS_MERGE_BUYING_BUY{.type = PERSONAL_GOODS, .id = 1}); },
         MERGE_BOUGHT},
        {"the merge celebration's login row",
         CS_GET_MERGE_KH_ACHI_AWARD::ID,
         {"openday 9", "mergeday 1 1"},
         [](RawPlayer& p) { p.send(CS_GET_MERGE_KH_ACHI_AWARD{.type = 11, .id = 1001}); },
         COPPER},
        {"the merge celebration's pet box",
         CS_GET_MERGE_KH_BOX_AWARD::ID,
         {"openday 9", "mergeday 4 1", "fragments 10"},
         [](RawPlayer& p) { p.send(CS_GET_MERGE_KH_BOX_AWARD{.box_id = 1}); },
         MERGE_BOX_CARD},
    };
    char account = 'a';
    for (const RefusedClaim& claim : claims) {
        SCOPED_TRACE(claim.what);
        const auto player = junior(fmt::format("jr{}", account++));
        for (const std::string& line : claim.setUp) player->gm(line);
        advance(1s);
        const std::int64_t before = held(*player, claim.paid);
        player->forget();
        claim.send(*player);
        advance(0.5s);
        EXPECT_TRUE(refusedAsClosed(*player, claim.requestId));
        EXPECT_EQ(held(*player, claim.paid), before) << "nothing is paid";

        player->gm(fmt::format("level {}", OPEN_LEVEL));
        advance(0.5s);
        claim.send(*player);
        advance(0.5s);
        EXPECT_GT(held(*player, claim.paid), before) << "the same claim pays once the function is open";
        player->gm("cycleend");
    }
}

}  // namespace
