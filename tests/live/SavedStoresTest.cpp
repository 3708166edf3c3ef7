// The development server's stores of the whole world (the guilds, the market) across a restart, and a damaged one.
#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/TempFolder.h"
#include "devserver/server/SavedFile.h"
#include "devserver/topics/guild/GuildStore.h"
#include "devserver/topics/market/MarketStore.h"
#include "platform/base/Files.h"

namespace {

// Each test drives the guild and market stores through a folder on disk that both share. The first
// fills a pair of stores, saves them and lets them go out of scope, then builds a second pair on
// the same folder and compares what it finds there. The second writes the two files by hand, both
// unreadable, and checks that the constructors leave the stores empty and move the files aside.
TEST(SavedStores, TheGuildsAndTheMarketComeBackAfterARestartAndHandOutNoIdTwice) {
    const TempFolder folder;
    std::string guildId;
    std::int64_t listed = 0;
    {
        dev::GuildStore guilds(folder.path());
        // A reference into the store, so the edits below change the guild that save() writes.
        dev::Guild& guild = guilds.create("青云阁", 3);
        guild.members.push_back({.player_id = "p1", .guild_job = 1});
        guild.voters = {"p2"};
        // Copied out because the reference ends with the store at the close of this block.
        guildId = guild.record.id;
        guilds.save();

        dev::MarketStore market(folder.path());
        listed = market
                     .add({.record = {.item_tid = "10010004", .deadline = 500},
                           .tid = 10010004,
                           .piece = ItemRecord{.tid = 10010004, .strength = 2, .refine_exp = 40, .refine_lv = 3}})
                     .record.index;
        // Added straight after the first listing and without a piece; the check after the restart
        // looks for it at listed + 1.
        market.add({.record = {.item_tid = "2030001"}, .tid = 2030001});
        market.addDeal("p1", MarketDealRecord{});
        market.save();
    }
    dev::GuildStore guilds(folder.path());
    const auto guild = guilds.find(guildId);
    // ASSERT leaves the test here when nothing is found, so the dereferences below are not
    // reached.
    ASSERT_TRUE(guild);
    EXPECT_EQ(guild->record.name, "青云阁");
    ASSERT_TRUE(guild->master());
    EXPECT_EQ(guild->master()->player_id, "p1");
    EXPECT_EQ(guild->voters.count("p2"), 1U);
    EXPECT_NE(guilds.create("天剑盟", 1).record.id, guildId);

    dev::MarketStore market(folder.path());
    const auto listing = market.find(listed);
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->tid, 10010004);
    ASSERT_TRUE(listing->piece);
    EXPECT_EQ(listing->piece->refine_lv, 3);
    EXPECT_EQ(listing->piece->refine_exp, 40);
    EXPECT_EQ(listing->piece->strength, 2);
    EXPECT_FALSE(market.find(listed + 1)->piece) << "a stack's listing keeps no piece";
    EXPECT_EQ(market.dealsOf("p1").size(), 1U);
    EXPECT_GT(market.add({}).record.index, listed);
}

TEST(SavedStores, ADamagedStoreIsSetAsideWholeAndTheServerStartsAfresh) {
    const TempFolder folder;
    // Builds a guild's entry in which everything but the record is well formed, so the two entries
    // below differ in that alone.
    const auto guildEntry = [](const nlohmann::json& record) {
        return nlohmann::json{{"record", record},
                              {"members", dev::SavedFile::packed(SC_GUILD_MMEBER_LIST{})},
                              {"applies", dev::SavedFile::packed(SC_GUILD_APPLY_LIST{})},
                              {"autoAccept", false},
                              {"renameFree", true},
                              {"impeachBy", ""},
                              {"impeachEnd", 0},
                              {"voters", nlohmann::json::array()}};
    };
    const auto good = dev::SavedFile::packed(SC_GUILD_LIST{.guilds = {{.id = "101", .name = "好"}}});
    const auto broken = dev::SavedFile::binaryOf("\xff\xff\xff");
    std::string bytes;
    // The good entry comes first, so a reader going in order has already taken guild 101 when it
    // meets the broken one.
    nlohmann::json::to_cbor({{"lastId", 102}, {"guilds", {guildEntry(good), guildEntry(broken)}}}, bytes);
    folder.write("guilds.store", bytes);
    // Read as CBOR, the leading 'n' (0x6e) announces a text of 14 bytes, but only 10 follow.
    folder.write("market.store", "not a store");

    dev::GuildStore guilds(folder.path());
    EXPECT_TRUE(guilds.all().empty()) << "a guild read before the damaged one is not kept";
    dev::MarketStore market(folder.path());
    EXPECT_TRUE(market.all().empty());
    for (const char* name : {"guilds.store", "market.store"}) {
        EXPECT_FALSE(std::filesystem::exists(folder.path() + name)) << name;
        EXPECT_TRUE(std::filesystem::exists(folder.path() + name + ".corrupt")) << name;
    }
}

}  // namespace
