// Every button of the HUD, tapped as a player taps it over real sockets, at the last level with every function open:
// each opens its own window. The activity buttons each show in the state of the server that runs their activity: the
// opening week with a festival and a round of the activity cycle, a merged server with an auction, an evening's
// goddess defence.
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/base/Stage.h"
#include "core/ui/UI.h"
#include "devserver/topics/world/World.h"
#include "live/support/PlayThrough.h"
#include "platform/engine/animation/AnimationData.h"
#include "platform/engine/animation/AnimationNode.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/SpriteWidget.h"
#include "platform/ui/TextWidget.h"
#include "platform/ui/scroll/ListView.h"
#include "protocol/SceneRecords.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/funcOpen/model/constData/FuncOpenDefine.h"
#include "zelgame/hud/view/HudView.h"
#include "zelgame/hud/view/status/HudTopCenterView.h"
#include "zelgame/props/view/PropUse.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"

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
    /// The monster of his map that stands nearest to him, which his client knows of.
    std::string nearestMonster() {
        dev::World& world = server.topic<dev::World>();
        const dev::Actor& self = *world.actorOf(session());
        std::string nearest;
        float distance = std::numeric_limits<float>::max();
        for (const auto& actor : world.actorsOn(self.place())) {
            const auto monster = actor->as<MapMonsterRecord>();
            if (!monster || monster->type == BattleConsts::MONSTER_TYPE_COLLECT) continue;
            if (const float away = actor->position.distance(self.position); away < distance) {
                distance = away;
                nearest = actor->id;
            }
        }
        return nearest;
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
    // A merge to come is announced by its bulletin, until the merge.
    openEverything({"mergesoon 3"});
    expectEachOpens({{FuncBtn::MergeBulletin, "MergeBulletinView"}});
    moveOn("mergeday 2 1");
    gm("auction 0 2");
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

TEST_F(HudRoads, ActivityButtonsComeAndGoAsTheirActivitiesOpenAndEndDuringPlay) {
    openEverything({"openday 7", "cycle 1", "festival 1 0"});
    // A button of a long second line may stand folded into the merge button.
    const auto shows = [this](int btnId) {
        return isVisible(FuncOpenDefine::FuncBtnInfo(btnId)->btnName) || FuncOpenDefine::isInMergeBtn(btnId);
    };
    ASSERT_TRUE(shows(FuncBtn::SevenDaysCelebrate));
    ASSERT_TRUE(shows(FuncBtn::OpenActivityPromtRank));
    ASSERT_TRUE(shows(FuncBtn::XFFeedback));
    ASSERT_TRUE(shows(FuncBtn::Classify_TZFL));
    EXPECT_FALSE(shows(FuncBtn::DupLimitBoss));
    // The cycle's round opens its limit dungeon, and the cycle's end takes it away again.
    moveOn("cyclenext");
    EXPECT_TRUE(shows(FuncBtn::DupLimitBoss));
    moveOn("cycleend");
    EXPECT_FALSE(shows(FuncBtn::DupLimitBoss));

    // The celebration, the opening pages' folder and the skill feedback end with the seventh opening day, the
    // promotion ranks with the eighth.
    moveOn("clockto 0 0");
    EXPECT_FALSE(shows(FuncBtn::SevenDaysCelebrate));
    EXPECT_FALSE(shows(FuncBtn::XFFeedback));
    EXPECT_FALSE(shows(FuncBtn::Classify_TZFL));
    EXPECT_TRUE(shows(FuncBtn::OpenActivityPromtRank));
    moveOn("clockto 0 0");
    EXPECT_FALSE(shows(FuncBtn::OpenActivityPromtRank));
    // The festival's button goes with the festival.
    ASSERT_TRUE(shows(FuncBtn::NewYearActivity));
    moveOn("festival -1");
    EXPECT_FALSE(shows(FuncBtn::NewYearActivity));
    inspect<HudView>("after-the-opening-week");
}

/// Something that a panel draws, and where it shows: within every widget above it that clips what it holds.
struct Drawn {
    Ptr<zel::Widget> widget;
    engine::Rect shown;
};

/// Where an effect draws its present frame, which lies round its widget's place.
engine::Rect effectFrame(zel::SpriteWidget& effect) {
    const auto frame = effect.getAnimation().getCurrentAnimationData();
    if (effect.getSpriteFile().empty() || !frame) return {};
    const engine::Rect bounds = frame->getBoundingBox();
    const engine::Vec2 place = effect.getDerivedPosition();
    return {place.x + bounds.x, place.y + bounds.y, bounds.width, bounds.height};
}

/// Each shown widget under this one with a picture, a text or an effect of its own.
void collectDrawn(zel::Widget& widget, engine::Rect clip, std::vector<Drawn>& drawn) {
    if (!widget.isVisible() || widget.getAlpha() <= 0) return;
    const Ptr<zel::Widget> self(&widget);
    const auto text = self.as<zel::TextWidget>();
    const auto picture = self.as<zel::Picturebox>();
    const bool draws = !widget.getBackground().empty() || (text && !text->getText().empty()) ||
                       (picture && !picture->getPictureName().empty());
    const auto effect = self.as<zel::SpriteWidget>();
    const engine::Rect shown = (effect ? effectFrame(*effect) : widget.getDerivedRect()).intersection(clip);
    if ((draws || effect) && !shown.isEmpty()) drawn.push_back({self, shown});
    if (widget.isClippingEnabled()) clip = shown;
    for (const auto& child : widget.getWidgets()) collectDrawn(*child, clip, drawn);
}

/// What each panel of the HUD, and the quick-use card among them, draws, by the panel's name.
std::vector<std::pair<std::string, std::vector<Drawn>>> drawnByPanel() {
    const engine::Size screen = Stage::get().adjustDesignSize;
    std::vector<std::pair<std::string, std::vector<Drawn>>> panels;
    for (const auto& view : game().ui().getOpenedUIs()) {
        const std::string name(view->getName());
        const auto root = view->getRootWidget();
        const bool isHudPanel = name.starts_with("Hud") && name != "HudView";
        if (!(isHudPanel || name == viewName<PropUse>()) || !root->isVisibleInTree()) continue;
        std::vector<Drawn> drawn;
        collectDrawn(*root, {0, 0, screen.width, screen.height}, drawn);
        panels.emplace_back(name, std::move(drawn));
    }
    return panels;
}

void expectPanelsApart() {
    const auto panels = drawnByPanel();
    for (std::size_t one = 0; one < panels.size(); ++one) {
        for (std::size_t other = one + 1; other < panels.size(); ++other) {
            for (const auto& a : panels[one].second) {
                for (const auto& b : panels[other].second) {
                    EXPECT_FALSE(a.shown.intersects(b.shown))
                        << a.widget->getPath() << " of " << panels[one].first << " meets " << b.widget->getPath()
                        << " of " << panels[other].first;
                }
            }
        }
    }
}

TEST_F(HudRoads, TheHudsPanelsLeaveEachOtherInSightAtTheUsualWindowAndTheSmallest) {
    openEverything({"openday 5", "festival 1 0", "cycle 1"});
    gm("map 102");
    advance(2s);
    // A target, and a weak and a strong notice, bring out the panels that stand empty until then.
    SceneController::getMainPlayerSo()->setTargetID(nearestMonster());
    tapHud("handup");  // fighting by itself, the player wears its mark over the chat
    gm("notice 64");
    gm("notice 128");
    advance(0.5s);
    ASSERT_TRUE(view<HudTopCenterView>().getRootWidget()->isVisible());
    // The gift pack of the first entry waits on the quick-use card, which stands among the panels.
    ASSERT_TRUE(isOpen<PropUse>());
    for (const engine::Size window : {engine::Size{1280, 720}, engine::Size{480, 270}}) {
        game().director().setWinSize(window);
        advance(1s);
        for (const char* chat : {"collapsed", "expanded"}) {
            SCOPED_TRACE(fmt::format("{} x {}, the chat {}", window.width, window.height, chat));
            expectPanelsApart();
            click("shrink");
            advance(0.5s);
        }
    }
    game().director().setWinSize({1280, 720});
    // The picture shows a strong notice whole on its strip, and a weak one under it.
    gm("notice 128");
    const auto wholeOnItsStrip = [this] {
        const auto text = findWidget("wtStrong/panel/content");
        if (!text || textOf("wtStrong/panel/content").empty()) return false;
        const engine::Rect strip = widget("wtStrong/panel").getDerivedRect();
        return strip.united(text->getDerivedRect()) == strip;
    };
    advanceUntil(wholeOnItsStrip);
    gm("notice 64");
    advance(0.2s);
    EXPECT_TRUE(wholeOnItsStrip());
    EXPECT_NE(textOf("wtWeak/panel/content"), textOf("wtStrong/panel/content")) << "two notices, not one twice";
    inspect<HudView>("every-panel");
}

}  // namespace
