// The territory war's windows with a cycle's worth of territories: what they show and send.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/GameScene.h"
#include "core/utils/Utility.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/texture/Image.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/rich/Markup.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "platform/ui/scroll/ScrollView.h"
#include "protocol/AreaWarProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "support/LongNames.h"
#include "support/NamePlate.h"
#include "support/PictureLook.h"
#include "support/RowLook.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/AreaWarEvents.h"
#include "zelgame/areaWar/model/AreaWarGifts.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/areaWar/view/AreaWarCheerView.h"
#include "zelgame/areaWar/view/AreaWarEndWindows.h"
#include "zelgame/areaWar/view/AreaWarExchangeView.h"
#include "zelgame/areaWar/view/AreaWarInfoWindows.h"
#include "zelgame/areaWar/view/AreaWarNewView.h"
#include "zelgame/areaWar/view/AreaWarTipsView.h"
#include "zelgame/areaWar/view/AreaWarTraceView.h"
#include "zelgame/areaWar/view/AreaWarWelfareView.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildFixture.h"
#include "zelgame/guild/model/constData/GuildDefine.h"
#include "zelgame/guild/view/GuildCreatePopup.h"
#include "zelgame/hud/view/skills/HudBottomRightView.h"

namespace {

using namespace std::chrono_literals;
using AreaWarConst::AreaState;

class AreaWarWindows : public GuildTest {
protected:
    static constexpr const char* RIVAL = "狂刀门";
    static constexpr const char* MARKED_RIVAL = "<b>狂刀</b>";
    /// Each territory's guild with a power of its own, the first the strongest.
    static TerritoryRecord area(int id, AreaState state, std::string guild, std::string name) {
        constexpr std::int64_t STRONGEST = 2'386'400;
        constexpr std::int64_t STEP = 131'700;
        return {.territory_id = id,
                .state = static_cast<int>(state),
                .guild_id = std::move(guild),
                .guild_name = std::move(name),
                .guild_master_name = "凌霄子",
                .fight = STRONGEST - id * STEP};
    }
    /// Five wars: ours on territory 3 against the rival (a name that must show as written, markup too), the others
    /// stationed.
    void cycle(AreaState ours, const std::string& rival = RIVAL) {
        std::vector<TerritoryRecord> list{area(1, AreaState::Occupy, "31", "天剑盟"),
                                          area(2, AreaState::Empty, "0", "")};
        list.push_back(area(3, ours, GUILD_ID, "青云阁"));
        list.push_back(area(4, ours, "41", rival));
        for (int id = 5; id <= 10; ++id)
            list.push_back(area(id, AreaState::Station, std::to_string(id * 10), guild("", id + 10).name));
        list.push_back(area(11, AreaState::Station, "0", ""));
        receive(SC_TERRITORY_WAR_INFO{
            .cheer_guild_id = "0", .territory_list = list, .next_start_time = now() + 3 * 3600, .war_num = 5});
    }
    /// The war's hall, whose buttons open its cheering, welfare and award windows over it.
    void openHall() {
        AreaWarController::get().openEnter();
        step();
    }
};

TEST_F(AreaWarWindows, TheEntryShowsEachWarAndRefusesToEnterBeforeTheWar) {
    join(GuildDefine::GUILD_POSITION_MAST);
    cycle(AreaState::Station, MARKED_RIVAL);
    AreaWarController::get().openEnter();
    step();
    ASSERT_TRUE(isOpen<AreaWarNewView>());
    EXPECT_TRUE(showsText("竞争帮派:")) << "the my-guild panel of a stationed guild";
    EXPECT_TRUE(showsText(zel::escapeMarkup(MARKED_RIVAL))) << "a guild's name is shown as written, not as markup";
    cycle(AreaState::Station);
    step();
    EXPECT_TRUE(showsText(RIVAL));
    inspect<AreaWarNewView>();
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("lvWar")))
        << "the row of wars ends on a whole card";
    click("btnEnter");
    EXPECT_TRUE(sent<CS_ENTER_TERRITORY_WAR>().empty());
    EXPECT_TRUE(showsText("领地战尚未开启"));
}

