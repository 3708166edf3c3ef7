#include <array>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/loop/Director.h"
#include "platform/engine/texture/Image.h"
#include "platform/ui/Box.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/GuildProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/PropsProtocol.h"
#include "schema/guild.h"
#include "support/PictureLook.h"
#include "support/RowLook.h"
#include "support/TextLook.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/GuildFixture.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/constData/GuildDefine.h"
#include "zelgame/guild/model/donation/GuildDonation.h"
#include "zelgame/guild/view/GuildJoinView.h"
#include "zelgame/guild/view/GuildKickMasterView.h"
#include "zelgame/guild/view/GuildListView.h"
#include "zelgame/guild/view/GuildMemberView.h"
#include "zelgame/guild/view/GuildNotJoinView.h"
#include "zelgame/guild/view/GuildView.h"
#include "zelgame/guild/view/GuildWelfareView.h"
#include "zelgame/guild/view/donate/GuildDonateView.h"
#include "zelgame/tip/view/rewards/TipCurrencyViews.h"
#include "zelgame/topCurrency/view/TopCurrencyView.h"

namespace {

using namespace std::chrono_literals;

class GuildWindows : public GuildTest {
protected:
    /// So that a picture shows only the window at hand, not an earlier step's message.
    void dropFloatingMessages() {
        game().ui().close("TipView");
        step();
    }
    void showGuilds(std::vector<GuildRecord> list, int maxPage = 1) {
        receive(SC_GUILD_LIST{.page = 1, .max_page = maxPage, .guilds = std::move(list)});
        step();
    }
    std::vector<GuildRecord> sampleGuilds(int count) {
        auto list = guilds(1, count);
        list[0].bulletin = "每晚八点帮派首领，速来集合";
        list[2].name = "青云之巅剑仙阁主殿";  // a long name, of nine characters
        list[2].master_name = "欧阳踏雪寻梅客";
        return list;
    }
    /// The first three guilds at fights that are written short, and one just below, which is written out in full.
    std::vector<GuildRecord> guildsOfGreatFight(int count) {
        auto list = sampleGuilds(count);
        list[0].fight = 123'456'789;
        list[1].fight = 100'000'001;
        list[2].fight = 99'999'999;
        return list;
    }
};

TEST_F(GuildWindows, EnteringOpensTheNotJoinedWindowUntilTheMasterIsNamed) {
    receive(SC_PLAYER_GUILD{.guild_id = GUILD_ID, .job = 5});
    GuildController::get().openEnter();
    step();
    EXPECT_TRUE(isOpen<GuildNotJoinView>());
    receive(SC_GUILD_INFO{.name = "青云阁", .level = 3, .master_id = "m1", .master_name = "凌霄子"});
    GuildController::get().openEnter();
    step();
    EXPECT_TRUE(isOpen<GuildView>());
    EXPECT_FALSE(isOpen<GuildNotJoinView>());
}

TEST_F(GuildWindows, JoiningSwapsTheNotJoinedWindowForTheGuildAMomentLater) {
    GuildController::get().openEnter();
    step();
    receive(SC_PLAYER_GUILD{.guild_id = GUILD_ID, .job = 5});
    step();
    EXPECT_TRUE(isOpen<GuildNotJoinView>());
    advance(150ms);
    EXPECT_FALSE(isOpen<GuildNotJoinView>());
    EXPECT_TRUE(isOpen<GuildView>());
}

TEST_F(GuildWindows, TheNotJoinedWindowListsGuildsAndShowsTheChosenOnesBulletinAsTyped) {
    open<GuildNotJoinView>();
    EXPECT_EQ(lastSent<CS_GUILD_LIST>().page, 1);
    showGuilds(sampleGuilds(12), 2);
    inspect<GuildNotJoinView>("guilds");
    // The scroll bar runs down the list's right edge, which the rows stop short of.
    constexpr float SCROLL_BAR_REACH = 6;
    EXPECT_LE(widget("lvGuild/0").getDerivedRect().right(),
              widget("lvGuild").getDerivedRect().right() - SCROLL_BAR_REACH)
        << "the bar ran along the rows' edge";
    ASSERT_TRUE(isVisible("guideNode"));
    const auto hint = widget("guideNode").getDerivedRect();
    EXPECT_EQ(widget("wt3").getDerivedRect().intersection(hint), hint) << "the hint lay across the frame's border";
    EXPECT_TRUE(isVisible("lvGuild/0/select_box"));
    showGuilds(guildsOfGreatFight(12), 2);
    EXPECT_EQ(textOf("lvGuild/0/Label_fight"), "1.2亿");
    EXPECT_EQ(textOf("lvGuild/1/Label_fight"), "1亿");
    // A fight written out in full, up to nine digits, keeps the row's size of letters.
    const float letters = TextLook::drawnTextFrame(widget<zel::Label>("lvGuild/2/Label_level")).height;
    EXPECT_FLOAT_EQ(TextLook::drawnTextFrame(widget<zel::Label>("lvGuild/2/Label_fight")).height, letters);
    auto marked = sampleGuilds(12);
    marked[0].bulletin = "<font color='#ff0000'>招人</font>";
    showGuilds(marked, 2);
    EXPECT_EQ(widget<zel::RichLabel>("guildNotice").getPlainText(), "<font color='#ff0000'>招人</font>")
        << "typed markup shows as typed";

    click("lvGuild/2");
    EXPECT_TRUE(isVisible("lvGuild/2/select_box"));
    click("btn_applyguild");
    EXPECT_EQ(lastSent<CS_APPLY_GUILD>().guild_id, "3");
    receive(SC_PLAYER_APPLY_LIST{.applies = {{.guild_id = "3", .apply_time = now()}}});
    showGuilds(sampleGuilds(12), 2);
    EXPECT_TRUE(isVisible("lvGuild/2/select_box")) << "the chosen guild stays chosen";
    advance(400ms);
    EXPECT_TRUE(isVisible("lvGuild/2/imgApplied"));
    EXPECT_EQ(textOf("btn_applyguild/detail"), "已申请");
    const auto stamp = widget("lvGuild/2/imgApplied").getDerivedRect();
    for (const char* column :
         {"Label_guildname", "Label_level", "Label_population", "Label_fight", "Label_playername"}) {
        EXPECT_FALSE(stamp.intersects(widget(std::string("lvGuild/2/") + column).getDerivedRect()))
            << "the stamp lay over " << column;
    }
    // The chosen row's frame is drawn inside its edge: the tilted stamp stands clear of it, as far in as the medal
    // at the row's other end.
    constexpr float FRAME_BORDER = 4;
    constexpr float CLEARANCE = 14;
    const engine::Rect inside = zel::shrunk(widget("lvGuild/2").getDerivedRect(),
                                            {.top = FRAME_BORDER, .right = CLEARANCE, .bottom = FRAME_BORDER});
    EXPECT_EQ(inside.intersection(stamp), stamp) << "the stamp ran over the row's frame";
    inspect<GuildNotJoinView>("applied");
}

// An application taken up (the master agreed, and the player has since left the guild) no longer reads 已申请 on
// the chosen guild, also when the list opens again at its top with that guild's row out of view.
TEST_F(GuildWindows, TheChosenGuildOutOfViewReadsWhetherItIsAppliedTo) {
    constexpr int GUILDS = 31;
    const std::string last = std::to_string(GUILDS);
    open<GuildNotJoinView>();
    showGuilds(guilds(1, GUILDS));
    widget<zel::PagedGridView>("lvGuild").scrollToChildByIndex(GUILDS - 1, 0);
    advance(1s);
    click(fmt::format("lvGuild/{}", GUILDS - 1));
    click("btn_applyguild");
    ASSERT_EQ(lastSent<CS_APPLY_GUILD>().guild_id, last);
    receive(SC_PLAYER_APPLY_LIST{.applies = {{.guild_id = last, .apply_time = now()}}});
    advance(400ms);
    ASSERT_EQ(textOf("btn_applyguild/detail"), "已申请");

    // Taken in, the application is withdrawn with all the others.
    receive(SC_PLAYER_APPLY_LIST{});
    step();
    EXPECT_EQ(textOf("btn_applyguild/detail"), "申请加入") << "while the window is open";
    close<GuildNotJoinView>();
    receive(SC_PLAYER_APPLY_LIST{.applies = {{.guild_id = last, .apply_time = now()}}});
    receive(SC_PLAYER_APPLY_LIST{});
    open<GuildNotJoinView>();
    showGuilds(guilds(1, GUILDS));
    EXPECT_EQ(textOf("guildName"), guild(last, GUILDS).name) << "the chosen guild stays chosen";
    EXPECT_EQ(textOf("btn_applyguild/detail"), "申请加入") << "opened again at the top";
    EXPECT_TRUE(widget("btn_applyguild").isEnabled());
    inspect<GuildNotJoinView>("opened again after an application was taken up");
}

// Under the column heads a list comes to rest on a whole row at its top, also at its end, whose last row shows whole.
TEST_F(GuildWindows, AScrolledGuildListRestsOnWholeRows) {
    constexpr int GUILDS = 31;
    const auto topRowIsWhole = [this] { return RowLook::topRowIsWhole(widget<zel::PagedGridView>("lvGuild")); };
    const auto scrollBy = [this](float distance) {
        const engine::Vec2 middle = widget("lvGuild").getScreenCenter();
        drag(middle, middle + engine::Vec2{0, distance});
        advance(1s);
    };
    open<GuildNotJoinView>();
    showGuilds(guilds(1, GUILDS));
    scrollBy(80);
    EXPECT_GT(widget<zel::PagedGridView>("lvGuild").getScrollOffset(), 0);
    EXPECT_TRUE(topRowIsWhole()) << "after a short drag";
    for (int swipe = 0; swipe < 4; ++swipe) scrollBy(400);
    auto& list = widget<zel::PagedGridView>("lvGuild");
    ASSERT_EQ(list.getEndIndex(), GUILDS - 1);
    EXPECT_TRUE(topRowIsWhole()) << "at the end";
    EXPECT_EQ(list.getVisitItem(GUILDS - 1)->getDerivedRect().y, list.getDerivedRect().y)
        << "the last row ends with the view, neither cut nor over blank room";
    // A wheel turned on past the end leaves it there.
    turnWheel(list.getScreenCenter(), 3);
    advance(1s);
    EXPECT_EQ(list.getVisitItem(GUILDS - 1)->getDerivedRect().y, list.getDerivedRect().y);
    EXPECT_TRUE(topRowIsWhole());
    inspect<GuildNotJoinView>("scrolled to the end");

    // Brought into view by the window, a row comes to rest whole at the top as well.
    list.scrollToChildByIndex(0, 0);
    advance(1s);
    list.scrollToChildByIndex(GUILDS - 10, 0);
    advance(1s);
    EXPECT_TRUE(topRowIsWhole()) << "after a row was brought into view";
}

// An application lands on a guild far from the rows in view, as a quick apply does: the list brings the row five
// places above it to its top, so that the guild's own row is seen marked below it.
TEST_F(GuildWindows, AnApplicationOutOfViewIsBroughtInWithFiveRowsAboveIt) {
    constexpr int GUILDS = 31;
    open<GuildNotJoinView>();
    showGuilds(guilds(1, GUILDS));
    auto& list = widget<zel::PagedGridView>("lvGuild");
    const auto appliedTo = [&](int position) {
        receive(SC_PLAYER_APPLY_LIST{.applies = {{.guild_id = std::to_string(position), .apply_time = now()}}});
        advance(1s);
        const Ptr<zel::Widget> row = list.getVisitItem(position - 1);
        return row && row->getChild("imgApplied")->isVisible() &&
               list.getDerivedRect().intersection(row->getDerivedRect()) == row->getDerivedRect();
    };
    for (const int position : {20, 8}) {
        EXPECT_TRUE(appliedTo(position)) << "the row of guild " << position << " is not seen marked";
        if (position == 20) inspect<GuildNotJoinView>("applied far below");
        EXPECT_EQ(list.getBeginIndex(), position - 6);
    }
}

TEST_F(GuildWindows, WithoutGuildsTheBlankLeadsToFoundingOne) {
    open<GuildNotJoinView>();
    showGuilds({});
    inspect<GuildNotJoinView>("empty");
    EXPECT_FALSE(isVisible("rightpanel"));
    click("blank");
    inspect<GuildNotJoinView>("create");
    EXPECT_TRUE(isVisible("create_popup/level2/imgSelectFrame"));
    EXPECT_FALSE(isVisible("create_popup/level1/imgSelectFrame"));
    // Spaces, the byte order mark, zero-width and other invisible marks: each alone shows as no name.
    for (const char* blanks : {"\u3000 ", "\uFEFF", "\u200B \u2060", "\u3164\u200D"}) {
        type("Editbox_inputbox", blanks);
        click("btn_create");
        EXPECT_TRUE(showsText("名字不能为空")) << "blanks alone show as no name";
        advanceUntil([this] { return !showsText("名字不能为空"); });
    }
    type("Editbox_inputbox", "abcd");
    click("btn_create");
    EXPECT_TRUE(showsText("名字中的字母和数字不能超过3个"));
    EXPECT_TRUE(sent<CS_CREATE_GUILD>().empty());
    type("Editbox_inputbox", "一二三四五六七八九十");
    EXPECT_EQ(textOf("Editbox_inputbox"), "abcd");
    type("Editbox_inputbox", "abc青云阁");
    click("btn_create");
    EXPECT_EQ(lastSent<CS_CREATE_GUILD>().name, "abc青云阁");
    EXPECT_EQ(lastSent<CS_CREATE_GUILD>().kind, 2);
}

TEST_F(GuildWindows, TheNextPageIsAskedForOnceEveryTwoSeconds) {
    open<GuildNotJoinView>();
    showGuilds(guilds(1, 20), 3);
    clearSent();
    for (int swipe = 0; swipe < 4; ++swipe) drag({640, 200}, {640, 600});
    step();
    EXPECT_EQ(sent<CS_GUILD_LIST>().size(), 1U);
    EXPECT_EQ(lastSent<CS_GUILD_LIST>().page, 2);
}

class InTheGuild : public GuildWindows {
protected:
    /// The player's own guild, of which he is the master, under a name.
    static SC_GUILD_INFO ownGuild(std::string name) {
        return {.name = std::move(name),
                .level = 3,
                .rank = 2,
                .member_num = 2,
                .master_id = SELF,
                .master_name = "云长风",
                .bulletin = "每晚八点帮派首领",
                .fund = 1200};
    }
    void asMaster() {
        join(1, 3, SELF);
        receive(ownGuild("青云阁"));
        GuildMemberRecord away = member("p2", 5, 0, 300);
        away.offline_time = now() + 100;
        receive(SC_GUILD_MMEBER_LIST{.members = {member(SELF, 1, 1, 5000), away}});
        step();
    }
};

TEST_F(InTheGuild, TheInfoPageShowsTheMastersEditsAndTheFundTarget) {
    asMaster();
    open<GuildView>();
    inspect<GuildView>("info-master");
    EXPECT_EQ(textOf("member"), "2/19");
    EXPECT_EQ(textOf("money"), "1200/3300");
    click("btn_editnotice");
    inspect<GuildView>("bulletin");
    type("edContent", std::string(60, 'a'));
    EXPECT_EQ(textOf("remainNumber"), "还可输入0个字");
    type("edContent", std::string(61, 'a'));
    EXPECT_EQ(textOf("edContent"), std::string(60, 'a'));
    type("edContent", "");
    click("editbox/popupbo");
    EXPECT_TRUE(showsText("公告不能为空"));
    type("edContent", "同心协力");
    click("editbox/popupbo");
    EXPECT_EQ(lastSent<CS_CHANGE_GUILD_NOTICE>().bulletin, "同心协力");

    click("btn_editguildname");
    dropFloatingMessages();
    inspect<GuildView>("rename");
    type("editboxChangeName/edContent", "新名字新名字新");
    EXPECT_EQ(textOf("editboxChangeName/edContent"), "");
    type("editboxChangeName/edContent", "天下第一");
    click("editboxChangeName/popupbo");
    EXPECT_EQ(lastSent<CS_RENAME>().name, "天下第一");
    receive(SC_RENAME{.result = 0});
    step();
    EXPECT_FALSE(isVisible("editboxChangeName/popupbo"));
}

// The bar lies just above the window whose money it shows, so that the mask of a panel lifted inside that window, drawn
// with the window, lay under it.
TEST_F(InTheGuild, ThePanelThatTheWindowLiftsDimsItsCurrencyBarWithIt) {
    asMaster();
    open<GuildView>();
    advance(100ms);
    const auto bar = game().ui().getOpenedUI<TopCurrencyView>()->getChildByPath("bar");
    const auto brightness = [&] {
        return PictureLook::brightnessOf(bar->getDerivedRect(), game().director().captureFrame());
    };
    const double bright = brightness();

    click("btn_editguildname");
    EXPECT_LT(brightness(), bright * 0.6) << "the bar stays bright over the rest of the window";
    tap(findWidget("gold3/btnAdd")->getScreenCenter());
    EXPECT_FALSE(isOpen<TipHowToBeRich>()) << "the bar takes a touch through the mask";

    click("editboxChangeName/btn_close");
    EXPECT_NEAR(brightness(), bright, 1);
}

TEST_F(InTheGuild, TheRenameButtonStandsJustAfterTheNameOnTheSolidPartOfItsBanner) {
    // The ribbon is faded for 70 px at each end; the longest name a rename gives is six characters.
    constexpr float FADED_END = 70;
    constexpr float MOST_GAP = 12;
    asMaster();
    open<GuildView>();
    for (const auto& [name, look] : {std::pair{"青云阁", "short name"}, std::pair{"天下第一帮派", "longest name"}}) {
        receive(ownGuild(name));
        inspect<GuildView>(look);
        const engine::Rect banner = widget("nameBanner").getDerivedRect();
        const engine::Rect button = widget("btn_editguildname").getDerivedRect();
        const engine::Rect text = textFrameOf("topGuildName");
        EXPECT_GE(button.x, banner.x + FADED_END) << name;
        EXPECT_LE(button.right(), banner.right() - FADED_END) << name << ": the button lies on the ribbon's fade";
        EXPECT_GE(button.x, text.right()) << name;
        EXPECT_LE(button.x - text.right(), MOST_GAP) << name << ": the button stands off the name";
    }
}

TEST_F(InTheGuild, TheDonationWindowOpenedAgainStillFollowsTheFund) {
    asMaster();
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        GuildController::get().openGuildDonateView(false);
        step();
        const std::int64_t fund = 1200 + opening * 100;
        receive(SC_GUILD_INFO{.name = "青云阁", .level = 3, .master_id = SELF, .fund = fund});
        step();
        EXPECT_EQ(textOf("guildMoney").substr(0, 4), std::to_string(fund));
        close<GuildDonateView>();
        advance(0.1s);
    }
}

