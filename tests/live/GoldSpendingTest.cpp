// Gold that any request takes counts as spent, for the celebrations' counts and the spending rebates alike.
#include "core/managers/SystemParam.h"
#include "devserver/topics/celebration/Counters.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "params/guild.h"
#include "protocol/GuildProtocol.h"

namespace {

class GoldSpending : public AgainstServer {};

TEST_F(GoldSpending, FoundingAGuildForGoldCountsAsGoldSpent) {
    RawPlayer founder(server, "rich");
    founder.gm("gold 5000");
    const auto spent = [&] {
        return server.topic<dev::Counters>().value(founder.character(), dev::CounterKind::GoldSpent);
    };
    const std::int64_t before = spent();

    founder.send(CS_CREATE_GUILD{.name = "金石堂", .kind = 2});

    ASSERT_FALSE(founder.received<SC_CREATE_GUILD>().empty());
    EXPECT_EQ(spent() - before, ConfigManager::getSystemParam(param::GuildFoundGold));
}

}  // namespace