// The row of wars shows its whole cards in the middle of its room and points to the cards beyond them on either side.
TEST_F(AreaWarWindows, TheRowOfWarsPointsToTheCardsBeyondItsWholeOnes) {
    join(GuildDefine::GUILD_POSITION_MAST);
    cycle(AreaState::Station);
    AreaWarController::get().openEnter();
    advance(1s);
    auto& wars = widget<zel::ScrollView>("lvWar");
    const engine::Rect room = wars.getParentWidget()->getDerivedRect();
    // The brightness of the middle of the room on either side of the cards, where a gold sign stands or the panel.
    const auto sides = [&] {
        const engine::Image screen = game().director().captureFrame();
        const engine::Rect cards = wars.getDerivedRect();
        const float side = cards.x - room.x;
        const auto middleOf = [&](float x) {
            return PictureLook::brightnessOf({x - 12, cards.center().y - 12, 24, 24}, screen);
        };
        return std::pair{middleOf(cards.x - side / 2), middleOf(cards.right() + side / 2)};
    };
    ASSERT_EQ(wars.getScrollOffset(), 0) << "back at the start after the opening's run to the end";
    EXPECT_NEAR(wars.getDerivedRect().center().x, room.center().x, 1) << "the whole cards stand in the middle";
    constexpr double SIGN = 80;
    const auto [panel, towardsTheEnd] = sides();
    EXPECT_GT(towardsTheEnd, panel + SIGN) << "at the start only the way to the end is shown";
    wars.jumpToOffset(wars.getScrollLimit() / 2);
    step();
    EXPECT_GT(sides().first, panel + SIGN) << "between, both ways";
    EXPECT_GT(sides().second, panel + SIGN);
    wars.jumpToBottom();
    step();
    const auto [towardsTheStart, pastTheEnd] = sides();
    EXPECT_GT(towardsTheStart, panel + SIGN) << "at the end only the way back";
    EXPECT_NEAR(pastTheEnd, panel, 1);
}

// The panel of the player's guild is as tall as what it says: its lines fill most of it, in its middle.
TEST_F(AreaWarWindows, TheGuildPanelsLinesFillItInItsMiddle) {
    join(GuildDefine::GUILD_POSITION_MAST);
    cycle(AreaState::Station);
    AreaWarController::get().openEnter();
    step();
    auto& firstLine = widget("rlabStation");
    const float linesTop = firstLine.getDerivedRect().top();
    const float linesBottom = widget("rlabRival").getDerivedRect().y;
    const engine::Rect panel = firstLine.getParentWidget()->getParentWidget()->getDerivedRect();
    EXPECT_GE(linesTop - linesBottom, panel.height / 2) << "the lines fill most of the panel";
    constexpr float TOLERANCE = 6;
    EXPECT_NEAR(panel.top() - linesTop, linesBottom - panel.y, TOLERANCE) << "as much room above the lines as below";
}

TEST_F(AreaWarWindows, TheLongestGuildNamesOfAPairEachStayOnOneLineApartInsideTheirCard) {
    const std::string longest = "青云之巅剑仙阁主殿";
    ASSERT_EQ(utility::GetStringWordNum(longest).characters, GuildCreatePopup::NAME_MAX_CHARACTERS);
    receive(SC_TERRITORY_WAR_INFO{
        .cheer_guild_id = "0",
        .territory_list = {area(1, AreaState::Station, "31", longest), area(2, AreaState::Station, "32", longest)},
        .next_start_time = now() + 3 * 3600,
        .war_num = 5});
    AreaWarController::get().openEnter();
    advance(2s);  // the list has rolled back to its first war
    const engine::Rect card = widget("lvWar/0").getDerivedRect();
    std::vector<engine::Rect> names;
    for (const std::string_view side : {"guild1", "guild2"}) {
        auto& name = widget<zel::Label>(fmt::format("lvWar/0/{}/rlabGuild", side));
        const engine::Rect frame = name.getDerivedRect();
        EXPECT_LT(frame.height, 2 * name.getFontSize()) << side << " takes one line";
        EXPECT_GE(frame.x, card.x) << side;
        EXPECT_LE(frame.right(), card.right()) << side;
        names.push_back(frame);
    }
    constexpr float LEAST_GAP = 3;
    engine::Rect first = names.front();
    first.x -= LEAST_GAP;
    first.y -= LEAST_GAP;
    first.width += 2 * LEAST_GAP;
    first.height += 2 * LEAST_GAP;
    EXPECT_FALSE(first.intersects(names.back())) << "the two names read as one";
    inspect<AreaWarNewView>("longest names");
}

