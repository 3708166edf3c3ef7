// The festival window under the server's festival theme: which tabs it lists and how they read, its opening and its
// count-down, the HUD's queries, and the beast and front pages.
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/ui/UI.h"
#include "core/utils/Time.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/scene/Node.h"
#include "platform/ui/Picturebox.h"
#include "protocol/NewYearActivityProtocol.h"
#include "protocol/OperateActivityProtocol.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "support/PictureLook.h"
#include "zelgame/bossFamily/view/BossFamilyMainView.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/model/FestivalBeast.h"
#include "zelgame/newYearActivity/model/constData/NewYearActivityDefine.h"
#include "zelgame/newYearActivity/view/FestivalActivityView.h"
#include "zelgame/newYearActivity/view/NewYearActivityBeastView.h"
#include "zelgame/newYearActivity/view/NewYearFestivalFrontPageView.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/operateactivity/OperateActivityEvents.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"
#include "zelgame/shop/model/constData/ShopDefine.h"

namespace {

using namespace OperateActivityDefine;

// The ids only have to differ within one activity list. The test of all the tabs counts on from
// BEAST_ID instead, so it may reuse these numbers for other kinds.
constexpr int BEAST_ID = 41;
constexpr int MALL_ID = 43;
constexpr int FRONT_ID = 44;

NewYearActivityController& festival() {
    return NewYearActivityController::get();
}

// The tests send the server's activity packets and then read the controller or the open window.
// The helpers build those packets, so a test names only the kinds, themes, states and times it is
// about.
class FestivalFrame : public InGame {
protected:
    // Start and end times are set against the server's clock, so a record is running whenever the
    // test is run.
    static std::int64_t now() { return GameData::get().getServerTime(); }

    // Builds an activity that began an hour ago and has 'left' seconds to go, a day and three
    // hours unless told otherwise. The text in extra is spliced into the JSON object right after
    // the theme, so it must begin with a comma, as ', "is_show_level": 31' does, or the parameters
    // would not parse.
    static OperateActivityRecord record(int id, int type, int theme, std::string extra = {}, int state = StateOpen,
                                        std::int64_t left = Time::DAY + 3 * Time::HOUR) {
        return {.id = id,
                .activity_type = type,
                .name = "节日",
                .state = state,
                .start_time = now() - Time::HOUR,
                .end_time = now() + left,
                .show_start_time = now() - Time::HOUR,
                .show_end_time = now() + left,
                .view_params = "{\"theme\": " + std::to_string(theme) + extra + "}"};
    }

    // One packet brings all three kinds under the same theme. Sent while the window is open, it
    // also serves to change the theme under it. Only the beast carries awards.
    void festivalOf(int theme) {
        receive(SC_ADMIN_ACTIVITY_INFO{.list = {record(BEAST_ID, TypeMonsterName, theme, BEAST_AWARDS),
                                                record(MALL_ID, TypeFestivalShop, theme),
                                                record(FRONT_ID, TypeFestivalDrop, theme)}});
    }

    // Reads the names from the open window in the order it lists its tabs, so a comparison checks
    // the order as well as the words.
    std::vector<std::string> tabNames() {
        std::vector<std::string> names;
        for (const auto& tab : view<FestivalActivityView>().getFestivalTabs()) names.push_back(tab.name);
        return names;
    }

