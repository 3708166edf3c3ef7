// Smithy, exchange and gem requests that no window sends, over the wire: counts of the player's own choosing and
// works before their functions open are refused and take nothing, and a count within the rules is made whole.
#include <functional>
#include <tuple>

#include "devserver/topics/bag/Bag.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/ExchangeProtocol.h"
#include "protocol/MailProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/SysProtocol.h"
#include "texts/common.h"
#include "texts/forging.h"

namespace {

class SmithyRefusals : public AgainstServer {
protected:
    SmithyRefusals() : AgainstServer(Link::Sockets) {}

    /// Five stones exchange for a good one, any number of times.
    static constexpr int STONE_EXCHANGE = 1;
    static constexpr int STONE = 2030001;
    static constexpr int GOOD_STONE = 2030002;
    static constexpr int STONES_AN_EXCHANGE = 5;
    /// Four pills and two feathers exchange for a better pill, five times at most.
    static constexpr int PILL_EXCHANGE = 2;
    static constexpr int PILL = 2010001;
    static constexpr int FEATHER = 2020001;
    static constexpr int BETTER_PILL = 2010002;
    static constexpr int PILL_TIMES = 5;
    /// Thirty shards compose the fire qilin's look, one at a time.
    static constexpr int APPEARANCE = 30010001;
    static constexpr int APPEARANCE_SHARD = 2260001;
    static constexpr int SHARDS_A_LOOK = 30;
    /// A first reincarnation's piece: ten iron and two stardust.
    static constexpr int MADE_PIECE = 36701003;
    static constexpr int IRON = 2280001;
    static constexpr int STARDUST = 2280002;
    static constexpr int SWORD = 26010002;
    static constexpr int ATTACK_GEM = 35010001;