TEST_F(AreaWarWindows, BeforeTheTerritoriesArriveEveryWarIsAByeAwaitingItsStationing) {
    AreaWarController::get().openEnter();
    step();
    ASSERT_TRUE(isOpen<AreaWarNewView>());
    EXPECT_NE(textOf("lvWar/normalItem/guild1/rlabGuild").find("轮空"), std::string::npos)
        << "no territory is known to stand empty yet";
    EXPECT_TRUE(showsText("0分00秒后进驻"));
}

// Once the ownerless land's flag has fallen the land stands empty again, and the master of a guild that fought there
// reads the war's brief: it must not send him to join a guild he leads.
TEST_F(AreaWarWindows, AfterTheOwnerlessLandsWarItsGuildsMasterReadsWhereTheUnstationedFight) {
    join(GuildDefine::GUILD_POSITION_MAST);
    constexpr std::int64_t NOON_TO_THE_WARS_TENTH_MINUTE = (8 * 60 + 10) * 60;  // the wars run from 20:00 to 20:30
    GameData::get().serverTimeOffset += NOON_TO_THE_WARS_TENTH_MINUTE;
    std::vector<TerritoryRecord> list;
    for (int id = 1; id <= 10; ++id)
        list.push_back(area(id, AreaState::Fight, std::to_string(id * 10), guild("", id + 10).name));
    list.push_back(area(11, AreaState::Empty, "0", ""));
    receive(SC_TERRITORY_WAR_INFO{
        .cheer_guild_id = "0", .territory_list = list, .next_start_time = now() + 7 * 86400, .war_num = 5});
    AreaWarController::get().openEnter();
    step();
    EXPECT_EQ(textOf("rlabBrief"), "本次领地战共有10个帮派参与争夺，\n未进驻者可在无主之地参战");
    EXPECT_FALSE(showsText("加入帮派"));
    inspect<AreaWarNewView>("ownerless-after-its-war");
}

// A player of no guild stands for the ownerless land too: what he reads there speaks of no guild of his.
TEST_F(AreaWarWindows, APlayerOfNoGuildReadsThatHeFightsOnTheOwnerlessLand) {
    cycle(AreaState::Station);
    AreaWarController::get().openEnter();
    step();
    EXPECT_TRUE(showsText("本次领地战在无主之地参战"));
    EXPECT_FALSE(showsText("本帮"));
    inspect<AreaWarNewView>("no-guild-stationing");
}

TEST_F(AreaWarWindows, CheeringAsksFirstAndHidesEveryCheerButtonAfterwards) {
    join();
    cycle(AreaState::Station);
    openHall();
    AreaWarController::get().openCheerView();
    advance(1s);  // the list rolls back to its first pair when the window opens
    inspect<AreaWarCheerView>();
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("lvPair"))) << "no sliver of a fifth pair";
    click("lvPair/pair/side2/btnCheer");
    click("btn_sure");
    // Another side before the answer: the war takes one cheer.
    click("lvPair/pair/side1/btnCheer");
    click("btn_sure");
    ASSERT_EQ(sent<CS_TERRITORY_WAR_CHEER_GUILD>().size(), 1U);
    receive(SC_TERRITORY_WAR_CHEER_GUILD{.guild_id = sent<CS_TERRITORY_WAR_CHEER_GUILD>().front().guild_id});
    step();
    EXPECT_FALSE(isVisible("lvPair/pair/side1/btnCheer"));
    inspect<AreaWarCheerView>("cheered");
}

// A change that comes while a list rolls back to its start when its window opens leaves it rolling there: no pair is
// left cut at either edge of the cheer list, and the row of wars comes back to its first war.
TEST_F(AreaWarWindows, AChangeDuringAListsOpeningRollLetsItReachItsStart) {
    join();
    cycle(AreaState::Station);
    const auto changeWhileRolling = [this](const char* list, auto change) {
        advance(0.4s);
        ASSERT_TRUE(widget<zel::ScrollView>(list).isScrolling()) << list << " rolls back";
        change();
        advance(1.5s);
        EXPECT_EQ(widget<zel::ScrollView>(list).getScrollOffset(), 0) << list;
    };
    AreaWarController::get().openCheerView();
    changeWhileRolling("lvPair", [this] { receive(SC_TERRITORY_WAR_CHEER_GUILD{.guild_id = "90"}); });
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("lvPair")));
    close<AreaWarCheerView>();
    AreaWarController::get().openEnter();
    changeWhileRolling("lvWar", [this] { receive(SC_UPDATE_TERRITORY_LIST{.war_num = 5}); });
}

