// The field bosses on the server: everyone who enters a boss during its opening fights it on one copy, an ordinary
// place takes tickets and an extra one gold, tickets are bought for gold, and a fallen boss stays closed.
#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/field/Field.h"
#include "devserver/topics/field/FieldBosses.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/BattleProtocol.h"
#include "protocol/DupProtocol.h"
#include "protocol/ExtraterritorialWarProtocol.h"
#include "protocol/MapProtocol.h"
#include "schema/dup_config.h"
#include "schema/region_boss.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"

using namespace std::chrono_literals;

namespace {

// Serves both as the boss's id in the lists and as the dungeon id in requests and wave
// configuration.
constexpr int FIELD_BOSS = 10001;

// Only raw players take part here. The helpers read two sources: enteredOf and isOpen tell what a
// player was last sent, while gold and tickets ask the server's own state.
class FieldBossesPlay : public AgainstServer {
protected:
    FieldBossesPlay() : AgainstServer(Link::Memory) {}

    dev::World& world() { return server.topic<dev::World>(); }
    // Dereferenced unchecked, so the configuration must hold the boss. Costs and ticket counts are
    // taken from this row, which lets most expectations follow the configuration.
    static const RegionBossRow& row() { return *ConfigManager::getExtraterritorialBossConfig(FIELD_BOSS); }