TEST_F(InTheGuild, TheFundLineReadsTheFundOverTheNextLevelsNeed) {
    asMaster();
    GuildController::get().openGuildDonateView(false);
    step();
    receive(SC_GUILD_INFO{.name = "青云阁", .level = 3, .master_id = SELF, .fund = 0});
    step();
    const auto next = GuildModel::getGuildMaxMemberInfo(4);
    ASSERT_TRUE(next);
    EXPECT_EQ(textOf("guildMoney"), "0/" + std::to_string(next->donate));
    int top = 4;
    while (GuildModel::getGuildMaxMemberInfo(top + 1)) ++top;
    receive(SC_GUILD_INFO{.name = "青云阁", .level = top, .master_id = SELF, .fund = 82487});
    step();
    EXPECT_EQ(textOf("guildMoney"), "82487/已满级");
}

// A medal is earned by giving: members who gave nothing today show their place as a number, even among the first three.
TEST_F(InTheGuild, TodaysDonationBoardGivesNoMedalToMembersWhoGaveNothing) {
    asMaster();
    GuildMemberRecord giver = member("p2", 5);
    giver.daily_contribution = 300;
    receive(SC_GUILD_MEMBER_UPDATE{.member = giver});
    receive(SC_GUILD_MEMBER_UPDATE{.member = member("p3", 5)});
    GuildController::get().openGuildDonateView(false);
    step();
    EXPECT_TRUE(isVisible("rankList/0/rankIcon"));
    for (const int row : {1, 2}) {
        SCOPED_TRACE(row);
        const std::string at = "rankList/" + std::to_string(row) + "/";
        EXPECT_FALSE(isVisible(at + "rankIcon"));
        EXPECT_TRUE(isVisible(at + "rankNum"));
        EXPECT_EQ(textOf(at + "rankNum"), std::to_string(row + 1));
    }
}