// The lists are drawn again at every change of the territories and of the cheer: what the player scrolled to stays.
TEST_F(AreaWarWindows, ADrawnAgainListStaysWhereThePlayerScrolledIt) {
    join();
    cycle(AreaState::Station);
    const auto scrolledStays = [this](const char* list, auto redraw) {
        advance(1s);  // past the list's opening roll
        auto& shown = widget<zel::ScrollView>(list);
        shown.jumpToBottom();
        const float offset = shown.getScrollOffset();
        ASSERT_GT(offset, 0) << list;
        redraw();
        step();
        EXPECT_EQ(widget<zel::ScrollView>(list).getScrollOffset(), offset) << list;
    };
    AreaWarController::get().openCheerView();
    scrolledStays("lvPair", [this] { receive(SC_TERRITORY_WAR_CHEER_GUILD{.guild_id = "90"}); });
    close<AreaWarCheerView>();
    AreaWarController::get().openEnter();
    scrolledStays("lvWar", [this] { receive(SC_UPDATE_TERRITORY_LIST{.war_num = 5}); });
}

TEST_F(AreaWarWindows, GiftsOpenByTerritoryAndDonation) {
    join();
    cycle(AreaState::Occupy);
    MainPlayData::get().todayGuildDonate = 2500;
    openHall();
    AreaWarController::get().openWelfareView();
    step();
    // Each gift stands over its mark of the donation bar.
    const auto bar = findWidget("bar");
    const float barLeft = bar->getScreenCenter().x - bar->getWidth() / 2;
    for (int gift = 1; gift <= 4; ++gift) {
        const float mark = barLeft + static_cast<float>(AreaWarGifts::GIFT_MARKS[gift - 1] / 1000) * bar->getWidth();
        EXPECT_NEAR(findWidget(fmt::format("gift{}", gift))->getScreenCenter().x, mark, 1) << "gift " << gift;
    }
    // The caption stands under its chest, and the red dot at the chest's corner.
    constexpr float DOT_REACH = 12;
    for (const int gift : {1, 2}) {
        const engine::Rect chest = widget(fmt::format("gift{}/look", gift)).getDerivedRect();
        EXPECT_FALSE(widget(fmt::format("gift{}/labNeed", gift)).getDerivedRect().intersects(chest)) << gift;
        const engine::Vec2 dot = widget(fmt::format("gift{}/redPot", gift)).getDerivedRect().center();
        EXPECT_LE(std::abs(dot.x - chest.right()), DOT_REACH) << gift;
        EXPECT_LE(std::abs(dot.y - chest.top()), DOT_REACH) << gift;
    }
    inspect<AreaWarWelfareView>();
    click("gift3");
    EXPECT_TRUE(sent<CS_GET_TERRITORY_GIFT>().empty()) << "5000 are needed";
    const engine::Rect preview = widget("preview").getDerivedRect();
    const engine::Rect gift3 = widget("gift3").getDerivedRect();
    EXPECT_NEAR(preview.center().y, gift3.center().y, 1) << "the preview of its rewards stands beside the gift";
    EXPECT_FALSE(preview.intersects(gift3)) << "the preview hides the gift";
    EXPECT_FALSE(preview.intersects(widget("labDonate").getDerivedRect())) << "the preview covers the donation";
    EXPECT_FALSE(preview.intersects(widget("wtArea").getDerivedRect())) << "the preview covers the territory's line";
    advance(2.5s);  // the chest's bounce under the finger has settled, and its message has risen away
    inspect<AreaWarWelfareView>("preview");
    tap({4, 4});  // away from the preview of its rewards
    click("btnMaster");
    const engine::Rect masterPreview = widget("preview").getDerivedRect();
    EXPECT_FALSE(masterPreview.intersects(widget("btnMaster").getDerivedRect())) << "the preview hides the gift";
    EXPECT_FALSE(masterPreview.intersects(widget("wtArea").getDerivedRect())) << "the preview covers the territory";
    // As wide as the rewards it holds, with no room left empty beside them.
    constexpr float TIP_EDGE = 30;
    float rewardsEnd = 0;
    for (const auto& reward : widget("preview/awards").getWidgets()) {
        if (reward->isVisible()) rewardsEnd = std::max(rewardsEnd, reward->getDerivedRect().right());
    }
    EXPECT_LE(masterPreview.right() - rewardsEnd, TIP_EDGE);
    advance(2.5s);
    inspect<AreaWarWelfareView>("master preview");
    tap({4, 4});
    click("gift2");
    click("gift2");
    ASSERT_EQ(sent<CS_GET_TERRITORY_GIFT>().size(), 1U) << "one claim in flight";
    EXPECT_EQ(sent<CS_GET_TERRITORY_GIFT>().front().gift_id, 2);
    click("gift1");
    EXPECT_EQ(sent<CS_GET_TERRITORY_GIFT>().size(), 2U) << "another gift is a claim of its own";
    receive(SC_GET_TERRITORY_GIFT{.gift_id = 2});
    step();
    EXPECT_TRUE(AreaWarController::get().isGetWelfare(2));
}

