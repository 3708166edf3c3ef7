// What a guild's territory and its contribution bring, from the guild window: the territory's gifts, opened by the
// day's donation, and the guild's shop, which sells for the contribution.
#include <fmt/format.h>

#include "live/support/PlayThrough.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/shop/model/constData/ShopDefine.h"

namespace {

/// The gifts' marks of the day's donation: the first asks 500, the second 2000.
constexpr int SECOND_GIFT_DONATION = 2000;
constexpr int DONATION_STEP = 100;
/// What the guild's shop sells for 200 of the contribution.
constexpr int GUILD_SHOP_BOOK = 1140001;
constexpr int GUILD_SHOP_PRICE = 200;

std::int64_t carried(int tid) {
    return BagController::getModel().getCntByItemTId(tid);
}

}  // namespace

TEST_F(PlayThrough, AGuildMasterDonatesForTheTerritorysGiftsAndSpendsTheContributionInTheGuildsShop) {
    gm("level 50");
    gm("gold 3000");
    // The master of the guild that holds the first territory, which an earlier war gave it.
    gm("guildjoin 1 1");
    awaitThat("the guild", [] { return GuildController::getModel().getHasGuild(); });
    playWhatComes();

    // The guild window's territory gift leads through the war window to the gifts, whose donation button opens the
    // donation window over them.
    tapHud("btnGuild");
    waitFor("GuildView");
    click("btnAreaGift");
    waitFor("AreaWarNewView");
    click("btnWelfare");
    waitFor("AreaWarWelfareView");
    advance(0.5s);
    // A gift not yet reached shows what it holds, until the player taps the preview away.
    click("gift2");
    advance(0.5s);
    EXPECT_FALSE(AreaWarController::get().isGetWelfare(2)) << "nothing donated today";
    click("PropPanel");
    click("btnDonate");
    waitFor("GuildDonateView");
    for (int step = 0; step < SECOND_GIFT_DONATION / DONATION_STEP; ++step) click("numInput_gold/btn_add100");
    click("btn_donate");
    awaitThat("the donation", [] { return MainPlayData::get().getTodayGuildDonate() >= SECOND_GIFT_DONATION; });
    game().ui().close("GuildDonateView");
    advance(0.5s);

    for (const int gift : {1, 2}) {
        click(fmt::format("gift{}", gift));
        awaitThat(fmt::format("gift {}", gift), [gift] { return AreaWarController::get().isGetWelfare(gift); });
        putGainsAway();
    }
    click("gift3");
    advance(0.5s);
    EXPECT_FALSE(AreaWarController::get().isGetWelfare(3)) << "its mark lies beyond the day's donation";
    click("PropPanel");
    click("btnMaster");
    awaitThat("the master's gift", [] { return AreaWarController::get().isGetMasterWelfare(); });
    putGainsAway();
    backToHud();

    // The guild's shop sells for the contribution that the donation earned.
    tapHud("btnGuild");
    waitFor("GuildView");
    const std::int64_t contribution = MainPlayData::get().guildDonate;
    const std::int64_t books = carried(GUILD_SHOP_BOOK);
    click("btn_guildshop");
    waitFor("ShopView");
    click(fmt::format("gdGoods/{}/labName", shopPlaceOf(ShopDefine::ViewTab::GuildDonate, GUILD_SHOP_BOOK)));
    click("btnBuy");
    awaitThat("the book", [&] { return carried(GUILD_SHOP_BOOK) == books + 1; });
    EXPECT_EQ(MainPlayData::get().guildDonate, contribution - GUILD_SHOP_PRICE);
    backToHud();
}