// A board longer than its frame scrolls with its bar beside the rows, and the column heads stand over their columns.
TEST_F(InTheGuild, TheDonationBoardsBarRunsBesideItsRows) {
    constexpr std::array GIVERS{"凌霄子", "萧临渊", "林听雨", "沈若溪", "江景行", "宁远舟",
                                "顾长歌", "苏慕白", "温如玉", "秦朗月", "叶孤城"};
    constexpr float SCROLL_BAR_REACH = 6;
    asMaster();
    for (int place = 0; const char* name : GIVERS) {
        GuildMemberRecord giver = member("p" + std::to_string(++place), 5);
        giver.player_name = name;
        giver.daily_contribution = static_cast<std::int64_t>(GIVERS.size() - place) * 10;
        receive(SC_GUILD_MEMBER_UPDATE{.member = giver});
    }
    GuildController::get().openGuildDonateView(false);
    step();
    inspect<GuildDonateView>("board");
    auto& board = widget<zel::PagedGridView>("rankList");
    ASSERT_GT(board.getScrollLimit(), 0);
    const float barEdge = board.getDerivedRect().right() - SCROLL_BAR_REACH;
    for (const auto& [index, row] : board.getVisitItems()) {
        EXPECT_LE(row->getDerivedRect().right(), barEdge) << "the bar ran over row " << index;
    }
    // The heads are the row above the board: rank, name and donation.
    const auto heads = board.getParentWidget()->getParentWidget()->getWidgets().front()->getWidgets();
    EXPECT_NEAR(heads.at(2)->getDerivedRect().center().x, widget("rankList/0/donateNum").getDerivedRect().center().x, 1)
        << "the donations stand under their head";
}