/// On the war's field (map 9201), at its entry, where its side panel, its banners and its end windows show.
class AreaWarOnItsField : public AreaWarWindows {
protected:
    AreaWarOnItsField() { startAt(9201, {1135, 4542}); }
};

TEST_F(AreaWarOnItsField, TheWarPanelTheTankExchangeAndTheEndWindowsShowAWar) {
    join();
    cycle(AreaState::Fight);
    receive(SC_ENTER_TERRITORY_WAR{.camp = AreaWarConst::One,
                                   .score = 320,
                                   .resource = 260,
                                   .destroy_k = 30,
                                   .tank_lv = 2,
                                   .build_list = {{.id = 101, .mon_id = "f1", .camp = 1, .hp = 70, .hp_max = 100},
                                                  {.id = 201, .mon_id = "f2", .camp = 2, .hp = 40, .hp_max = 100},
                                                  {.id = 202, .mon_id = "t2", .camp = 2, .hp = 900, .hp_max = 1000},
                                                  {.id = 301, .mon_id = "g", .camp = 0, .hp = 0, .hp_max = 0}}});
    game().ui().open("AreaWarTraceView");
    step();
    inspect<AreaWarTraceView>();
    EXPECT_TRUE(showsText("0%")) << "a totem without a maximum reads 0 %";
    open<AreaWarTipsView>();
    giveMainPlayerAGuildLine();
    advance(20s);
    fireGlobalEvent(Event::DestroyAreaWarTower{.camp = AreaWarConst::Other});
    step();
    ASSERT_TRUE(isVisible("banner") && isVisible("totemHint"));
    inspect<AreaWarTipsView>();
    const engine::Rect banner = widget("imgBanner").getDerivedRect();
    const engine::Rect hint = widget("imgHint").getDerivedRect();
    EXPECT_FALSE(banner.intersects(mainPlayerFigure())) << "the banner stands over the player or his plate";
    EXPECT_FALSE(hint.intersects(mainPlayerFigure())) << "the totem's hint stands over the player or his plate";
    close<AreaWarTipsView>();
    open<AreaWarExchangeView>();
    inspect<AreaWarExchangeView>();
    for (const std::string_view side : {"side1", "side2"}) {
        const std::string card(side);
        EXPECT_EQ(findWidget(card + "/btnExchange")->getScreenCenter().y,
                  findWidget("side1/btnExchange")->getScreenCenter().y)
            << "the cards' buttons stand level, however long the descriptions";
        EXPECT_TRUE(textOf(card + "/labDesc").starts_with(textOf(card + "/labName") + "：")) << "a card names its tank";
    }
    click("side1/btnExchange");
    EXPECT_EQ(lastSent<CS_TERRITORY_WAR_EXCHANGE_TANK>().pay_type, 2);
    close<AreaWarExchangeView>();

    open<AreaWarSuccessView>(3, std::vector<RewardRecord>{{.tid = 10006, .num = 50000}});
    inspect<AreaWarSuccessView>();
    advance(4.5s);
    EXPECT_EQ(sent<CS_LEAVE_TERRITORY_WAR>().size(), 1U) << "it leaves one second after showing 0";
    cycle(AreaState::Fight, MARKED_RIVAL);
    open<AreaWarDefeatView>(10, std::vector<RewardRecord>{});
    EXPECT_TRUE(showsText(zel::escapeMarkup(MARKED_RIVAL))) << "the other guild of the pair, as written";
    close<AreaWarDefeatView>();
    cycle(AreaState::Fight);
    open<AreaWarDefeatView>(10, std::vector<RewardRecord>{});
    EXPECT_TRUE(showsText(RIVAL));
    inspect<AreaWarDefeatView>();
    ASSERT_TRUE(game().ui().isOpened("AreaWarTraceView"));
    const engine::Rect sidePanel = view<AreaWarTraceView>().getRootWidget()->getChild("content")->getDerivedRect();
    EXPECT_FALSE(view<AreaWarDefeatView>().getRootWidget()->getChild("panel")->getDerivedRect().intersects(sidePanel))
        << "the war's side panel stays in sight under the result";
}

