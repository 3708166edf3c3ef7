// Every button of the HUD, tapped as a player taps it over real sockets, at the last level with every function open:
// each opens its own window. The activity buttons each show in the state of the server that runs their activity: the
// opening week with a festival and a round of the activity cycle, a merged server with an auction, an evening's
// goddess defence.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "live/support/PlayThrough.h"
#include "platform/ui/scroll/ListView.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"

namespace {

/// A button and the window that its tap opens.
struct Opens {
    const char* button;
    const char* window;
};

/// By the buttons' widgets: the status panel's, the chat strip's, the radar's, the trace's and the menu's.
constexpr Opens HUD_BUTTONS[] = {
    {"playerhead", "CharacterView"},
    {"girlshead", "PetViewMaster"},
    {"btn_vip", "VipView"},
    {"wtAddMoneyLink", "ChargeView"},
    {"wtPkMode", "TipAttackModeView"},
    {"imgPlayerHpPotion", "BuffListView"},
    {"imgPetHpPotion", "BuffListView"},
    {"imgGuildBuff", "BuffListView"},
    {"friends", "FriendView"},
    {"img_bg", "MiniMapView"},
    {"scTeam", "TeamFramUI"},
    {"btnChar", "CharacterView"},
    {"btnGirl", "PetViewMaster"},
    {"btnTrump", "TrumpView"},
    {"btnForge", "ForgingView"},
    {"btnMall", "ShopView"},
    {"btnGuild", "GuildView"},
    {"btnRank", "RankView"},
    {"btnManual", "PetManualView"},
    {"btnMarket", "MarketView"},
    {"btnSetting", "SettingView"},
    {"btnTransform", "ChangeAppearanceView"},
    {"btnFetters", "FettersView"},
    {"btnGodPet", "GodPetMainView"},
    {"btnHolyShield", "HolyShieldView"},
    {"btnBag", "BagView"},
    {"btnImprove", "ModuleNotificationView"},
    {"btnGirlHonor", "LoveView"},
};

/// An activity button, by its number, and the window that its tap opens.
struct ActivityOpens {
    int btnId;
    const char* window;
};

class HudRoads : public PlayThrough {
protected:
    /// At the last level with every function open, and whatever the new level brings up put away.
    void openEverything(const std::vector<std::string>& serverState) {
        gm("level 300");
        gm("all");
        for (const std::string& command : serverState) gm(command);
        advance(8s);  // the functions of the new level fly to their buttons
        game().ui().closeAllTopUIWithoutAllwayAlivie();
        advance(2s);
    }
    void moveOn(const std::string& command) {
        gm(command);
        advance(3s);
        game().ui().closeAllTopUIWithoutAllwayAlivie();
        advance(1s);
    }
    void expectEachOpens(const std::vector<ActivityOpens>& buttons) {
        for (const auto& [btnId, window] : buttons) {
            SCOPED_TRACE(fmt::format("activity button {}", btnId));
            tapActivity(btnId);
            advance(0.5s);
            EXPECT_TRUE(game().ui().isOpened(window)) << window;
            backToHud();
        }
    }
};

TEST_F(HudRoads, EveryButtonOfTheStatusPanelTheChatStripTheRadarTheTraceAndTheMenuOpensItsWindow) {
    openEverything({});
    for (const auto& [button, window] : HUD_BUTTONS) {
        SCOPED_TRACE(button);
        tapHud(button);
        advance(0.5s);
        EXPECT_TRUE(game().ui().isOpened(window)) << window;
        backToHud();
    }
    // The strip's lines carry links, which a tap on them follows: the player taps the strip beside its lines.
    auto& strip = widget("message");
    ASSERT_GT(widget<zel::ListView>("message").getItemCount(), 0);
    tap(strip.convertToWorldSpace({strip.getWidth() - 2, strip.getHeight() / 2}));
    advance(0.5s);
    EXPECT_TRUE(game().ui().isOpened("SocialityView"));
}

TEST_F(HudRoads, EveryActivityButtonOfTheOpeningWeekOpensItsWindow) {
    openEverything({"openday 5", "festival 1 0", "cycle 1"});
    expectEachOpens({{FuncBtn::PlayHall, "PlayHallView"},
                     {FuncBtn::Dup, "DupView"},
                     {FuncBtn::GirlDup, "PetDungeonView"},
                     {FuncBtn::BossFamily, "BossFamilyMainView"},
                     {FuncBtn::ExtraterritorialWar, "ExtraterritorialWarMainView"},
                     {FuncBtn::Welfare, "WelfareView"},
                     {FuncBtn::OperateActivity, "OperateActivityView"},
                     {FuncBtn::NewYearActivity, "FestivalActivityView"},
                     {FuncBtn::XFFeedback, "OpenActivityXFFeedbackView"},
                     {FuncBtn::SevenDaysCelebrate, "SevenDaysCelebrateView"},
                     {FuncBtn::OpenActivityPromtRank, "OpenActivityPromtRankContentView"},
                     {FuncBtn::FourRevelry, "FourDaysCelebrationView"},
                     {FuncBtn::DestinyGiftBox, "DestinyGiftView"},
                     {FuncBtn::PetSkillBox, "PetSkillBoxView"},
                     {FuncBtn::NineDayTreasure, "NineDayTreasureView"},
                     {FuncBtn::BeautyLottery, "BeautyLotteryEnterView"},
                     {FuncBtn::DiceTreasureHunt, "DiceTreasureHuntView"},
                     {FuncBtn::OpenActivity, "OpenActivityView"},
                     {FuncBtn::FirstPay, "ChargeGiftView"},
                     {FuncBtn::AccPayAward, "PayFeedbackView"},
                     {FuncBtn::ExtraterritorialInvest, "ExtraterritorialInvestView"}});
    // The cycle's round opens its limit dungeon and pet boss.
    moveOn("cyclenext");
    expectEachOpens({{FuncBtn::DupLimitBoss, "DupLimitView"}, {FuncBtn::DupLimitGril, "PetBossView"}});
}

TEST_F(HudRoads, EveryActivityButtonOfAMergedServerAndOfTheGoddessDefenceOpensItsWindow) {
    openEverything({"mergeday 2 1", "auction 0 2"});
    expectEachOpens({{FuncBtn::Auction, "AuctionView"},
                     {FuncBtn::MergeActivity, "MergeActivityView"},
                     {FuncBtn::MergePayRebate, "MergePayRebateView"},
                     {FuncBtn::MergeRushRank, "MergeRankActivityMainView"},
                     {FuncBtn::MergeGirlExchange, "MergeGirlExchangeView"}});
    gm("clockto 19 0");
    gm("cycle 2");
    moveOn("cyclenext");
    expectEachOpens({{FuncBtn::DupLimitGuild, "DefendGoddessView"}});
}

}  // namespace