// A player with nothing to give is told what he lacks, not asked for an amount he could not enter.
TEST_F(InTheGuild, ADonationWithoutGoldSaysSoAndTokensGivenUpToTheAllowanceLeaveTheBox) {
    asMaster();
    MainPlayData::get().gold = 0;
    GuildController::get().openGuildDonateView(false);
    step();
    click("btn_donate");
    EXPECT_TRUE(showsText("元宝不足"));
    EXPECT_FALSE(showsText("请先输入捐献数量"));
    EXPECT_TRUE(sent<CS_PLAYER_DONATE>().empty());
    dropFloatingMessages();

    receive(SC_BAG_DATA{BagModel::BAG, 100, {{1, GuildDonation::GUILD_TOKEN_TID, 30, 1}}});
    receive(SC_TODAY_TOKEN{.num = 10});
    click("guildToken/btn_add100");
    EXPECT_EQ(textOf("guildToken/guildTokenNum"), "10");
    click("btn_donate");
    ASSERT_EQ(lastSent<CS_PLAYER_DONATE>().num, 10);
    receive(SC_PLAYER_DONATE{.code = 0, .type = 1, .num = 10, .add_contribution = 30, .add_fund = 300});
    receive(SC_BAG_UPDATE{BagModel::BAG, {{1, GuildDonation::GUILD_TOKEN_TID, 20, 1}}});
    receive(SC_TODAY_TOKEN{.num = 0});
    step();
    EXPECT_EQ(textOf("guildToken/guildTokenNum"), "0") << "none may be given today";
}