// The windows that end a play mode dim the field and the HUD under them, as the escort's result does.
TEST_F(AreaWarWindows, TheWarsEndWindowsDimWhatLiesUnderThemAsTheEscortsResultDoes) {
    join();
    cycle(AreaState::Occupy);
    // The HUD's buttons down the screen's right edge.
    const auto brightness = [] {
        return PictureLook::brightnessOf({{1180, 0}, {100, 720}}, game().director().captureFrame());
    };
    const double bright = brightness();
    const std::vector<std::pair<std::string_view, std::function<void()>>> windows{
        {"AreaWarSuccessView", [this] { open<AreaWarSuccessView>(30, std::vector<RewardRecord>{}); }},
        {"AreaWarDefeatView", [this] { open<AreaWarDefeatView>(30, std::vector<RewardRecord>{}); }},
        {"AreaWarResultView", [this] { open<AreaWarResultView>(1, 3, std::vector<RewardRecord>{}); }},
        {"ConvoyDefeatView", [] { ConvoyController::get().openDefeatView(2, 40, 0, 3); }},
    };
    for (const auto& [name, openWindow] : windows) {
        SCOPED_TRACE(name);
        openWindow();
        step();
        EXPECT_LT(brightness(), bright * 0.6);
        game().ui().close(name);
        step();
        EXPECT_NEAR(brightness(), bright, 1);
    }
}

TEST_F(AreaWarWindows, TheWarPanelShowsAReportedLifeAtMostFull) {
    join();
    cycle(AreaState::Fight);
    receive(
        SC_ENTER_TERRITORY_WAR{.camp = AreaWarConst::One,
                               .build_list = {{.id = 301, .mon_id = "g", .hp = std::int64_t{1} << 62, .hp_max = 1}}});
    game().ui().open("AreaWarTraceView");
    step();
    EXPECT_EQ(textOf("labTotemHp"), "100%");
}

TEST_F(AreaWarWindows, AGainRisesFromTheAwardPagesLinesAndNotOverTheBattlePage) {
    join();
    cycle(AreaState::Fight);
    receive(SC_ENTER_TERRITORY_WAR{.camp = AreaWarConst::One, .resource = 260});
    game().ui().open("AreaWarTraceView");
    step();
    receive(SC_TERRITORY_WAR_VALUE_UPDATE{{{.key = static_cast<int>(AreaWarConst::ValueKey::Resource), .value = 290}}});
    step();
    EXPECT_FALSE(showsText("+30")) << "the battle page shows";
    click("tabAward");
    EXPECT_TRUE(showsText("+30"));
}

// A score that passes a stage sends the stage's reward cells to the bag, each once, and shows the award page for a
// while over the battle page.
TEST_F(AreaWarWindows, APassedScoreStageFliesItsCellsToTheBagOnceAndTurnsBackToTheBattle) {
    join();
    cycle(AreaState::Fight);
    receive(SC_ENTER_TERRITORY_WAR{.camp = AreaWarConst::One, .score = 0});
    game().ui().open("AreaWarTraceView");
    step();
    ASSERT_TRUE(game().ui().isOpened<HudBottomRightView>());
    const auto score = [this](std::int64_t value) {
        receive(
            SC_TERRITORY_WAR_VALUE_UPDATE{{{.key = static_cast<int>(AreaWarConst::ValueKey::Score), .value = value}}});
        step();
    };
    const auto bagCopies = [] {
        return std::ranges::count_if(game().scene().uiEffectLayer->getChildren(),
                                     [](const auto& child) { return child->getName() == "btnBag"; });
    };
    // The first change after the opening only fills the page: the stage the panel opened on was forgotten.
    score(120);
    ASSERT_EQ(bagCopies(), 0);
    const auto cellsOfTheSecondStage = AreaWarModel::getScoreStage(120).row->awards.size();
    score(350);
    EXPECT_EQ(bagCopies(), static_cast<std::ptrdiff_t>(cellsOfTheSecondStage)) << "one flight a cell";
    EXPECT_EQ(widget<zel::StateContainer>("pages").getState(), AreaWarTraceView::Award);
    advance(2.1s);
    EXPECT_EQ(widget<zel::StateContainer>("pages").getState(), AreaWarTraceView::Battle);
}

