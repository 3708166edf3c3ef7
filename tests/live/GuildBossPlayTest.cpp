#include "devserver/topics/guild/GuildBosses.h"
#include "live/support/Playing.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/view/boss/GuildBossPopups.h"
#include "zelgame/guild/view/boss/GuildBossView.h"

namespace {

using namespace std::chrono_literals;

class GuildBossPlay : public AgainstServer {
protected:
    GuildBossPlay() : AgainstServer(Link::Sockets, {.bots = 2}) {}

    GuildModel& model() { return GuildController::getModel(); }
};

TEST_F(GuildBossPlay, MembersFeedTheBossUntilItRisesAStage) {
    gm("level 30");
    gm("guildjoin 1 5");
    gm("bossfood 25");
    advanceUntil([this] { return model().getHasGuild(); });
    GuildController::get().openEnter();
    advance(0.5s);
    click("btn_guildpet");
    advanceUntil([] { return game().ui().isOpened<GuildBossView>(); });
    advanceUntil([this] { return model().guildBossInfo.has_value(); });
    const int firstBoss = model().getCurBossId();
    EXPECT_EQ(firstBoss, dev::GuildBosses::FIRST_BOSS);
    const std::int64_t needed = model().guildBossInfo->max_exp;
    ASSERT_GT(needed, 0);

    click("btnFeed");
    advanceUntil([this] { return model().guildBossInfo->cur_exp == dev::GuildBosses::FEED_EXP; });
    advanceUntil([this] { return !model().getFeedRankList().empty(); });
    inspect<GuildBossView>("fed-live");
    for (std::int64_t fed = dev::GuildBosses::FEED_EXP; fed < needed; fed += dev::GuildBosses::FEED_EXP) {
        click("btnFeed");
        advance(0.2s);
    }
    advanceUntil([] { return game().ui().isOpened<GuildBossLvUpView>(); });
    EXPECT_NE(model().getCurBossId(), firstBoss);
    EXPECT_EQ(BagController::getModel().getCntByItemTId(dev::GuildBosses::BOSS_FOOD_TID),
              25 - needed / dev::GuildBosses::FEED_EXP);
    inspect<GuildBossLvUpView>("live");
}

}  // namespace
