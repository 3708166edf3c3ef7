// The main player's record against the development server: what a gain of money or experience tells the player, and
// that the record holds what the server holds, up to the highest level.
#include <algorithm>

#include <fmt/format.h>

#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Purse.h"
#include "live/support/Playing.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/model/SocialityModel.h"

using namespace std::chrono_literals;

namespace {

class PlayerRecordsPlay : public AgainstServer {
protected:
    PlayerRecordsPlay() : AgainstServer(Link::Sockets) {}

    static long systemLinesHolding(const std::string& part) {
        const auto& lines = SocialityController::getModel().getChannelData(ChannelType::SYSTEM);
        return std::ranges::count_if(
            lines, [&part](const ChatVo& line) { return line.content.find(part) != std::string::npos; });
    }
    void awaitGold(std::int64_t gold) {
        advanceUntil([gold] { return MainPlayData::get().gold == gold; });
    }
};

// Gold and bound gold gained float up and go into the system channel once each; copper rises at the bottom; a spending
// adds no line.
TEST_F(PlayerRecordsPlay, AGainOfMoneyIsToldOnceAndASpendingNotAtAll) {
    const std::int64_t gold = MainPlayData::get().gold;
    gm("gold 500");
    awaitGold(gold + 500);
    EXPECT_TRUE(showsText("获得500元宝"));
    EXPECT_EQ(systemLinesHolding("获得500元宝"), 1);
    gm("bindgold 300");
    advance(1s);
    EXPECT_TRUE(showsText("获得300绑元"));
    EXPECT_EQ(systemLinesHolding("获得300绑元"), 1);
    gm("copper 70");
    advance(0.9s);
    EXPECT_TRUE(showsText("m70"));

    advance(5s);
    const auto lines = SocialityController::getModel().getChannelData(ChannelType::SYSTEM).size();
    ASSERT_TRUE(server.topic<dev::Purse>().spend(session(), AttributeConsts::UPDATE_GOLD, 200));
    awaitGold(gold + 300);
    advance(0.5s);
    EXPECT_EQ(SocialityController::getModel().getChannelData(ChannelType::SYSTEM).size(), lines);
}

// Experience raises the level as the server has it, and past the highest level it stays full.
TEST_F(PlayerRecordsPlay, ExperienceRaisesTheLevelAsTheServerHasItAndStaysFullAtTheTop) {
    const PlayerBaseData& held = dev::baseData(*session().character);
    const MainPlayData& shown = MainPlayData::get();
    gm("level 60");
    advance(1s);
    const int level = held.level;
    gm("exp 5000");
    advance(0.9s);
    EXPECT_TRUE(showsText("e5000"));
    gm("exp 500000");
    advanceUntil([&] { return held.level > level && shown.level == held.level && shown.exp == held.exp; });
    EXPECT_EQ(shown.maxExp, held.max_exp);

    gm(fmt::format("level {}", dev::Players::HIGHEST_LEVEL));
    for (int gain = 0; gain < 3; ++gain) gm("exp 2000000000");
    advanceUntil([&] { return shown.level == dev::Players::HIGHEST_LEVEL && shown.exp == held.exp; });
    EXPECT_EQ(shown.exp, shown.maxExp);
    EXPECT_EQ(shown.getFinalExpValue(), shown.getFinalMaxExpValue());
}

}  // namespace
