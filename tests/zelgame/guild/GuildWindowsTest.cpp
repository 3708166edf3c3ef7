#include <array>
#include <cmath>

#include <fmt/format.h>

#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/GuildProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/PropsProtocol.h"
#include "schema/guild.h"
#include "support/RowLook.h"
#include "support/TextLook.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guild/GuildFixture.h"
#include "zelgame/guild/view/GuildNotJoinView.h"
#include "zelgame/guild/view/GuildView.h"

namespace {

using namespace std::chrono_literals;

class GuildWindows : public GuildTest {
protected:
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
    EXPECT_EQ(list.getVisitItem(GUILDS - 1)->getDerivedRect().y, RowLook::viewAreaOf(list).y)
        << "the last row ends with the view, neither cut nor over blank room";
    // A wheel turned on past the end leaves it there.
    turnWheel(list.getScreenCenter(), 3);
    advance(1s);
    EXPECT_EQ(list.getVisitItem(GUILDS - 1)->getDerivedRect().y, RowLook::viewAreaOf(list).y);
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
    // The arrow that points at the quick apply lies over none of the panel's other buttons.
    const engine::Rect arrow = widget("guideBtn/guideArrows/bg/arrow").getDerivedRect();
    for (const char* other : {"btn_applyguild", "btn_callmaster", "btn_createguild"}) {
        EXPECT_FALSE(arrow.intersects(widget(other).getDerivedRect())) << other;
    }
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