// A death closes the windows of the moment, but not the war's overlay, nor a war's end whose countdown leaves the map:
// a flag that falls as the player dies still takes him out.
TEST_F(AreaWarWindows, ADeathInTheWarLeavesTheOverlayAndTheWarsEndOpen) {
    join();
    cycle(AreaState::Fight);
    open<AreaWarTipsView>();
    open<AreaWarSuccessView>(3, std::vector<RewardRecord>{});
    receive(SC_PLAYER_DEAD{.attacker_id = "2", .attacker_name = "苏晚晴", .relive_time = now() + 20});
    advance(1.2s);
    ASSERT_TRUE(game().ui().isOpened("ReliveView"));
    EXPECT_TRUE(isOpen<AreaWarTipsView>());
    EXPECT_TRUE(isOpen<AreaWarSuccessView>());
    advance(3s);
    EXPECT_EQ(sent<CS_LEAVE_TERRITORY_WAR>().size(), 1U);
}

TEST_F(AreaWarWindows, ThePanelsWaysLeadNowhereOnceThePlayerHasLeftTheWar) {
    join();
    cycle(AreaState::Fight);
    receive(SC_ENTER_TERRITORY_WAR{.camp = AreaWarConst::One});
    game().ui().open("AreaWarTraceView");
    step();
    // Leaving, the server takes his camp; the panel stays until the map has changed.
    AreaWarController::getModel().setCamp(AreaWarConst::Neutral);
    for (const char* way : {"btnExchange", "btnFight"}) click(way);
    step();
    EXPECT_TRUE(takeErrors().empty()) << "no walk to a keeper or a camp that is no longer his";
}

TEST_F(AreaWarWindows, FullRankingsOfBothCampsScrollOnWholeRows) {
    join();
    cycle(AreaState::Occupy);
    AreaWarController::get().openRankView();
    step();
    // Thirty of each camp, of the longest names, with scores of five digits and the player among his own.
    SC_TERRITORY_WAR_PLAYER_RANK ranks;
    for (int rank = 1; rank <= 30; ++rank) {
        const auto index = static_cast<std::size_t>(rank);
        const TerritoryWarRankRecord one{
            .rank = rank,
            .player_id = rank == 12 ? SELF : std::to_string(800 + rank),
            .player_name = rank == 12 ? MainPlayData::get().getPlayerName() : LongNames::player(index),
            .exchange_car = 12 - rank % 12,
            .destroy_tower = 9 - rank % 9,
            .occupy_totem = 15 - rank % 15,
            .kill = 199 - rank,
            .score = 99'999 - rank * 1'234};
        ranks.self_list.push_back(one);
        ranks.enemy_list.push_back(one);
        ranks.enemy_list.back().player_id = std::to_string(900 + rank);
        ranks.enemy_list.back().player_name = LongNames::player(index + 40);
    }
    receive(ranks);
    step();
    inspectThroughList<AreaWarRankView>("gdRank", "own camp");
    // The other camp's list opens at its first rank, wherever the player left the first one.
    auto& list = widget<zel::PagedGridView>("gdRank");
    click("tabEnemy");
    EXPECT_EQ(list.getBeginIndex(), 0);
    inspectThroughList<AreaWarRankView>("gdRank", "enemy camp");
    // A reply while he reads the end keeps his place.
    receive(ranks);
    step();
    EXPECT_GT(list.getBeginIndex(), 0);
    click("tabSelf");
    EXPECT_EQ(list.getBeginIndex(), 0);
}