    // Leaves the player on the field with the gold to buy tickets. He arrives twice: first on the
    // map he starts on, then on the field that the entry request sends him to.
    void toField(RawPlayer& player) {
        player.gm("level 45");
        // Opened below its own level, which is past every difficulty's, so that the harder ones' levels still bar him.
        server.topic<dev::Progress>().openFunction(player.session(), FuncId::ExtraterritorialWar);
        player.gm("gold 1000");
        arrive(player);
        player.send(CS_ENTER_REGION{});
        advance(0.1s);
        arrive(player);
    }
    // A payFlag of 0 asks for an ordinary place, paid in tickets; 1 asks for an extra place, paid
    // in gold.
    int applyForTheBoss(RawPlayer& player, int payFlag = 0) { return applyFor(player, FIELD_BOSS, payFlag); }
    // Kills only the monsters present at the call, so each later wave needs a call of its own.
    void killAll(RawPlayer& player) {
        for (const auto monster : monstersOf(player)) kill(player, *monster);
    }
    // Needs at least one refresh received and the boss in its list, as neither is checked. The
    // count is the one this player was told, which lets a test ask it of somebody who has not
    // entered.
    static int enteredOf(RawPlayer& player) {
        const auto list = player.received<SC_REFRESH_BOSS>().back().boss_list;
        return std::ranges::find(list, FIELD_BOSS, &BossParticipantsRecord::id)->enter_num;
    }
    // Reads the last refresh under the same conditions as enteredOf, so time must be advanced
    // after a change before asking.
    static bool isOpen(RawPlayer& player) {
        const auto list = player.received<SC_REFRESH_BOSS>().back().boss_list;
        return std::ranges::find(list, FIELD_BOSS, &BossParticipantsRecord::id)->is_open == 1;
    }
    std::int64_t gold(RawPlayer& player) {
        return server.topic<dev::Players>().get(player.session(), AttributeConsts::UPDATE_GOLD);
    }
    // Counts the tickets of FIELD_BOSS only; the harder bosses have keys of their own.
    std::int64_t tickets(RawPlayer& player) { return server.topic<dev::Bag>().count(player.session(), row().boss_key); }
};

TEST_F(FieldBossesPlay, TwoPlayersFightOneCopyTheSecondJoiningTheWaveWhereItStandsAndTheFallClosesTheBoss) {
    RawPlayer first(server, "fbone");
    RawPlayer second(server, "fbtwo");
    RawPlayer late(server, "fblate");
    for (RawPlayer* player : {&first, &second, &late}) toField(*player);
    first.gm("fieldboss 1");
    advance(1.1s);
    ASSERT_TRUE(isOpen(first));

    EXPECT_EQ(applyForTheBoss(first), dev::FieldBosses::TicketsShort) << "an ordinary place takes tickets";
    // Taken after the refused entry and before the purchase, so the difference is the price of one
    // ticket.
    const std::int64_t before = gold(first);
    first.send(CS_DUP_REGION_BUY{.dup_id = FIELD_BOSS});
    advance(0.1s);
    EXPECT_EQ(first.received<SC_DUP_REGION_BUY>().back().value, 1);
    EXPECT_EQ(gold(first), before - row().price.at(0).cost);
    EXPECT_EQ(first.received<SC_DUP_MULTI_REGION_PANEL>().back().ticket_list.front().times, 1);
    // One purchase yields all the tickets that an entry needs, which is why none is left after it.
    ASSERT_EQ(tickets(first), row().key_num);
    ASSERT_EQ(applyForTheBoss(first), dev::Dungeons::Granted);
    EXPECT_EQ(tickets(first), 0) << "the entry takes the tickets";
    EXPECT_EQ(enteredOf(second), 1) << "everyone hears of the place taken";
    arrive(first);
    advance(4s);
    // Clears the first wave before the second player applies, so that he comes in during the pause
    // between two waves.
    killAll(first);
    EXPECT_TRUE(monstersOf(first).empty()) << "the second wave waits out its pause";

    // Without tickets, an extra place costs its price and the next ticket's.
    const std::int64_t secondsGold = gold(second);
    ASSERT_EQ(applyForTheBoss(second, 1), dev::Dungeons::Granted);
    // He has bought no ticket today, so the next ticket's price is the first in the list, the same
    // that the first player paid.
    EXPECT_EQ(gold(second), secondsGold - row().extra_price - row().price.at(0).cost);
    arrive(second);
    EXPECT_EQ(world().actorOf(second.session())->place(), world().actorOf(first.session())->place()) << "one copy";
    // The index counts from 1 and already names the wave to come, though no monster of it stands
    // yet.
    EXPECT_EQ(second.received<SC_DUP_REGION_MULTI_TRACE>().back().wave_index, 2) << "joined where the fight stands";
    EXPECT_TRUE(monstersOf(second).empty());
    EXPECT_EQ(applyForTheBoss(second), dev::Dungeons::AlreadyInside);

    // Outlasts the pause between the waves.
    advance(11s);
    // The same second wave, counted from 0 in the configuration.
    const auto& secondWave = ConfigManager::getDupCfg(FIELD_BOSS)->mission_list.at(1).mon_list;
    EXPECT_EQ(monstersOf(first).size(), secondWave.size()) << "the wave comes once for both";
    // The players take turns, the second clearing this wave and the first the last one, so both
    // have dealt damage when the ranking is read.
    killAll(second);
    advance(11s);
    killAll(first);
    EXPECT_EQ(first.received<SC_DUP_PASS_PROMPT>().size(), 1U);
    EXPECT_EQ(second.received<SC_DUP_PASS_PROMPT>().size(), 1U) << "both have brought it down";
    EXPECT_EQ(first.received<SC_REGION_PLAYER_HURTRANK>().back().list.size(), 2U) << "both are ranked";

    // This player never entered, so the closing holds for those who had no part in the fall as
    // well.
    EXPECT_FALSE(isOpen(late)) << "a fallen boss is closed until its next opening";
    late.gm("item 34010001 1");
    advance(0.1s);
    EXPECT_EQ(applyForTheBoss(late), dev::FieldBosses::Closed);
    const auto entered = first.received<SC_DUP_MULTI_REGION_PANEL>().back().entered_list;
    EXPECT_EQ(std::ranges::find(entered, FIELD_BOSS, &BossEnteredRecord::dup_id)->is_entered, 1);
}

// A boss's tickets, like the field dungeons', are sold once the field's function is open, and as many a day as the
// boss has prices.
TEST_F(FieldBossesPlay, BossTicketsAreSoldOnceTheFieldOpensAndNoMoreThanTheirPrices) {
    RawPlayer player(server, "fbbuy");
    player.gm("gold 1000");
    arrive(player);
    // The baseline for both halves: the refused purchase must leave it whole, and the later ones
    // may take only the listed prices.
    const std::int64_t before = gold(player);
    player.send(CS_DUP_REGION_BUY{.dup_id = FIELD_BOSS});
    advance(0.1s);
    EXPECT_TRUE(player.received<SC_DUP_REGION_BUY>().empty()) << "not before the field's function";
    EXPECT_EQ(gold(player), before);
    EXPECT_EQ(tickets(player), 0);

    server.topic<dev::Progress>().openFunction(player.session(), FuncId::ExtraterritorialWar);
    // Runs one round more than there are prices: with two prices it sends three requests, and only
    // two are answered.
    for (std::size_t round = 0; round <= row().price.size(); ++round)
        player.send(CS_DUP_REGION_BUY{.dup_id = FIELD_BOSS});
    advance(0.1s);
    EXPECT_EQ(player.received<SC_DUP_REGION_BUY>().size(), row().price.size());
    EXPECT_EQ(tickets(player), static_cast<std::int64_t>(row().price.size()));
    // Each purchase moves on to the next price in the list. The sum names two entries, so it fits
    // a row with exactly two prices.
    EXPECT_EQ(gold(player), before - row().price.at(0).cost - row().price.at(1).cost);
}

TEST_F(FieldBossesPlay, EachDifficultyIsABossOfItsOwnFromItsLevelForItsOwnTickets) {
    // At the level 45 that toField gives, the first of these admits the player and the second does
    // not.
    constexpr int HARDER = 10002, HARDEST = 10004;
    const RegionBossRow& harder = *ConfigManager::getExtraterritorialBossConfig(HARDER);
    const RegionBossRow& hardest = *ConfigManager::getExtraterritorialBossConfig(HARDEST);
    RawPlayer player(server, "fbhard");
    toField(player);
    player.gm("fieldboss 1");
    // The hardest boss's tickets are granted in full, so that only the level can bar him there;
    // the harder one's are left one short, so that only the count can.
    player.gm(fmt::format("item {} {}", hardest.boss_key, hardest.key_num));
    player.gm(fmt::format("item {} {}", harder.boss_key, harder.key_num - 1));
    advance(1.1s);
    EXPECT_EQ(applyFor(player, HARDEST), dev::Dungeons::LevelTooLow) << "its own level";
    EXPECT_EQ(applyFor(player, HARDER), dev::FieldBosses::TicketsShort) << "its own count of its own tickets";
    player.gm(fmt::format("item {} 1", harder.boss_key));
    advance(0.1s);
    ASSERT_EQ(applyFor(player, HARDER), dev::Dungeons::Granted);
    // The entry takes exactly key_num tickets of its own kind, and the other boss's stay
    // untouched.
    EXPECT_EQ(server.topic<dev::Bag>().count(player.session(), harder.boss_key), 0);
    EXPECT_EQ(server.topic<dev::Bag>().count(player.session(), hardest.boss_key), hardest.key_num);
}

TEST_F(FieldBossesPlay, AFieldDungeonsClearRaisesTheDaysActivity) {
    constexpr int NETHER = 9001;
    RawPlayer player(server, "fbclr");
    toField(player);
    player.gm("item 34010041 1");
    advance(0.1s);
    player.send(CS_DUP_APPLY{.dup_id = NETHER});
    advance(0.1s);
    ASSERT_EQ(player.received<SC_DUP_APPLY>().back().result, dev::Dungeons::Granted);
    arrive(player);
    advance(4s);
    // A single call is enough here, as this dungeon passes once its one wave has fallen.
    killAll(player);
    ASSERT_EQ(player.received<SC_DUP_PASS_PROMPT>().size(), 1U);
    // The player is new and has cleared nothing else, so his whole activity equals what one clear
    // gives.
    EXPECT_EQ(player.received<SC_UPDATE_ACTIVE_INFO>().back().active_value, dev::Field::ACTIVITY_A_CLEAR);
}

}  // namespace