// The amounts stay entered after a donation, for the next: a second tap before the answer would give them again.
TEST_F(InTheGuild, ADonationIsSentOnceUntilItsAnswer) {
    asMaster();
    MainPlayData::get().gold = 1000;
    GuildController::get().openGuildDonateView(false);
    step();
    click("numInput_gold/btn_add100");
    click("btn_donate");
    click("btn_donate");
    ASSERT_EQ(sent<CS_PLAYER_DONATE>().size(), 1U);
    EXPECT_EQ(lastSent<CS_PLAYER_DONATE>().num, 100);
    receive(SC_PLAYER_DONATE{.code = 0, .type = 0, .num = 100, .add_contribution = 100, .add_fund = 1000});
    click("btn_donate");
    EXPECT_EQ(sent<CS_PLAYER_DONATE>().size(), 2U) << "the answer frees the next";
}

TEST_F(InTheGuild, AMemberSeesNeitherEditAndALowGuildRefusesThem) {
    join(5, 2);
    open<GuildView>();
    inspect<GuildView>("info-member");
    EXPECT_FALSE(isVisible("btn_editnotice"));
    EXPECT_FALSE(isVisible("btn_editguildname"));
    close<GuildView>();
    receive(SC_GUILD_INFO{.name = "青云阁", .level = 2, .master_id = SELF});
    open<GuildView>();
    click("btn_editnotice");
    EXPECT_TRUE(showsText("帮派达到3级才能修改公告"));
}