TEST_F(AreaWarWindows, TheResultRankingAwardsGroupsAndStrategyWindowsShow) {
    join();
    cycle(AreaState::Occupy);
    open<AreaWarResultView>(1, 3, std::vector<RewardRecord>{{.tid = 10006, .num = 1}, {.tid = 10012, .num = 2}});
    inspect<AreaWarResultView>();
    AreaWarController::get().openRankView();
    step();
    EXPECT_EQ(sent<CS_TERRITORY_WAR_PLAYER_RANK>().size(), 1U);
    receive(SC_TERRITORY_WAR_PLAYER_RANK{
        .self_list = {{.rank = 1, .player_id = "9", .player_name = "林清瑶", .kill = 4, .score = 300},
                      {.rank = 2, .player_id = SELF, .player_name = "云长风", .destroy_tower = 2, .score = 200}},
        .enemy_list = {{.rank = 1, .player_id = "7", .player_name = "墨白", .score = 250}}});
    step();
    inspect<AreaWarRankView>();
    EXPECT_EQ(widget("gdRank/0").getDerivedRect().width, widget("mine").getDerivedRect().width)
        << "a ranking row spans the columns of the header, as the player's own row does";
    AreaWarController::get().openAwardView();
    step();
    inspect<AreaWarAwardView>();
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("lvArea")))
        << "five territories whole, no sixth cut";
    // Each column's cells stand centred under its title.
    constexpr float TOLERANCE = 4;
    for (const auto& [title, column] :
         {std::pair{"thOccupy", "occupy"}, std::pair{"thWelfare", "welfare"}, std::pair{"thScore", "score"}}) {
        zel::Widget& cells = widget(fmt::format("lvArea/area/{}", column));
        float left = cells.getDerivedRect().right();
        float right = cells.getDerivedRect().x;
        for (const auto& child : cells.getChildren()) {
            const auto cell = dynamic_cast<zel::Widget*>(child.get());
            if (!cell || !cell->isVisible()) continue;
            left = std::min(left, cell->getDerivedRect().x);
            right = std::max(right, cell->getDerivedRect().right());
        }
        EXPECT_NEAR(widget(title).getDerivedRect().center().x, (left + right) / 2, TOLERANCE) << title;
    }
    close<AreaWarAwardView>();

    receive(SC_TERRITORY_WAR_INFO{.cheer_guild_id = "0", .is_cross = 1, .war_num = 5});
    // Each group gathers the strongest guilds of several servers.
    receive(SC_GAME_GUILDS{
        {{.area_id = 3,
          .guilds_info = {{"青云阁", 2},
                          {"天剑盟", 1},
                          {"听雨楼", 4},
                          {"凌霄殿", 5},
                          {"逍遥宫", 6},
                          {"烟雨门", 7},
                          {"落雁谷", 11},
                          {"栖凤阁", 12}}},
         {.area_id = 1, .guilds_info = {{"落霞庄", 3}, {"紫竹林", 8}, {"归云山庄", 9}, {"观澜阁", 10}}}}});
    open<AreaWarCrossServerFightView>();
    inspect<AreaWarCrossServerFightView>();
    // Two groups stand in the middle of the window, and their names keep off the panels' edges.
    const engine::Rect list = widget("lvGroup").getDerivedRect();
    const engine::Rect first = widget("lvGroup/group").getDerivedRect();
    constexpr float GROUP_GAP = 10;
    EXPECT_NEAR(first.x + first.width + GROUP_GAP / 2, list.center().x, 1);
    EXPECT_GE(widget("lvGroup/group/lvName/name").getDerivedRect().x - first.x, 12);
    // The second group's eight names fill its panel: the eighth is whole, and no room for a ninth stays under it.
    auto& names = widget<zel::ScrollView>("lvGroup/1/lvName");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(names));
    const engine::Rect eighth = widget("lvGroup/1/lvName/7").getDerivedRect();
    EXPECT_GE(eighth.y, names.getDerivedRect().y);
    EXPECT_LT(eighth.y - names.getDerivedRect().y, eighth.height) << "a panel as tall as its eight names";
    close<AreaWarCrossServerFightView>();

    AreaWarController::get().openStrategyView(AreaWarController::STRATEGY_PEAK_COMPETITION);
    step();
    AreaWarController::get().openStrategyView();
    step();
    EXPECT_TRUE(showsText("巅峰竞技攻略")) << "a second call while it is open does nothing";
    inspect<AreaWarStrategyView>("peak competition");
    // The ranking beneath shows neither its ribbon nor its close button beside the strategy's, until it goes.
    const auto rankClose = view<AreaWarRankView>().getRootWidget()->getChild("btn_close");
    EXPECT_FALSE(rankClose->isVisible());
    close<AreaWarStrategyView>();
    EXPECT_TRUE(rankClose->isVisible());
    AreaWarController::get().openStrategyView();
    step();
    EXPECT_TRUE(showsText("领地战攻略"));
    inspect<AreaWarStrategyView>();
}

}  // namespace