    std::int64_t holds(RawPlayer& player, int tid) { return server.topic<dev::Bag>().count(player.session(), tid); }
    /// Puts on the sword that the bag holds; whether it held one.
    static bool wearSword(RawPlayer& player) {
        const auto& items = dev::Bag::items(player.character());
        const auto sword = std::ranges::find(items, SWORD, &ItemRecord::tid);
        if (sword == items.end()) return false;
        player.send(CS_ON_EQUIP{sword->id});
        return true;
    }
};

TEST_F(SmithyRefusals, AnExchangeWaitsForItsFunctionAndTakesACountOnlyWithinItsTimesAndMaterials) {
    RawPlayer player(server, "trader", RawPlayer::Unmade{});
    player.makeCharacter();
    player.gm("level 15");  // the exchange opens at 20
    player.gm(fmt::format("item {} {}", STONE, STONES_AN_EXCHANGE * 2));
    EXPECT_EQ(player.refusalOf(CS_REQUEST_EXCHANGE{.id = STONE_EXCHANGE, .count = 1}), text::FunctionNotOpen);
    EXPECT_EQ(holds(player, STONE), STONES_AN_EXCHANGE * 2);

    player.gm("level 30");
    for (const int count : {0, -3}) {
        player.send(CS_REQUEST_EXCHANGE{.id = STONE_EXCHANGE, .count = count});
        EXPECT_EQ(holds(player, GOOD_STONE), 0) << count << " exchanges";
    }
    EXPECT_EQ(player.refusalOf(CS_REQUEST_EXCHANGE{.id = STONE_EXCHANGE, .count = 3}), text::NotEnoughMaterial);
    EXPECT_EQ(holds(player, STONE), STONES_AN_EXCHANGE * 2) << "materials for two do not pay for three";
    player.send(CS_REQUEST_EXCHANGE{.id = STONE_EXCHANGE, .count = 2});
    EXPECT_EQ(holds(player, GOOD_STONE), 2);
    EXPECT_EQ(holds(player, STONE), 0);

    player.gm(fmt::format("item {} {}", PILL, 4 * (PILL_TIMES + 1)));
    player.gm(fmt::format("item {} {}", FEATHER, 2 * (PILL_TIMES + 1)));
    EXPECT_EQ(player.refusalOf(CS_REQUEST_EXCHANGE{.id = PILL_EXCHANGE, .count = PILL_TIMES + 1}),
              text::ExchangeNoTimes);
    EXPECT_EQ(holds(player, BETTER_PILL), 0);
    player.forget();
    player.send(CS_REQUEST_EXCHANGE{.id = PILL_EXCHANGE, .count = PILL_TIMES});
    EXPECT_EQ(holds(player, BETTER_PILL), PILL_TIMES);
    ASSERT_EQ(player.received<SC_REQUEST_EXCHANGE>().size(), 1U);
    EXPECT_EQ(player.refusalOf(CS_REQUEST_EXCHANGE{.id = PILL_EXCHANGE, .count = 1}), text::ExchangeNoTimes);
    EXPECT_EQ(holds(player, PILL), 4) << "one exchange's materials are left";
}

TEST_F(SmithyRefusals, AnAppearanceIsComposedOneAtATimeAndAMakeCountsEachPiece) {
    RawPlayer player(server, "forger");
    player.gm("level 70");
    player.gm("copper 100000");
    player.gm(fmt::format("item {} {}", APPEARANCE_SHARD, SHARDS_A_LOOK * 2));
    EXPECT_EQ(player.refusalOf(CS_REQUEST_COMBI{.count = 2, .tid = APPEARANCE}), text::ComposeAppearanceOnce);
    EXPECT_EQ(holds(player, APPEARANCE), 0);
    EXPECT_EQ(holds(player, APPEARANCE_SHARD), SHARDS_A_LOOK * 2);
    player.send(CS_REQUEST_COMBI{.count = 1, .tid = APPEARANCE});
    EXPECT_EQ(holds(player, APPEARANCE), 1);

    player.gm(fmt::format("item {} 30", IRON));
    player.gm(fmt::format("item {} 6", STARDUST));
    for (const int count : {0, -1}) {
        player.send(CS_REQUEST_DAZAO{.count = count, .tid = MADE_PIECE});
        EXPECT_EQ(holds(player, MADE_PIECE), 0) << count << " pieces";
    }
    player.send(CS_REQUEST_DAZAO{.count = 4, .tid = MADE_PIECE});
    EXPECT_EQ(holds(player, MADE_PIECE), 0) << "iron for three does not make four";
    EXPECT_EQ(holds(player, IRON), 30);
    player.send(CS_REQUEST_DAZAO{.count = 2, .tid = MADE_PIECE});
    EXPECT_EQ(holds(player, MADE_PIECE), 2);
    EXPECT_EQ(holds(player, IRON), 10);
    EXPECT_EQ(holds(player, STARDUST), 2);
}

TEST_F(SmithyRefusals, GemsWaitForTheirFunction) {
    RawPlayer player(server, "gemcut");  // at 30, short of the gems' 50
    player.gm(fmt::format("item {} 1", SWORD));
    player.gm(fmt::format("item {} 1", ATTACK_GEM));
    ASSERT_TRUE(wearSword(player));
    EXPECT_EQ(player.refusalOf(CS_GEM_STONE_PUT_ON{.pos = 1, .tid = ATTACK_GEM}), text::FunctionNotOpen);
    EXPECT_EQ(player.refusalOf(CS_GEM_STONE_LV_UP{.pos = 1}), text::FunctionNotOpen);
    EXPECT_EQ(holds(player, ATTACK_GEM), 1);

    player.gm("level 50");
    player.send(CS_GEM_STONE_PUT_ON{.pos = 1, .tid = ATTACK_GEM});
    EXPECT_EQ(holds(player, ATTACK_GEM), 0) << "the sword's first hole is open";
}

// A gem into a hole that the worn piece does not open, into a slot with nothing worn, one not held or no gem at all,
// a gem taken out of a hole that holds none, a strengthening of a slot with nothing worn, past its top or of no slot,
// a composition short of its stones and one offered to the other sex: each leaves the bag, the purse, the levels and
// the gems as they were.
TEST_F(SmithyRefusals, GemsAndStrengtheningOutsideTheirRulesChangeNothing) {
    static constexpr int ICE_GEM = 35080001;  // of hole 8, which a first-level piece does not open
    static constexpr int ATTACK_GEM_2 = 35010002;
    static constexpr int TOP_LEVEL = 15;
    static constexpr int COPPER = 10012;
    static constexpr int HER_DRESS = 21011001;  // of 20 fragments, offered to sex 2
    static constexpr int HER_DRESS_FRAGMENT = 2240003;
    RawPlayer player(server, "prober");
    player.gm("level 60");
    player.gm("copper 100000");
    player.gm(fmt::format("item {} 1", SWORD));
    player.gm(fmt::format("item {} 2", ATTACK_GEM));
    player.gm(fmt::format("item {} 1", ICE_GEM));
    player.gm(fmt::format("item {} 20", STONE));
    player.gm(fmt::format("item {} 20", HER_DRESS_FRAGMENT));
    ASSERT_TRUE(wearSword(player));
    player.send(CS_GEM_STONE_PUT_ON{.pos = 1, .tid = ATTACK_GEM});
    player.gm(fmt::format("strength 1 {} 0", TOP_LEVEL));
    const auto standing = [&] {
        const auto& gems = player.character().kept<SC_GEM_STONE_INFO>().list;
        const auto& slots = player.character().kept<SC_EQUIP_STRENGTH>().list;
        return std::tuple{holds(player, ATTACK_GEM),
                          holds(player, ICE_GEM),
                          holds(player, STONE),
                          holds(player, COPPER),
                          holds(player, HER_DRESS_FRAGMENT),
                          gems.empty() ? std::vector<int>{} : gems.front().stone_list,
                          slots.size() < 2 ? std::vector<int>{} : std::vector{slots[0].str, slots[1].str}};
    };
    const auto before = standing();
    ASSERT_EQ(std::get<0>(before), 1) << "one gem inlaid, one held";
    ASSERT_EQ(std::get<6>(before), (std::vector{TOP_LEVEL, 0}));

    struct Case {
        const char* what;
        std::function<void()> send;
        int refusal = 0;
    };
    const Case cases[] = {
        {"a gem into a hole the piece does not open",
         [&] { player.send(CS_GEM_STONE_PUT_ON{.pos = 1, .tid = ICE_GEM}); }},
        {"a gem into a slot with nothing worn", [&] { player.send(CS_GEM_STONE_PUT_ON{.pos = 2, .tid = ATTACK_GEM}); }},
        {"a gem not held", [&] { player.send(CS_GEM_STONE_PUT_ON{.pos = 1, .tid = ATTACK_GEM_2}); }},
        {"a template that is no gem", [&] { player.send(CS_GEM_STONE_PUT_ON{.pos = 1, .tid = STONE}); }},
        {"a gem into no slot", [&] { player.send(CS_GEM_STONE_PUT_ON{.pos = 9, .tid = ATTACK_GEM}); }},
        {"a gem out of a hole that holds none", [&] { player.send(CS_GEM_STONE_PUT_OFF{.pos = 1, .tid = ICE_GEM}); }},
        {"a gem out of a slot that holds none",
         [&] { player.send(CS_GEM_STONE_PUT_OFF{.pos = 2, .tid = ATTACK_GEM}); }},
        {"a raise of a gem not inlaid", [&] { player.send(CS_GEM_STONE_LV_UP{.pos = 1, .stone_tid = ATTACK_GEM_2}); }},
        {"a strengthening of a slot with nothing worn",
         [&] { player.send(CS_EQUIP_STRENGTH{.pos = 2, .times = 1, .auto_buy = 1}); }, text::StrengthNothingWorn},
        {"a strengthening past the top", [&] { player.send(CS_EQUIP_STRENGTH{.pos = 1, .times = 1, .auto_buy = 1}); },
         text::StrengthAtTop},
        {"a strengthening of no slot", [&] { player.send(CS_EQUIP_STRENGTH{.pos = 0, .times = 1, .auto_buy = 1}); }},
        {"a composition without the stones, made up by none",
         [&] { player.send(CS_REQUEST_COMBI{.count = 7, .tid = GOOD_STONE}); }, text::ComposeMaterialShort},
        {"a dress fragment offered to the other sex",
         [&] { player.send(CS_REQUEST_COMBI{.count = 1, .tid = HER_DRESS}); }},
    };
    for (const Case& request : cases) {
        SCOPED_TRACE(request.what);
        player.forget();
        request.send();
        EXPECT_EQ(standing(), before);
        EXPECT_EQ(player.lastRefusal(), request.refusal) << "a window that waits for the answer hears why";
    }
}

// A gem taken off into a full bag comes by mail, never lost; one that an inlay hands back takes the slot that the
// better one left.
TEST_F(SmithyRefusals, AGemOutOfItsHoleIntoAFullBagComesByMail) {
    static constexpr int ATTACK_GEM_2 = 35010002;
    RawPlayer player(server, "setter");
    player.gm("level 60");
    player.gm(fmt::format("item {} 1", SWORD));
    player.gm(fmt::format("item {} 1", ATTACK_GEM));
    player.gm(fmt::format("item {} 1", ATTACK_GEM_2));
    ASSERT_TRUE(wearSword(player));
    player.send(CS_GEM_STONE_PUT_ON{.pos = 1, .tid = ATTACK_GEM});
    const auto room = dev::Bag::CAPACITY - static_cast<int>(dev::Bag::items(player.character()).size());
    player.gm(fmt::format("item {} {}", SWORD, room));  // one piece a slot
    ASSERT_EQ(dev::Bag::items(player.character()).size(), static_cast<std::size_t>(dev::Bag::CAPACITY));
    const auto mailed = [&](int tid) {
        std::int64_t count = 0;
        for (const MailRecord& mail : player.character().kept<SC_MAIL_LIST>().mails) {
            for (const MailAttachment& attachment : mail.attach_list)
                count += attachment.tid == tid ? attachment.num : 0;
        }
        return count;
    };

    player.send(CS_GEM_STONE_PUT_ON{.pos = 1, .tid = ATTACK_GEM_2});
    EXPECT_EQ(holds(player, ATTACK_GEM), 1);
    EXPECT_EQ(mailed(ATTACK_GEM), 0);
    player.send(CS_GEM_STONE_PUT_OFF{.pos = 1, .tid = ATTACK_GEM_2});
    EXPECT_EQ(mailed(ATTACK_GEM_2), 1);
    EXPECT_TRUE(player.character().kept<SC_GEM_STONE_INFO>().list.front().stone_list.empty());
}

}  // namespace