TEST_F(InTheGuild, TheHomeButtonClosesTheFrameEvenWhenTheEntryIsRefused) {
    join(5);
    open<GuildView>();
    click("btn_gohome");
    EXPECT_FALSE(isOpen<GuildView>());
    EXPECT_EQ(sent<CS_GUILD_ENTERMAP>().size(), 1U);
}

// Six applicants, as many as a small guild sees at once, all show whole without a scroll.
TEST_F(InTheGuild, TheApplicationListShowsSixApplicantsWholeWithoutAScroll) {
    asMaster();
    struct Applicant {
        const char* name;
        int level;
        std::int64_t fight;
    };
    const std::vector<Applicant> applicants{{"林清瑶", 41, 124000}, {"墨白", 38, 96500},    {"苏晚晴", 44, 151200},
                                            {"顾北辰", 35, 78300},  {"叶知秋", 40, 112800}, {"陆归鸿", 33, 64900}};
    std::vector<GuildApplyRecord> applies;
    for (std::size_t at = 0; at < applicants.size(); ++at)
        applies.push_back({.player_id = "a" + std::to_string(at),
                           .player_name = applicants[at].name,
                           .player_fight = applicants[at].fight,
                           .player_level = applicants[at].level,
                           .apply_time = now()});
    receive(SC_GUILD_APPLY_LIST{.applies = applies});
    open<GuildView>();
    click("lvTabs/1");
    click("btn_applylist");
    inspect<GuildView>("six applications");
    auto& list = widget<zel::PagedGridView>("lvApply");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(list));
    EXPECT_EQ(list.getRemainingLength(), 0) << "the sixth applicant waits below the list's view";
}

TEST_F(InTheGuild, TheMembersPageOffersWhatTheRankAllowsAndAcceptsWithinThePlaces) {
    asMaster();
    receive(SC_GUILD_APPLY_LIST{.applies = {{.player_id = "a1",
                                             .player_name = "林清瑶",
                                             .player_fight = 86500,
                                             .player_level = 33,
                                             .apply_time = now(),
                                             .vip_level = 2},
                                            {.player_id = "a2",
                                             .player_name = "墨白",
                                             .player_fight = 124000,
                                             .player_level = 41,
                                             .apply_time = now()}}});
    open<GuildView>();
    click("lvTabs/1");
    inspect<GuildView>("members");
    EXPECT_EQ(textOf("lvGuild/1/Label_webstate"), "离线1分钟");
    // The master's badge leaves its gap on the other rows, so the names stand in one column.
    EXPECT_FLOAT_EQ(findWidget("lvGuild/0/Label_playername")->getDerivedPosition().x,
                    findWidget("lvGuild/1/Label_playername")->getDerivedPosition().x);
    click("btn_applylist");
    inspect<GuildView>("applications");
    // Over the guild window one ribbon and one close button show, the list's, until it goes.
    GuildView& frame = view<GuildView>();
    zel::Widget& frameTitle = *frame.getRootWidget()->getChild("dialogTitle");
    EXPECT_FALSE(frameTitle.isVisible() || frame.getCloseButton()->isVisible());
    EXPECT_TRUE(isVisible("applyListPopup/dialogTitle") && isVisible("applyListPopup/btn_close"));
    // A missing VIP badge leaves its gap, so the levels stand in one column.
    EXPECT_FLOAT_EQ(findWidget("lvApply/0/level")->getDerivedPosition().x,
                    findWidget("lvApply/1/level")->getDerivedPosition().x);
    click("btn_agreeAll");
    EXPECT_EQ(lastSent<CS_AGREE_GUILD_APPLY>().player_ids, (std::vector<std::string>{"a1", "a2"}));
    click("btn_checkbox");
    click("btn_checkbox");
    click("applyListPopup/btn_close");
    EXPECT_TRUE(frameTitle.isVisible() && frame.getCloseButton()->isVisible());
    EXPECT_TRUE(sent<CS_CHANGE_GUILD_OPTION>().empty());

    click("btn_quitguild");
    EXPECT_TRUE(showsText("帮中还有其他成员"));
}

// Panels left open go down with the window: opened again, it shows its page. What the applications' box was set to
// still reaches the server, and a tap on a member opens his menu.
TEST_F(InTheGuild, PanelsLeftOpenCloseWithTheWindow) {
    asMaster();
    for (const char* const edit : {"btn_editnotice", "btn_editguildname"}) {
        open<GuildView>();
        click(edit);
        close<GuildView>();
        open<GuildView>();
        EXPECT_FALSE(isVisible("editbox") || isVisible("editboxChangeName")) << edit;
        close<GuildView>();
    }

    receive(SC_GUILD_APPLY_LIST{.applies = {{.player_id = "a1", .player_name = "林清瑶", .apply_time = now()}}});
    open<GuildView>();
    click("lvTabs/1");
    click("btn_applylist");
    click("btn_checkbox");
    close<GuildView>();
    EXPECT_EQ(lastSent<CS_CHANGE_GUILD_OPTION>().value, 1);
    open<GuildView>();
    click("lvTabs/1");
    EXPECT_FALSE(isVisible("applyListPopup"));
    click("lvGuild/1");
    EXPECT_TRUE(game().ui().isOpened("FriendOperationView"));
}