    // The three entries differ on purpose: the first writes its numbers as text, the second as
    // numbers, and the third has a tid that is no number at all. Of these the beast page is to
    // keep two.
    static constexpr const char* BEAST_AWARDS =
        R"(, "award_list": [{"tid": "32320002", "num": "2"}, {"tid": 1140001, "num": 5}, {"tid": "x"}])";
};

TEST_F(FestivalFrame, TheFirstOpenKindInTabOrderSetsTheThemeAndOnlyItsTabsAreListed) {
    // The front page comes first in the packet, but the beast comes first in tab order. The common
    // theme can therefore win only if the kinds are searched in tab order and not in the order
    // they were sent.
    receive(SC_ADMIN_ACTIVITY_INFO{.list = {record(FRONT_ID, TypeFestivalDrop, THEMME_TYPE_NEWYEAR),
                                            record(BEAST_ID, TypeMonsterName, THEMME_TYPE_COMMON)}});
    EXPECT_EQ(OperateActivityController::get().getCurOpenedThemeType(), THEMME_TYPE_COMMON);
    EXPECT_TRUE(festival().openNewYearActivityView());
    EXPECT_EQ(tabNames(), (std::vector<std::string>{"节日首领"}));
    // The fireworks run for another theme, so they have no tab and cannot be asked for.
    EXPECT_FALSE(festival().openNewYearActivityView(NewYearActivityDefine::FestivalFrontPage));
    // The refused request tells the player why and leaves the window on the page it already had.
    EXPECT_TRUE(showsText("功能尚未开启"));
    EXPECT_TRUE(isOpen<NewYearActivityBeastView>());
}

TEST_F(FestivalFrame, EachThemeHasItsNamesHelpAndBackground) {
    // What one theme must show: its tab names in order, a phrase from its help text, and the
    // picture behind the window.
    struct Case {
        int theme;
        std::vector<std::string> names;
        std::string help;
        std::string background;
    };
    // Both themes run through the same game one after the other, so the second also proves that
    // nothing of the first is left in the names, the help or the background.
    for (const Case& c :
         {Case{THEMME_TYPE_COMMON, {"节日首领", "节日商城", "节日烟火"}, "节日首领出没", "png/img_commonFestival.png"},
          Case{THEMME_TYPE_NEWYEAR, {"年兽来袭", "新春商城", "新春烟花"}, "年兽出没", "png/img_springFestival.png"}}) {
        SCOPED_TRACE(c.theme);
        festivalOf(c.theme);
        festival().openNewYearActivityView();
        EXPECT_EQ(tabNames(), c.names);
        EXPECT_EQ(widget<zel::Picturebox>("imgBg").getPictureName(), c.background);
        advance(std::chrono::milliseconds(200));
        inspect<FestivalActivityView>(c.theme == 0 ? "common" : "newYear");
        EXPECT_FALSE(isVisible("dialogTitle")) << "no title plate stands empty";
        EXPECT_FALSE(isVisible("btnClose")) << "the page's close button is the frame's";
        click("btnHelp");
        EXPECT_TRUE(showsText(c.help));
        // Clears what stands on top, the help included, and opens the window afresh, so that the
        // frame's own close button is tried on a window with nothing over it.
        game().ui().closeAllTopUI();
        festival().openNewYearActivityView();
        click("btn_close");
        EXPECT_FALSE(isOpen<FestivalActivityView>());
    }
}

// The beast is the page's subject: it fills a good part of its scene, not a small figure lost in the middle of it.
TEST_F(FestivalFrame, TheBeastFillsAGoodPartOfItsScene) {
    /// Of the scene's area, that the beast's own pixels cover: a figure of a third of its width and half its height.
    constexpr double LEAST_SHARE = 1.0 / 12;
    festivalOf(THEMME_TYPE_NEWYEAR);
    festival().openNewYearActivityView();
    advance(std::chrono::milliseconds(200));
    auto& scene = widget("wtModel");
    Ptr<engine::Node> beast;
    // The scene's interface parts are widgets and the beast's figure is a plain engine node, so
    // the child that is no widget is the beast. Were there several such children, the last would
    // be taken.
    for (const auto& child : scene.getChildren())
        if (!dynamic_cast<zel::Widget*>(child.get())) beast = child.get();
    ASSERT_TRUE(beast) << "the beast stands in its scene";
    const engine::Rect box = scene.getDerivedRect();
    // Counts the pixels the beast itself draws inside the scene's box, so empty margins in its
    // picture do not help it to pass.
    const int covered = PictureLook::pixelsDrawnOver(game().director(), *beast, box);
    // The box is turned into pixels of the captured frame, the same measure as the count, so that
    // the two can be compared whatever the frame's size.
    const engine::PixelRect pixels = PictureLook::pixelsOf(box, game().director().captureFrame());
    // For a scene of 600 by 400 pixels, 240000 in all, the beast has to cover at least 20000.
    EXPECT_GE(covered, LEAST_SHARE * pixels.width * pixels.height);
}

// The window is opened once and only packets follow, so the names and the picture must come from
// the change itself and not from an opening. Going back to the common theme shows that the change
// works both ways.
TEST_F(FestivalFrame, AThemeThatChangesUnderTheOpenWindowBringsItsNamesAndBackground) {
    festivalOf(THEMME_TYPE_COMMON);
    festival().openNewYearActivityView();
    festivalOf(THEMME_TYPE_NEWYEAR);
    EXPECT_EQ(tabNames(), (std::vector<std::string>{"年兽来袭", "新春商城", "新春烟花"}));
    EXPECT_EQ(widget<zel::Picturebox>("imgBg").getPictureName(), "png/img_springFestival.png");
    festivalOf(THEMME_TYPE_COMMON);
    EXPECT_EQ(widget<zel::Picturebox>("imgBg").getPictureName(), "png/img_commonFestival.png");
}

// Gold and bound gold wear the shop's pictures wherever a page shows or asks for them.
TEST_F(FestivalFrame, EveryTabOpensItsPageUnderTheCommonThemeWithTheCommonBanners) {
    // One tab of the festival: the activity kind that brings it, the index it is asked for by, and
    // the page it must open. An empty banner or an empty list of currencies means that the loop
    // below checks none for that page.
    struct Tab {
        int type;
        int index;
        std::string page;
        std::string banner;
        std::vector<std::pair<std::string, int>> currencies;  // a picture's path and the currency it stands for
    };
    using namespace NewYearActivityDefine;
    using ShopDefine::PayType::BindGold;
    using ShopDefine::PayType::Gold;
    // One entry for each kind that has a tab here. The last check compares the window's tab count
    // with this list, so a kind added to the window needs an entry as well. The picture paths
    // point into the pages' lists, so they depend on the order of the goods sent further down.
    const std::vector<Tab> tabs{
        {TypeMonsterName, NewYearActivityBeast, "NewYearActivityBeastView", "", {}},
        {TypeFestivalDraw,
         NewYearLottery,
         "NewYearActivityLotteryView",
         "",
         {{"wtMoney01/imgIcon", Gold}, {"wtMoney02/imgIcon", BindGold}}},
        {TypeFestivalShop, NewYearActivityMall, "NewYearActivityMallView", "", {{"pgv2/0/imgGold", Gold}}},
        {TypeFestivalDrop, FestivalFrontPage, "NewYearFestivalFrontPageView", "", {}},
        {TypeFestivalDiscount,
         FestivalDiscountShop,
         "FestivalDiscountShopView",
         "jpg/banner_commonAD1.jpg",
         {{"pgv/0/wtBoth/imgGold", Gold}, {"pgv/1/wtPlain/imgGold", Gold}}},
        {TypeFestivalRevelry, FestivalRevelry, "FestivalRevelryView", "png/img_springPay01.png", {}},
        {TypeFestivalExchange, FestivalExchange, "FestivalExchangeView", "png/img_springExchange.png", {}}};
    std::vector<OperateActivityRecord> records;
    for (const Tab& tab : tabs) {
        // Only the beast takes its awards from the activity's parameters; the other pages get
        // their goods from packets of their own.
        const std::string awards = tab.type == TypeMonsterName ? BEAST_AWARDS : "";
        // Adding the tab's index to one base gives each activity an id of its own as long as the
        // indexes differ.
        records.push_back(record(BEAST_ID + tab.index, tab.type, THEMME_TYPE_COMMON, awards));
    }
    receive(SC_ADMIN_ACTIVITY_INFO{.list = records});
    // These ids are shared by the packets below, so the same goods turn up as wares, costs and
    // prizes on several pages.
    constexpr int BOOK = 1140001;
    constexpr int OUTFIT = 21010001;
    // The rest of a festival's goods and rows, so that each page shows what a player would see.
    constexpr int FIREWORK = 32320001;
    constexpr int BIG_FIREWORK = 32320002;
    constexpr int STONE = 2030001;
    constexpr int EXP_BOOK = 2060001;
    constexpr int SPENT_KIND = 5;
    // This packet and those after it arrive before the window opens, and nothing is sent once it
    // is open, so the pages must show what was kept from earlier. Each discount is the tenths of
    // the old price still to pay: 48 out of 60 gives 8. The outfit has no old price and carries
    // 10, the full price.
    receive(SC_SEND_SHOP_INFO{
        .list = {
            {.index = 1, .item_tid = BOOK, .num = 1, .old_price = 20, .new_price = 10, .discount = 5, .limit_times = 5},
            {.index = 2,
             .item_tid = OUTFIT,
             .num = 1,
             .price_type = 1,
             .new_price = 100,
             .discount = 10,
             .limit_times = 1,
             .type = OUTFIT},
            {.index = 3,
             .item_tid = FIREWORK,
             .num = 5,
             .old_price = 50,
             .new_price = 30,
             .discount = 6,
             .limit_times = 10},
            {.index = 4,
             .item_tid = STONE,
             .num = 10,
             .old_price = 60,
             .new_price = 48,
             .discount = 8,
             .limit_times = 5},
            {.index = 5,
             .item_tid = EXP_BOOK,
             .num = 3,
             .old_price = 25,
             .new_price = 20,
             .discount = 8,
             .limit_times = 10}}});
    // The first two goods must stay in this order: the first has a discount price beside its price
    // and is looked up under wtBoth, the second has a price alone and is looked up under wtPlain.
    receive(SC_DISCOUNT_SHOP_INFO{
        .goods = {{.index = 1, .item_tid = BOOK, .num = 2, .price = 20, .discount_price = 16, .max_buy = 5},
                  {.index = 2, .item_tid = BOOK, .num = 5, .price = 45},
                  {.index = 3, .item_tid = STONE, .num = 10, .price = 60, .discount_price = 50, .max_buy = 3},
                  {.index = 4, .item_tid = BIG_FIREWORK, .num = 2, .price = 80, .max_buy = 2}},
        .tiers = {{.count = 2, .discount = 90}}});
    // Both rows cost five of something the other festival pages give or sell: books for the
    // outfit, small fireworks for a big one.
    receive(SC_AA_EXCHANGE_INFO{.rows = {{.index = 1,
                                          .awards = {{.tid = OUTFIT, .num = 1}},
                                          .cost_awards = {{.tid = BOOK, .num = 5}},
                                          .max_exchange_times = 2},
                                         {.index = 2,
                                          .awards = {{.tid = BIG_FIREWORK, .num = 1}},
                                          .cost_awards = {{.tid = FIREWORK, .num = 5}},
                                          .max_exchange_times = 5}}});
    // The two rows differ in shape: a log-in with neither target nor button text, and a spending
    // goal of 100 with a button of its own. The award for the points gathered stands at 30.
    receive(SC_AA_REVELRY_ACHIEVE_CFG{
        .rows = {{.index = 1, .day = 1, .type = 11, .content = "今日登录游戏", .awards = {{.tid = BOOK, .num = 2}}},
                 {.index = 2,
                  .day = 1,
                  .type = SPENT_KIND,
                  .target_value = 100,
                  .content = "消费元宝",
                  .btnDesc = "去商城",
                  .awards = {{.tid = STONE, .num = 5}, {.tid = EXP_BOOK, .num = 2}}}},
        .acc_awards = {{.index = 1, .item_tid = OUTFIT, .num = 1, .target_value = 30, .is_show = 1}}});
    // The total of one draw agrees with the single card turned at place 5; the other eight places
    // have no entry and so lie face down.
    receive(SC_SEND_FESTIVAL_DRAW_PANEL{.draws_left = 2,
                                        .gold = 500,
                                        .bind_gold = 80,
                                        .total_draws = 1,
                                        .cards = {{.pos = 5, .item_tid = BOOK, .item_num = 2}},
                                        .acc_awards = {{.need_times = 6, .items = {{.tid = BOOK, .num = 2}}}},
                                        .gold_per_chance = 100});
    // The server's log of the draws: the player's card after two of other players'.
    receive(SC_SEND_FESTIVAL_DRAW_LOG{
        .personal = {{.id = 3, .time = now(), .player_name = "云长风", .item_tid = BOOK, .item_num = 2}},
        .server = {{.id = 1, .time = now() - 600, .player_name = "花间酒", .item_tid = STONE, .item_num = 5},
                   {.id = 2, .time = now() - 300, .player_name = "江景行", .item_tid = EXP_BOOK, .item_num = 2},
                   {.id = 3, .time = now(), .player_name = "云长风", .item_tid = BOOK, .item_num = 2}}});
    for (const Tab& tab : tabs) {
        SCOPED_TRACE(tab.page);
        // The first pass opens the window, and the later ones switch the tab of the window that is
        // already open.
        festival().openNewYearActivityView(tab.index);
        // Long enough for the cards to be dealt.
        advance(std::chrono::milliseconds(1500));
        EXPECT_TRUE(game().ui().isOpened(tab.page));
        if (!tab.banner.empty()) {
            EXPECT_EQ(widget<zel::Picturebox>("imgBanner").getPictureName(), tab.banner);
        }
        // The expected picture comes from the shop's own table, so a page that draws gold in its
        // own way fails even if its picture looks right.
        for (const auto& [path, currency] : tab.currencies) {
            EXPECT_EQ(widget<zel::Picturebox>(path).getPictureName(), ShopDefine::PayType2Icon(currency)) << path;
        }
        if (tab.index == NewYearLottery) {
            // One card turned and eight lying face down, each at its own place.
            EXPECT_TRUE(isVisible("wtCard9/scLuckCard09")) << "the cards are dealt";
            // Compares the first and the last card across the page: cards still lying in one pile
            // would share the same centre.
            EXPECT_NE(widget("wtCard1/scLuckCard01").getDerivedRect().center().x,
                      widget("wtCard9/scLuckCard09").getDerivedRect().center().x);
        }
        inspect<FestivalActivityView>("common-" + std::to_string(tab.index));
    }
    // The pages were asked for one by one; this also rules out a tab beyond those listed here.
    EXPECT_EQ(view<FestivalActivityView>().getFestivalTabs().size(), tabs.size());
}

TEST_F(FestivalFrame, ALevelUpToTheShowLevelBringsTheButtonWithoutAPacket) {
    // The activity is running, but its parameters hold it back until level 31, which the player
    // has not reached yet.
    receive(SC_ADMIN_ACTIVITY_INFO{.list = {record(BEAST_ID, TypeMonsterName, 1, R"(, "is_show_level": 31)")}});
    EXPECT_FALSE(festival().getNewYearBtnIsShow());
    EXPECT_FALSE(festival().isBeastActivityOpen());
    // Counts only what is fired from here on, so whatever the packet above set off is left out.
    Heard<Event::OperateActivityEnterVisible> visible;
    // The level is written before the event because the event carries none: whoever hears it has
    // to read the player's data, and would find the old level if the two lines changed places.
    MainPlayData::get().level = 31;
    fireGlobalEvent(Event::PlayerLevel{});
    EXPECT_EQ(visible.size(), 1U);
    EXPECT_TRUE(festival().getNewYearBtnIsShow());
    // A second level-up changes no theme and tells nobody.
    MainPlayData::get().level = 32;
    fireGlobalEvent(Event::PlayerLevel{});
    EXPECT_EQ(visible.size(), 1U);
}

// Two questions about the same activity: isBeastActivityOpen holds under either theme, while
// isNewYearBeastActivityOpen also asks for the new year one. A caller that mixes them up goes
// wrong only under the common theme.
TEST_F(FestivalFrame, TheBeastQueriesAgreeOnlyUnderTheNewYearTheme) {
    festivalOf(THEMME_TYPE_NEWYEAR);
    EXPECT_TRUE(festival().isNewYearBeastActivityOpen());
    EXPECT_TRUE(festival().isBeastActivityOpen());
    festivalOf(THEMME_TYPE_COMMON);
    EXPECT_FALSE(festival().isNewYearBeastActivityOpen());
    EXPECT_TRUE(festival().isBeastActivityOpen());
}

TEST_F(FestivalFrame, AnUnlistedTabOpensTheFirstAndALinkSwitchesTheOpenWindow) {
    festivalOf(THEMME_TYPE_NEWYEAR);
    // One past the number of tabs and another beyond it, so the index belongs to no tab whether
    // they are counted from 0 or from 1.
    constexpr int NO_SUCH_TAB = NewYearActivityDefine::TAB_COUNT + 1;
    // An index that belongs to no tab falls back to the first page, unlike a real tab whose
    // activity is not running, which is refused with a message.
    festival().openNewYearActivityView(NO_SUCH_TAB);
    EXPECT_TRUE(isOpen<NewYearActivityBeastView>());
    festival().openNewYearActivityView(NewYearActivityDefine::FestivalFrontPage);
    EXPECT_TRUE(isOpen<NewYearFestivalFrontPageView>());
    EXPECT_FALSE(isOpen<NewYearActivityBeastView>());
    // The selected index is the place in the list, counted from 1: beast, mall, front page.
    EXPECT_EQ(view<FestivalActivityView>().getSelectIndex(), 3);
}

TEST_F(FestivalFrame, WithNoTabTheWindowShowsItsCloseButtonAndNoPage) {
    // No activity has been sent, yet opening without naming a tab still succeeds and gives an
    // empty window. Only a request for a particular tab is refused when that tab is not running.
    EXPECT_TRUE(festival().openNewYearActivityView());
    EXPECT_TRUE(isVisible("btn_close"));
    // With no tab chosen there is no current page, so a caller of getCurrentUI has to expect null.
    EXPECT_FALSE(view<FestivalActivityView>().getCurrentUI());
    festivalOf(THEMME_TYPE_NEWYEAR);
    // The window rebuilds its tabs when the operating activities change.
    EXPECT_TRUE(isOpen<NewYearActivityBeastView>());
}

// Once the last of its activities ends there is nothing left to show, the time left least of all.
TEST_F(FestivalFrame, TheWindowClosesWhenTheFestivalEndsUnderIt) {
    festivalOf(THEMME_TYPE_NEWYEAR);
    festival().openNewYearActivityView();
    ASSERT_TRUE(isOpen<NewYearActivityBeastView>());
    // Ends the mall through the packet for a single activity. It is not the tab shown, so the
    // window must stay open on the beast.
    receive(SC_ADMIN_ACTIVITY_STATE_UP{.info = record(MALL_ID, TypeFestivalShop, THEMME_TYPE_NEWYEAR, {}, StateEnd)});
    EXPECT_TRUE(isOpen<NewYearActivityBeastView>()) << "the beast still runs";
    // Ends the other two through the list packet, so the closing is tried on both ways by which
    // the server reports an end.
    receive(SC_ADMIN_ACTIVITY_INFO{.list = {record(BEAST_ID, TypeMonsterName, THEMME_TYPE_NEWYEAR, {}, StateEnd),
                                            record(FRONT_ID, TypeFestivalDrop, THEMME_TYPE_NEWYEAR, {}, StateEnd)}});
    EXPECT_FALSE(isOpen<FestivalActivityView>());
}

TEST_F(FestivalFrame, TheCountDownShowsTheSelectedActivitysTimeLeftAndStopsAtItsEnd) {
    // The two activities end at different times, so the label can be right on both tabs only if it
    // follows the selected one and not the festival as a whole.
    receive(
        SC_ADMIN_ACTIVITY_INFO{.list = {record(BEAST_ID, TypeMonsterName, 1, {}, StateOpen, Time::DAY + 2 * Time::HOUR),
                                        record(FRONT_ID, TypeFestivalDrop, 1, {}, StateOpen, 3)}});
    festival().openNewYearActivityView();
    // From a day up the label gives days and hours; the three seconds of the other tab are written
    // as hours, minutes and seconds.
    EXPECT_EQ(textOf("labCountDown"), "1天2小时");
    click("tab2");
    EXPECT_EQ(textOf("labCountDown"), "0小时0分3秒");
    // Five seconds outlast the three that are left, so the count-down passes its end while the tab
    // is still shown.
    advance(std::chrono::seconds(5));
    // At 0 the label keeps what it last showed.
    EXPECT_EQ(textOf("labCountDown"), "0小时0分1秒");
}

TEST_F(FestivalFrame, HuntingFromTheFrontPageClosesTheWindowOnlyForItsOwnTheme) {
    festivalOf(THEMME_TYPE_NEWYEAR);
    festival().openNewYearActivityView(NewYearActivityDefine::FestivalFrontPage);
    inspect<NewYearFestivalFrontPageView>();
    // The theme passed in works as a condition: the festival open is the new year's, so a request
    // to close the common one changes nothing.
    festival().closeNewYearActivityView(THEMME_TYPE_COMMON);
    EXPECT_TRUE(isOpen<FestivalActivityView>());
    // The button's own request carries the theme that is open, and so the same window now closes.
    click("btnGoKill");
    EXPECT_FALSE(isOpen<FestivalActivityView>());
}

TEST_F(FestivalFrame, TheBeastPageListsItsAwardsAndItsChallengeLeadsToTheBossFamily) {
    festivalOf(THEMME_TYPE_NEWYEAR);
    festival().openNewYearActivityView(NewYearActivityDefine::NewYearActivityBeast);
    // Text numbers read as numbers; an award without a template is left out.
    EXPECT_EQ(FestivalBeast::currentAwards().size(), 2U);
    // These names are not in the activity's parameters, which hold only ids and counts: the page
    // finds them through the item templates. The first belongs to the award whose id was sent as
    // text.
    EXPECT_TRUE(showsText("大烟花"));
    EXPECT_TRUE(showsText("技能经验书"));
    advance(std::chrono::milliseconds(200));  // the beast's figure loads
    inspect<NewYearActivityBeastView>();
    click("btnChallenge");
    EXPECT_TRUE(isOpen<BossFamilyMainView>());
    // The challenge opens the other window and also closes the festival, so the two do not lie
    // over each other.
    EXPECT_FALSE(isOpen<FestivalActivityView>());
}

}  // namespace
