/*
 * Plays the guild's windows as a user and a server would: packets are fed in with receive, widgets
 * are clicked by their path, and the outcome is read from the texts shown, the windows open and
 * the client packets sent. A test first settles the player's standing with asMaster or join, then
 * opens a window and picks a tab. Packets that arrive while a window is open have to reach it
 * without a reopening, often after one step. Sent packets pile up over a test, so a count covers
 * the whole of it and not just the last click.
 */
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "core/GameConsts.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/GuildProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/PropsProtocol.h"
#include "schema/guild.h"
#include "support/LongNames.h"
#include "support/PictureLook.h"
#include "support/RowLook.h"
#include "zelgame/guild/GuildFixture.h"
#include "zelgame/guild/view/GuildKickMasterView.h"
#include "zelgame/guild/view/GuildView.h"
#include "zelgame/guild/view/GuildWelfareView.h"
#include "zelgame/tip/view/TipDialogView.h"
#include "zelgame/tip/view/rewards/TipCurrencyViews.h"
#include "zelgame/topCurrency/view/TopCurrencyView.h"

namespace {

using namespace std::chrono_literals;

TEST_F(InTheGuild, TheInfoPageShowsTheMastersEditsAndTheFundTarget) {
    asMaster();
    open<GuildView>();
    inspect<GuildView>("info-master");
    EXPECT_EQ(textOf("member"), "2/19");
    EXPECT_EQ(textOf("money"), "1200/3300");
    click("btn_editnotice");
    inspect<GuildView>("bulletin");
    // Sixty characters fill the notice's limit, so the counter reads 0.
    type("edContent", std::string(60, 'a'));
    EXPECT_EQ(textOf("remainNumber"), "还可输入0个字");
    // The sixty-first character does not get in. The box already holds the same sixty, so this
    // passes both when the excess is cut and when the whole input is refused.
    type("edContent", std::string(61, 'a'));
    EXPECT_EQ(textOf("edContent"), std::string(60, 'a'));
    // An empty notice is answered with a message and the box stays open, since the next text is
    // typed and confirmed in the same box.
    type("edContent", "");
    click("editbox/popupbo");
    EXPECT_TRUE(showsText("公告不能为空"));
    type("edContent", "同心协力");
    click("editbox/popupbo");
    EXPECT_EQ(lastSent<CS_CHANGE_GUILD_NOTICE>().bulletin, "同心协力");

    click("btn_editguildname");
    // The message about the empty notice could otherwise still float over the picture of the
    // rename box.
    dropFloatingMessages();
    inspect<GuildView>("rename");
    // Seven characters, one over the longest name. Unlike the notice, nothing of it is kept: the
    // field stays empty instead of holding the first six.
    type("editboxChangeName/edContent", "新名字新名字新");
    EXPECT_EQ(textOf("editboxChangeName/edContent"), "");
    type("editboxChangeName/edContent", "天下第一");
    click("editboxChangeName/popupbo");
    EXPECT_EQ(lastSent<CS_RENAME>().name, "天下第一");
    // The box has to be gone one step after the server's answer with result 0.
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
    // The bar belongs to TopCurrencyView, not to the guild window, so it is fetched from there;
    // that view has to be open along with the guild window for the lookup to work.
    const auto bar = game().ui().getOpenedUI<TopCurrencyView>()->getChildByPath("bar");
    // Captures a new frame per call and measures it over the bar's rectangle, so the readings
    // before, under and after the panel compare the same spot.
    const auto brightness = [&] {
        return PictureLook::brightnessOf(bar->getDerivedRect(), game().director().captureFrame());
    };
    const double bright = brightness();

    click("btn_editguildname");
    // The limit is relative to the first reading: from 100 the bar has to fall below 60, so a
    // slight flicker does not pass for dimming.
    EXPECT_LT(brightness(), bright * 0.6) << "the bar stays bright over the rest of the window";
    // Tapping a screen point, not a widget by its path, lets whatever lies on top there take the
    // touch. With the mask above the bar, the button beneath gets nothing and no window opens.
    tap(findWidget("gold3/btnAdd")->getScreenCenter());
    EXPECT_FALSE(isOpen<TipHowToBeRich>()) << "the bar takes a touch through the mask";

    click("editboxChangeName/btn_close");
    // Closing the panel has to lift the mask from the bar too; the reading may differ from the
    // first by 1 at most.
    EXPECT_NEAR(brightness(), bright, 1);
}

TEST_F(InTheGuild, TheRenameButtonStandsJustAfterTheNameOnTheSolidPartOfItsBanner) {
    // The ribbon is faded for 70 px at each end; the longest name a rename gives is six characters.
    constexpr float FADED_END = 70;
    // Pixels allowed between the end of the name and the button. After a name that ends at x 300
    // the button must start between 300 and 312, neither over the text nor adrift from it.
    constexpr float MOST_GAP = 12;
    asMaster();
    open<GuildView>();
    // Three characters, then six. Both names reach the same open window by packet, so the button
    // must move when the name changes, not just when the window opens.
    for (const auto& [name, look] : {std::pair{"青云阁", "short name"}, std::pair{"天下第一帮派", "longest name"}}) {
        receive(ownGuild(name));
        inspect<GuildView>(look);
        const engine::Rect banner = widget("nameBanner").getDerivedRect();
        const engine::Rect button = widget("btn_editguildname").getDerivedRect();
        const engine::Rect text = textFrameOf("topGuildName");
        // On a ribbon from 100 to 500 the solid part runs from 170 to 430, and the whole button
        // has to lie within it.
        EXPECT_GE(button.x, banner.x + FADED_END) << name;
        EXPECT_LE(button.right(), banner.right() - FADED_END) << name << ": the button lies on the ribbon's fade";
        EXPECT_GE(button.x, text.right()) << name;
        EXPECT_LE(button.x - text.right(), MOST_GAP) << name << ": the button stands off the name";
    }
}

TEST_F(InTheGuild, AMemberSeesNeitherEditAndALowGuildRefusesThem) {
    join(5, 2);
    open<GuildView>();
    inspect<GuildView>("info-member");
    EXPECT_FALSE(isVisible("btn_editnotice"));
    EXPECT_FALSE(isVisible("btn_editguildname"));
    close<GuildView>();
    // Now the player is the master, so the notice button answers him, but at level 2, one short of
    // the 3 that the message asks for, the click brings a refusal.
    receive(SC_GUILD_INFO{.name = "青云阁", .level = 2, .master_id = SELF});
    open<GuildView>();
    click("btn_editnotice");
    EXPECT_TRUE(showsText("帮派达到3级才能修改公告"));
}

TEST_F(InTheGuild, TheHomeButtonClosesTheFrameEvenWhenTheEntryIsRefused) {
    join(5);
    open<GuildView>();
    // No reply is fed in after the click, so the window cannot be waiting for one: it closes at
    // once, with a single request sent.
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
    // The ids run from a0 to a5, since two applicants with one id could not be told apart; the
    // time of applying is the same moment for all six.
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
    // Both checks are needed. A list that stopped after five whole rows would pass the first, and
    // the second then reports the length still left to scroll.
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(list));
    EXPECT_EQ(list.getRemainingLength(), 0) << "the sixth applicant waits below the list's view";
}