TEST_F(InTheGuild, AMembersMenuOffersTheGuildButtonsOfTheViewersRank) {
    join(2, 3, "m1");
    receive(SC_GUILD_MEMBER_UPDATE{.member = member("p5", 5)});
    receive(SC_GUILD_MEMBER_UPDATE{.member = member("p2", 2)});
    open<GuildView>();
    click("lvTabs/1");
    const auto rowOf = [this](const std::string& id) {
        const auto& members = model().getMemberList();
        const auto found = std::ranges::find(members, id, &GuildMemberVo::playerId);
        return "lvGuild/" + std::to_string(found - members.begin());
    };
    click(rowOf("p5"));
    EXPECT_TRUE(showsText("踢出帮派"));
    EXPECT_TRUE(showsText("任命职位"));
    EXPECT_FALSE(showsText("转让帮主"));
    game().ui().close("FriendOperationView");
    step();
    click(rowOf("p2"));
    EXPECT_FALSE(showsText("踢出帮派")) << "a deputy has no guild button over another deputy";
}

TEST_F(InTheGuild, AnotherGuildsPlayerOffersNoGuildButtons) {
    asMaster();
    for (const auto& [guildName, offered] : {std::pair{"别家帮", false}, std::pair{"青云阁", true}}) {
        receive(SC_PLAYER_PARTI_INFO{.player_id = "p9",
                                     .name = "过客",
                                     .head_icon = 1001,
                                     .level = 30,
                                     .guild_name = guildName,
                                     .guild_job = 5});
        step();
        EXPECT_EQ(showsText("踢出帮派"), offered) << guildName;
        EXPECT_EQ(showsText("转让帮主"), offered) << guildName;
        game().ui().close("FriendOperationView");
        step();
    }
}

TEST_F(InTheGuild, AMasterLongAwayCanBeImpeachedAndTheVoteCountsDown) {
    join(5, 3, "m1");
    GuildMemberRecord master = member("m1", 1, 0);
    master.offline_time = now() - 3 * 86400;
    receive(SC_GUILD_MEMBER_UPDATE{.member = master});
    open<GuildView>();
    click("lvTabs/1");
    click("btn_banmaster");
    ASSERT_TRUE(isOpen<GuildKickMasterView>());
    inspect<GuildKickMasterView>("start");
    EXPECT_EQ(model().MASK_BUTTON_CLICK, 1);
    click("startKick/btn_sure");
    EXPECT_TRUE(sent<CS_GUILD_IMPEACH>().empty()) << "without 200 bound gold";

    // An elder started the vote a day before its end; the player has yet to give his.
    GuildMemberRecord initiator = member("p3", 3, 1, 2600);
    initiator.player_fight = 48'300;
    receive(SC_GUILD_MEMBER_UPDATE{.member = initiator});
    receive(SC_GUILD_IMPEACH_INFO{.responded = 1, .total = 4, .end_time = now() + 86'399});
    receive(SC_GUILD_IMPEACH_STATE{.state = 1, .initiator_id = "p3"});
    dropFloatingMessages();
    inspect<GuildKickMasterView>("vote");
    EXPECT_EQ(textOf("remainingTime"), "23:59:59");
    // Its last seconds.
    receive(SC_GUILD_IMPEACH_INFO{.responded = 1, .total = 4, .end_time = now() + 3});
    receive(SC_GUILD_IMPEACH_STATE{.state = 1, .initiator_id = "p3"});
    EXPECT_EQ(textOf("remainingTime"), "00:00:03");
    advance(4s);
    EXPECT_EQ(textOf("remainingTime"), "已过期");
    click("voteKick/btn_sure");
    EXPECT_EQ(sent<CS_GUILD_IMPEACH_AGREE>().size(), 1U);
    EXPECT_FALSE(isOpen<GuildKickMasterView>());
}

// What the members' page would only refuse stays for its answer, greyed: the master impeaches no one and leaves only
// a guild that he is alone in, and a member impeaches only a master long away.
TEST_F(InTheGuild, TheMembersPageGreysWhatItWouldOnlyRefuse) {
    asMaster();
    open<GuildView>();
    click("lvTabs/1");
    EXPECT_TRUE(widget("btn_banmaster").isGrayEnabled());
    EXPECT_TRUE(widget("btn_quitguild").isGrayEnabled());
    click("btn_quitguild");
    EXPECT_TRUE(showsText("帮中还有其他成员"));
    click("btn_banmaster");
    EXPECT_FALSE(isOpen<GuildKickMasterView>());
    receive(SC_GUILD_MEMBER_DELETE{.player_id = "p2"});
    step();
    EXPECT_FALSE(widget("btn_quitguild").isGrayEnabled()) << "alone in it";
    close<GuildView>();
    advance(0.1s);

    join(5, 3, "m1");
    open<GuildView>();
    click("lvTabs/1");
    EXPECT_TRUE(widget("btn_banmaster").isGrayEnabled()) << "the master is about";
    EXPECT_FALSE(widget("btn_quitguild").isGrayEnabled());
    GuildMemberRecord away = member("m1", 1, 0);
    away.offline_time = now() - 3 * 86400;
    receive(SC_GUILD_MEMBER_UPDATE{.member = away});
    step();
    EXPECT_FALSE(widget("btn_banmaster").isGrayEnabled());
}

TEST_F(InTheGuild, AMasterAwayLessThanThreeDaysCannotBeImpeached) {
    join(5, 3, "m1");
    GuildMemberRecord master = member("m1", 1, 0);
    master.offline_time = now() - (3 * 86400 - 3600);
    receive(SC_GUILD_MEMBER_UPDATE{.member = master});
    open<GuildView>();
    click("lvTabs/1");
    click("btn_banmaster");
    EXPECT_FALSE(isOpen<GuildKickMasterView>());
    EXPECT_TRUE(showsText("帮主离线未满3天，不能弹劾"));
}

TEST_F(InTheGuild, TheGuildListMarksTheOwnGuildInThePlaceOfItsRank) {
    join(5);
    open<GuildView>();
    click("lvTabs/2");
    for (const int row : {1, 4}) {
        auto list = guilds(1, 8);
        list.at(static_cast<std::size_t>(row)).id = GUILD_ID;
        showGuilds(list);
        const std::string own = "lvGuild/" + std::to_string(row) + "/";
        EXPECT_TRUE(isVisible(own + "imgOurGuild"));
        EXPECT_FALSE(isVisible(own + "StatePicturebox_rank")) << "rank " << row + 1;
        EXPECT_FALSE(isVisible(own + "Label_ranknum")) << "rank " << row + 1 << " lay under the mark";
    }
    inspect<GuildView>("list");
    EXPECT_EQ(textOf("lvGuild/0/Label_fight"), "2486300");
}

TEST_F(InTheGuild, TheWelfareIsClaimedOnceAndThenOnlyCloses) {
    join(5, 1);
    open<GuildWelfareView>();
    inspect<GuildWelfareView>("unclaimed");
    EXPECT_TRUE(isVisible("higherGuildWelfare"));
    click("btn_getORclose");
    EXPECT_EQ(sent<CS_GUILD_AWARD>().size(), 1U);
    EXPECT_FALSE(isOpen<GuildWelfareView>());
    receive(SC_GUILD_AWARD{.welfare = 1});
    receive(SC_GUILD_INFO{.name = "青云阁", .level = 10, .master_id = "m1"});
    open<GuildWelfareView>();
    inspect<GuildWelfareView>("claimed");
    EXPECT_FALSE(isVisible("higherGuildWelfare"));
    EXPECT_EQ(textOf("btn_getORclose/detail"), "已领取");
    click("btn_getORclose");
    EXPECT_EQ(sent<CS_GUILD_AWARD>().size(), 1U);
}

TEST_F(InTheGuild, AnElderGetsTheDutyWindowWithTheHigherRanksGrey) {
    join(3);
    receive(SC_GUILD_MEMBER_UPDATE{.member = member("p9", 5)});
    game().ui().open("ChangeGuildDutyView", {}, {std::string("p9")});
    step();
    inspect("ChangeGuildDutyView", "elder");
}

}  // namespace

namespace {

class GuildGuide : public GuildWindows {
protected:
    static constexpr int GUIDE = GuideDefine::GUIDE_ID::GUILD_OPEN_GUIDE;
    bool isAt(int step) const { return GuideController::get().checkGuideById(GUIDE, step); }
};

TEST_F(GuildGuide, TheTutorialLeadsToTheQuickApplyAndEndsWhenThePlayerLeaves) {
    GuideController::get().doGuide(nullptr, GUIDE, 1);
    step();
    ASSERT_TRUE(isOpen<GuildNotJoinView>());
    showGuilds(guilds(1, 5));
    EXPECT_FALSE(isVisible("guideNode"));
    EXPECT_TRUE(isAt(2));
    EXPECT_TRUE(showsText("一键申请"));
    inspect<GuildNotJoinView>("quick-join guide");
    click("guideBtn");
    EXPECT_EQ(sent<CS_QUICK_APPLY>().size(), 1U);
    EXPECT_TRUE(isAt(3));

    close<GuildNotJoinView>();
    EXPECT_FALSE(isOpen<GuildNotJoinView>());
    EXPECT_FALSE(GuideController::get().getGuideState());
}

TEST_F(GuildGuide, AnIdlePlayerIsPointedAtTheWayOut) {
    GuideController::get().doGuide(nullptr, GUIDE, 1);
    step();
    showGuilds({});
    EXPECT_TRUE(isAt(1));
    advance(std::chrono::seconds(29));
    EXPECT_FALSE(GuideController::get().getCurrentArrow());
    advance(std::chrono::seconds(2));
    EXPECT_TRUE(GuideController::get().getCurrentArrow());
}

}  // namespace