TEST_F(InTheGuild, LongListsOfMembersAndApplicantsScrollOnWholeRowsUnderTheirHeads) {
    asMaster();
    // A full guild of every rank: the longest names, VIP badges, fights of eight digits, away for up to a month; the
    // player, its master, at his own level, fight and VIP, as the HUD shows them.
    constexpr int MEMBERS = 30;
    // Ranks of the first eight rows: one master, one deputy, two elders and four of rank 4. Rows
    // past the array's end, from index 8 on, get rank 5.
    constexpr std::array RANKS{1, 2, 3, 3, 4, 4, 4, 4};
    constexpr int VIP_TOP = 12;
    std::vector<GuildMemberRecord> members;
    std::vector<GuildApplyRecord> applies;
    for (int at = 0; at < MEMBERS; ++at) {
        const auto index = static_cast<std::size_t>(at);
        // Row 0 is the player himself, the others are p1 to p29, and every third row is online.
        // The last number falls by 40,000 a row, from 1,234,567 to 74,567, and so stays above zero
        // down to the end.
        GuildMemberRecord one =
            member(at == 0 ? SELF : "p" + std::to_string(at), index < RANKS.size() ? RANKS.at(index) : 5,
                   at % 3 == 0 ? 1 : 0, 1'234'567 - at * 40'000);
        // Row 0 keeps what the fixture gave it, as the player's own values must agree with those
        // the HUD shows.
        if (at > 0) {
            one.player_name = LongNames::player(index);
            // The badges cycle through 1, 2, 3 and 12: row 1 has VIP 1, row 3 has VIP 3, row 4 has
            // the top one. None of these rows goes without a badge.
            one.player_vip_lv = at % 4 == 0 ? VIP_TOP : at % 4;
            one.player_level = 200 - at;
            // Row 1 starts at 12,045,678. Rows up to 7 have eight digits (10,245,678) and rows
            // from 8 on have seven (9,945,678), so the column is seen at both widths.
            one.player_fight = 12'345'678 - at * 300'000;
        }
        // Two long ways to say how long someone is away: 29 days for rows 1, 4, 7 and so on, and
        // 23 hours 59 minutes for the rest, just short of a day.
        one.offline_time = now() - (at % 3 == 1 ? 29 * 86'400 : 23 * 3'600 + 59 * 60);
        members.push_back(one);
        // The names start five further on than the members' do, so one row differs between the two
        // lists. The applications lie a minute apart, the first being the newest, and rows 0, 5,
        // 10 and so on carry the top badge.
        applies.push_back({.player_id = "a" + std::to_string(at),
                           .player_name = LongNames::player(index + 5),
                           .player_fight = 9'876'543 - at * 200'000,
                           .player_level = 199 - at,
                           .apply_time = now() - at * 60,
                           .vip_level = at % 5 == 0 ? VIP_TOP : 0});
    }
    receive(SC_GUILD_MMEBER_LIST{.members = members});
    receive(SC_GUILD_APPLY_LIST{.applies = applies});
    open<GuildView>();
    click("lvTabs/1");
    // The order matters: the members' list stands on the page itself, while the applicants' popup
    // covers it once opened, so the members are looked at first.
    for (const char* name : {"lvGuild", "lvApply"}) {
        inspectThroughList<GuildView>(name, std::string(name) + "-many");
        // The name is a plain character pointer; the string_view makes this compare the letters
        // instead of two addresses.
        if (name == std::string_view("lvGuild")) click("btn_applylist");
    }
}

TEST_F(InTheGuild, TheMembersPageOffersWhatTheRankAllowsAndAcceptsWithinThePlaces) {
    asMaster();
    // One applicant has a VIP badge and the other has none, which the check of the level column
    // further down relies on.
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
    // Held as a reference across the popup's whole life, so that the very title hidden now is the
    // one seen to return after the close.
    zel::Widget& frameTitle = *frame.getRootWidget()->getChild("dialogTitle");
    EXPECT_FALSE(frameTitle.isVisible() || frame.getCloseButton()->isVisible());
    EXPECT_TRUE(isVisible("applyListPopup/dialogTitle") && isVisible("applyListPopup/btn_close"));
    // A missing VIP badge leaves its gap, so the levels stand in one column.
    EXPECT_FLOAT_EQ(findWidget("lvApply/0/level")->getDerivedPosition().x,
                    findWidget("lvApply/1/level")->getDerivedPosition().x);
    // Both applicants fit into the free places, so one packet carries both ids, in the order of
    // the list.
    click("btn_agreeAll");
    EXPECT_EQ(lastSent<CS_AGREE_GUILD_APPLY>().player_ids, (std::vector<std::string>{"a1", "a2"}));
    // Two taps bring the box back to where it began. With nothing changed, closing the popup must
    // not send the option to the server.
    click("btn_checkbox");
    click("btn_checkbox");
    click("applyListPopup/btn_close");
    EXPECT_TRUE(frameTitle.isVisible() && frame.getCloseButton()->isVisible());
    EXPECT_TRUE(sent<CS_CHANGE_GUILD_OPTION>().empty());

    // A master cannot walk out on the others: the click gives the reason in a message.
    click("btn_quitguild");
    EXPECT_TRUE(showsText("帮中还有其他成员"));
}

// Panels left open go down with the window: opened again, it shows its page. What the applications' box was set to
// still reaches the server, and a tap on a member opens his menu.
TEST_F(InTheGuild, PanelsLeftOpenCloseWithTheWindow) {
    asMaster();
    // The panel is left open on purpose when the window closes; a window that kept it would show
    // it again at the second opening.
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
    // A single tap leaves the box changed. The popup is not closed by its own button here, so the
    // closing of the window has to send the new value, 1.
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
    // The viewer is a deputy, rank 2, under the master m1.
    join(2, 3, "m1");
    receive(SC_GUILD_MEMBER_UPDATE{.member = member("p5", 5)});
    receive(SC_GUILD_MEMBER_UPDATE{.member = member("p2", 2)});
    open<GuildView>();
    click("lvTabs/1");
    // Looks the row up in the model, since an update may place a member anywhere in the list;
    // index 3 gives "lvGuild/3". The id has to be in the list, or the path points one past the
    // last row.
    const auto rowOf = [this](const std::string& id) {
        const auto& members = model().getMemberList();
        const auto found = std::ranges::find(members, id, &GuildMemberVo::playerId);
        return "lvGuild/" + std::to_string(found - members.begin());
    };
    // Over a plain member a deputy may kick and appoint, but handing over the guild is the
    // master's alone.
    click(rowOf("p5"));
    EXPECT_TRUE(showsText("踢出帮派"));
    EXPECT_TRUE(showsText("任命职位"));
    EXPECT_FALSE(showsText("转让帮主"));
    // The first menu has to be gone before the second row is tapped, or its kick button would
    // still be found by the check that there is none.
    game().ui().close("FriendOperationView");
    step();
    click(rowOf("p2"));
    EXPECT_FALSE(showsText("踢出帮派")) << "a deputy has no guild button over another deputy";
}

// The master's questions before he hands his seat over or puts a member out name that member, man or woman.
TEST_F(InTheGuild, TheHandOverAndTheKickAskAboutTheMemberByName) {
    join(1, 1, SELF);
    GuildMemberRecord heir = member("p5", 2);
    // A woman as heir brings to light a question worded with the pronoun for a man.
    heir.player_sex = GameConsts::SEX_WOMAN;
    receive(SC_GUILD_MEMBER_UPDATE{.member = heir});
    receive(SC_GUILD_KICK_MAX{.reach_max = 0, .left_num = 3});
    open<GuildView>();
    click("lvTabs/1");
    const auto& members = model().getMemberList();
    const auto row =
        "lvGuild/" + std::to_string(std::ranges::find(members, "p5", &GuildMemberVo::playerId) - members.begin());
    // The menu buttons paired with the exact question each must bring. The 3 in the second comes
    // from left_num in the packet above.
    const struct {
        std::string_view button;
        std::string asked;
    } questions[]{{"转让帮主", fmt::format("确定要把帮主之位转让给{}吗？", heir.player_name)},
                  {"踢出帮派", fmt::format("确定要把{}踢出帮派吗？今日还可踢出3人", heir.player_name)}};
    // Walks the menu from button 0 until a path has no widget and clicks the first button with the
    // caption. Without a match the test is marked failed but runs on, so the checks after it fail
    // as well.
    const auto tapMenuButton = [this](std::string_view caption) {
        for (int at = 0; findWidget(fmt::format("gridBtns/{}", at)); ++at) {
            const std::string path = fmt::format("gridBtns/{}", at);
            if (textOf(path) == caption) return click(path);
        }
        ADD_FAILURE() << "the menu offers no " << caption;
    };
    for (const auto& [button, asked] : questions) {
        click(row);
        tapMenuButton(button);
        step();
        EXPECT_TRUE(showsText(asked)) << button;
        // Both questions name the heir, so the pronoun 他 may not turn up anywhere on the screen.
        EXPECT_FALSE(showsText("他")) << button;
        if (button == "转让帮主") inspect<TipDialogView>("hand-over to a woman");
        // Cancelling keeps the heir in her rank and in the guild, so the next question can be
        // asked about the same row.
        click("btn_cancel");
        step();
    }
}

TEST_F(InTheGuild, AnotherGuildsPlayerOffersNoGuildButtons) {
    asMaster();
    // The two packets differ in the guild's name alone. The rank is 5 both times, so the name must
    // be what decides whether the master gets his buttons.
    for (const auto& [guildName, offered] : {std::pair{"别家帮", false}, std::pair{"青云阁", true}}) {
        receive(SC_PLAYER_PARTI_INFO{.player_id = "p9",
                                     .name = "过客",
                                     .head_icon = 1001,
                                     .level = 30,
                                     .guild_name = guildName,
                                     .guild_job = 5});
        // Nothing is clicked here: the player's information itself brings up the menu, which is
        // therefore closed by name at the end of each pass.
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
    // Exactly three days, 259,200 seconds, the shortest absence that the refusal "less than 3
    // days" no longer covers.
    master.offline_time = now() - 3 * 86400;
    receive(SC_GUILD_MEMBER_UPDATE{.member = master});
    open<GuildView>();
    click("lvTabs/1");
    click("btn_banmaster");
    ASSERT_TRUE(isOpen<GuildKickMasterView>());
    inspect<GuildKickMasterView>("start");
    EXPECT_EQ(model().MASK_BUTTON_CLICK, 1);
    // The refusal leaves the window open, and the vote's packets below are received by this same
    // window.
    click("startKick/btn_sure");
    EXPECT_TRUE(sent<CS_GUILD_IMPEACH>().empty()) << "without 200 bound gold";

    // An elder started the vote a day before its end; the player has yet to give his.
    GuildMemberRecord initiator = member("p3", 3, 1, 2600);
    // The state packet names the initiator by id alone, so his member record, with the fight the
    // window can show, is put in place first.
    initiator.player_fight = 48'300;
    receive(SC_GUILD_MEMBER_UPDATE{.member = initiator});
    // 86,399 seconds are 23 hours, 59 minutes and 59 seconds, the largest count that still fits
    // below a full day.
    receive(SC_GUILD_IMPEACH_INFO{.responded = 1, .total = 4, .end_time = now() + 86'399});
    receive(SC_GUILD_IMPEACH_STATE{.state = 1, .initiator_id = "p3"});
    dropFloatingMessages();
    inspect<GuildKickMasterView>("vote");
    EXPECT_EQ(textOf("remainingTime"), "23:59:59");
    // Its last seconds.
    receive(SC_GUILD_IMPEACH_INFO{.responded = 1, .total = 4, .end_time = now() + 3});
    // The state follows the new end time again, in the same order as before, and the countdown
    // starts over from 3 seconds.
    receive(SC_GUILD_IMPEACH_STATE{.state = 1, .initiator_id = "p3"});
    EXPECT_EQ(textOf("remainingTime"), "00:00:03");
    // One second past the end, so the text has to turn from a time into the word for expired and
    // not run below zero.
    advance(4s);
    EXPECT_EQ(textOf("remainingTime"), "已过期");
    // The button still answers after the countdown: the consent is sent once and the window
    // closes.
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
    // Grey does not mean dead here. The click on quitting still gives its reason, while the one on
    // impeaching opens no window.
    click("btn_quitguild");
    EXPECT_TRUE(showsText("帮中还有其他成员"));
    click("btn_banmaster");
    EXPECT_FALSE(isOpen<GuildKickMasterView>());
    // The fixture's guild has two members, so without p2 the master is alone, and the open page
    // has to clear the grey by itself.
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
    // The same master, now offline for three days, replaces his earlier record while the page is
    // open.
    GuildMemberRecord away = member("m1", 1, 0);
    away.offline_time = now() - 3 * 86400;
    receive(SC_GUILD_MEMBER_UPDATE{.member = away});
    step();
    EXPECT_FALSE(widget("btn_banmaster").isGrayEnabled());
}

TEST_F(InTheGuild, AMasterAwayLessThanThreeDaysCannotBeImpeached) {
    join(5, 3, "m1");
    GuildMemberRecord master = member("m1", 1, 0);
    // An hour short of three days: 255,600 seconds instead of 259,200. Together with the test of
    // the successful impeachment this fixes the limit from both sides.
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
    // A full first page of guilds, more than the list shows at once.
    constexpr int PAGE_OF_GUILDS = 12;
    // Rows count from 0 and ranks from 1, so these are ranks 2 and 5. Whether a rank is given as a
    // picture or as a number, neither may show beneath the mark.
    for (const int row : {1, 4}) {
        // A fresh list per pass; otherwise the guild marked in row 1 would still be marked when
        // row 4 gets its turn.
        auto list = guilds(1, PAGE_OF_GUILDS);
        GuildRecord& playersGuild = list.at(static_cast<std::size_t>(row));
        // The player's own guild under its own name, as its information page gives it.
        playersGuild.id = GUILD_ID;
        playersGuild.name = "青云阁";
        showGuilds(list);
        const std::string own = "lvGuild/" + std::to_string(row) + "/";
        EXPECT_TRUE(isVisible(own + "imgOurGuild"));
        EXPECT_FALSE(isVisible(own + "StatePicturebox_rank")) << "rank " << row + 1;
        EXPECT_FALSE(isVisible(own + "Label_ranknum")) << "rank " << row + 1 << " lay under the mark";
    }
    inspect<GuildView>("list");
    EXPECT_EQ(textOf("lvGuild/0/Label_fight"), "2486300");
    auto& shown = widget<zel::PagedGridView>("lvGuild");
    // The columns are measured with the scroll bar in place; if the list ever fitted without one,
    // the check below would miss that layout, so the test stops here.
    ASSERT_TRUE(shown.showsScrollBar());
    EXPECT_LE(RowLook::furthestFromHeads(widget("heads"), shown), 1) << "the columns stand under their heads";
}

TEST_F(InTheGuild, TheWelfareIsClaimedOnceAndThenOnlyCloses) {
    join(5, 1);
    open<GuildWelfareView>();
    inspect<GuildWelfareView>("unclaimed");
    EXPECT_TRUE(isVisible("higherGuildWelfare"));
    EXPECT_FALSE(widget("btn_getORclose").isGrayEnabled());
    click("btn_getORclose");
    EXPECT_EQ(sent<CS_GUILD_AWARD>().size(), 1U);
    EXPECT_FALSE(isOpen<GuildWelfareView>());
    // The claim counts as made when the server says so. The level rises to 10 in the same go,
    // which is why the line about a higher guild's welfare is gone below.
    receive(SC_GUILD_AWARD{.welfare = 1});
    receive(SC_GUILD_INFO{.name = "青云阁", .level = 10, .master_id = "m1"});
    open<GuildWelfareView>();
    inspect<GuildWelfareView>("claimed");
    EXPECT_FALSE(isVisible("higherGuildWelfare"));
    EXPECT_EQ(textOf("btn_getORclose/detail"), "已领取");
    EXPECT_TRUE(widget("btn_getORclose").isGrayEnabled()) << "a claimed gift is not offered again";
    click("btn_getORclose");
    // Still 1 over the whole test, so the second click sent nothing.
    EXPECT_EQ(sent<CS_GUILD_AWARD>().size(), 1U);
    EXPECT_FALSE(isOpen<GuildWelfareView>()) << "the grey button still closes the window";
}

TEST_F(InTheGuild, AnElderGetsTheDutyWindowWithTheHigherRanksGrey) {
    join(3);
    // The player whose duty is to be changed must be a member before the window is opened for his
    // id.
    receive(SC_GUILD_MEMBER_UPDATE{.member = member("p9", 5)});
    open<GuildView>();
    click("lvTabs/1");  // the members' page, whose member menu opens it
    game().ui().open("ChangeGuildDutyView", {}, {std::string("p9")});
    step();
    inspect("ChangeGuildDutyView", "elder");
}

}  // namespace

namespace {}  // namespace
