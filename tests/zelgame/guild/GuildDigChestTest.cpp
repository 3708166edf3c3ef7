/*
 * Checks digging for guild chests, first the plain rules for countdowns, red dots and refresh
 * targets, then the window and its popups. The window tests build a box record, open the window
 * and deliver the record as a server packet, then click widgets and compare texts, visibility and
 * sent requests. Times in the records are set relative to now(), so advance can carry a countdown
 * past its end without waiting. Several tests close or leave the window midway to check which
 * timers outlive it.
 */
#include "core/utils/Lang.h"
#include "platform/ui/Widget.h"
#include "protocol/GuildProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "support/LongNames.h"
#include "texts/common.h"
#include "texts/guild.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guild/GuildFixture.h"
#include "zelgame/guild/model/dig/DigChestRules.h"
#include "zelgame/guild/view/dig/GuildDigChestPopups.h"
#include "zelgame/guild/view/dig/GuildDigChestView.h"
#include "zelgame/vip/VipDefine.h"

namespace {

using namespace std::chrono_literals;
using namespace DigChestRules;

TEST(DigChestRulesTest, CountdownsAndTheHelpPause) {
    EXPECT_EQ(cooldownText(3 * 3600 + 5 * 60 + 7), "5分7秒") << "whole hours are left out";
    EXPECT_EQ(cooldownText(-3), "0分0秒");
    EXPECT_EQ(chestCountdownText(75 * 60 + 4), "75:04") << "minutes are not limited to the hour";
    // The pause lasts ten seconds from its start: started at 100, it has 7 seconds left at 103 and
    // none at 110. A start of 0 means that no call was made.
    EXPECT_EQ(helpPauseLeft(0, 100), 0);
    EXPECT_EQ(helpPauseLeft(100, 103), 7);
    EXPECT_EQ(helpPauseLeft(100, 110), 0);
}

TEST(DigChestRulesTest, TheDotsPointAtTheRefreshWhileAFreeOneCanRaiseTheChest) {
    struct Case {
        DotState state;
        bool refresh;
        bool dig;
    };
    // The refresh dot needs a possible dig, a free refresh and a quality below 5. With quality 5
    // or no free refresh, the dot moves to digging. The muted case would otherwise light the dig
    // dot, so it shows that muting wins.
    const Case cases[] = {
        {{.canDig = true, .quality = 3, .freeRefreshes = 2}, true, false},
        {{.canDig = true, .quality = 5, .freeRefreshes = 2}, false, true},
        {{.canDig = true, .quality = 3, .freeRefreshes = 0}, false, true},
        {{.canDig = false, .quality = 3, .freeRefreshes = 2}, false, false},
        {{.muted = true, .canDig = true, .quality = 3, .freeRefreshes = 0}, false, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(refreshDot(test.state), test.refresh) << test.state.quality << "/" << test.state.freeRefreshes;
        EXPECT_EQ(digDot(test.state), test.dig) << test.state.quality << "/" << test.state.freeRefreshes;
    }
    // The targets are the qualities above the current one, best first, filled up with zeros to
    // four entries. Quality 4 leaves only 5, while quality 1 leaves 5, 4, 3 and 2.
    EXPECT_EQ(targetQualities(4), (std::vector<int>{5, 0, 0, 0}));
    EXPECT_EQ(targetQualities(1), (std::vector<int>{5, 4, 3, 2}));
}

// Builds chest and box records with workable defaults, so that a test changes only the fields it
// is about.
class DigChestWindow : public GuildTest {
protected:
    // State 0 is a chest still opening, 1 one that is ready and 2 one already claimed. A helper of
    // "0" means that nobody helped, and the name then stays empty.
    static GuildBoxRecord chest(std::int64_t id, int state, std::int64_t readyAt, std::string helper = "0") {
        // The name is made before helper is moved into the record, since the moved string could no
        // longer be relied on.
        std::string helperName = helper == "0" ? "" : memberName(helper);
        return {.box_id = id,
                .box_tid = 2,
                .award_id = 1,
                .award_state = state,
                .award_time = readyAt,
                .helper_id = std::move(helper),
                .helper_name = std::move(helperName)};
    }
    // By default a dig is possible and there are no free refreshes. The day allows 5 digs or, from
    // the higher VIP levels, 8. box_times, the digs already used, is left for the test to set.
    SC_PLAYER_BOX record(int quality, std::vector<GuildBoxRecord> chests = {}) const {
        return {.left_free_refresh_times = 0,
                .box_tid = quality,
                .box_list = std::move(chests),
                .left_help_times = 3,
                .can_help = 1,
                .dig_times_lt_vip3 = 5,
                .dig_times_gt_vip3 = 8,
                .can_open = 1,
                .total_help_times = 5};
    }
    void openWith(const SC_PLAYER_BOX& box) {
        join(5);
        open<GuildDigChestView>();
        // The record arrives after the window has opened, so the window has to fill itself from
        // the packet.
        receive(box);
        step();
    }
};

TEST_F(DigChestWindow, ADaysEightChestsScrollOnWholeRows) {
    // The eight digs a day of a VIP player: opening, ready and claimed, some helped by mates of the longest names. A
    // chest opens within the hour that every kind takes, the later digs with more of it left.
    constexpr std::int64_t OPENING = 3600, DIG_APART = 7 * 60;
    std::vector<GuildBoxRecord> chests;
    for (int at = 0; at < 8; ++at) {
        // With digs seven minutes apart, the first chest has 3600 - 8 * 420 = 240 seconds left and
        // the eighth 3600 - 420 = 3180.
        GuildBoxRecord one = chest(at + 1, at % 3, now() + OPENING - DIG_APART * (8 - at), at % 2 ? "77" : "0");
        one.box_tid = 1 + at % 4;
        if (at % 2) one.helper_name = LongNames::player(static_cast<std::size_t>(at));
        chests.push_back(one);
    }
    // Level 4 brings the limit of eight digs; without it the counter would be measured against
    // five.
    receive(SC_VIP_INFO{.level = 4});
    SC_PLAYER_BOX box = record(2, chests);
    box.box_times = static_cast<int>(chests.size());
    openWith(box);
    EXPECT_EQ(textOf("wtLeftBottom/labChestCount"), "0/8") << "every dig of the day used";
    inspectThroughList<GuildDigChestView>("lvChests", "a day's chests");
}

TEST_F(DigChestWindow, AnOpeningChestTurnsCollectableWhenItsTimeComesAndMovesUp) {
    // The claimed chest is first in the record but not in the list: row 0 shows chest 2 with its
    // three seconds left, and the award request below confirms its id.
    SC_PLAYER_BOX box = record(2, {chest(1, 2, now() - 10), chest(2, 0, now() + 3), chest(3, 0, now() + 90, "77")});
    box.box_times = 3;
    openWith(box);
    EXPECT_EQ(textOf("wtLeftBottom/labChestCount"), "2/5") << "three of the day's digs used";
    inspect<GuildDigChestView>("chests");
    EXPECT_EQ(textOf("lvChests/0/labTimeCountDown"), "00:03");
    EXPECT_FALSE(isVisible("lvChests/0/btnGetChest"));
    EXPECT_TRUE(isVisible("lvChests/1/wtHelper")) << "the helped chest follows the unhelped one";
    // Four seconds take chest 2 past its three, while chest 3 still has most of its 90 to go.
    advance(4s);
    EXPECT_TRUE(isVisible("lvChests/0/btnGetChest")) << "before any server message";
    EXPECT_EQ(textOf("lvChests/0/receiveHint"), lang(text::DigChestReady));
    click("lvChests/0/btnGetChest");
    EXPECT_EQ(lastSent<CS_BOX_AWARD>().box_id, 2);
    // A record without chests replaces the whole list, so the rows go and the hint for an empty
    // list appears.
    receive(record(2));
    step();
    EXPECT_TRUE(isVisible("wtEmptyTips"));
    EXPECT_FALSE(isVisible("lvChests/0"));
    click("wtDropDown");
    EXPECT_TRUE(isVisible("wtDropDownList"));
    const engine::Rect selector = findWidget("wtDropDown")->getDerivedRect();
    const engine::Rect list = findWidget("wtDropDownList")->getDerivedRect();
    EXPECT_NEAR(list.x, selector.x, 1) << "the list opens under its selector";
    // Heights are measured upwards here, so y + height is the list's top edge, which must meet the
    // selector's lower edge.
    EXPECT_NEAR(list.y + list.height, selector.y, 1);
    inspect<GuildDigChestView>("targets");
    for (const char* const target : {"wtDropDownList/wt1", "wtDropDownList/wt2", "wtDropDownList/wt3"}) {
        EXPECT_GE(contrastOf(target), READABLE_CONTRAST) << target << ": a quality's colour on its row";
    }
}

TEST_F(DigChestWindow, AnAcceptedCallHoldsTheHelpButtonsForTenSecondsAlsoAcrossAReopening) {
    openWith(record(2, {chest(4, 0, now() + 600)}));
    click("lvChests/0/btnGetHelp");
    EXPECT_EQ(lastSent<CS_INVITE_HELP_BOX>().box_id, 4);
    receive(SC_BOX_HELP_REPLY{.result = 1});
    step();
    EXPECT_EQ(textOf("lvChests/0/btnGetHelp"), lang(text::SecondsN, 10));
    advance(3s);
    // The pause is not kept by the window: three of its ten seconds are gone, and the reopened
    // window goes on at 7 instead of starting again. The eight seconds after that carry it past
    // its end.
    close<GuildDigChestView>();
    open<GuildDigChestView>();
    step();
    EXPECT_EQ(textOf("lvChests/0/btnGetHelp"), lang(text::SecondsN, 7));
    advance(8s);
    EXPECT_EQ(textOf("lvChests/0/btnGetHelp"), lang(text::AskForHelp));
}

TEST_F(DigChestWindow, AutomaticRefreshingGoesOnUntilTheTargetAndEndsWithTheWindow) {
    SC_PLAYER_BOX box = record(2);
    box.left_free_refresh_times = 3;
    openWith(box);
    // The box switches on automatic refreshing, and the first tap on the button then starts it.
    click("btnCheckBox");
    click("wtBetterQuality");
    click("wtBetterQuality");
    ASSERT_EQ(sent<CS_REFRESH_BOX>().size(), 1U) << "a second tap before the answer would pay for a second refresh";
    receive(SC_REFRESH_BOX{.code = 1});
    advance(1100ms);
    EXPECT_EQ(sent<CS_REFRESH_BOX>().size(), 2U) << "a failed refresh does not stop it";
    receive(SC_REFRESH_BOX{.code = 0});
    // The window closes before the next step is due. The first repeat came within 1.1 seconds, so
    // an unchanged count after two seconds shows that the step was dropped.
    close<GuildDigChestView>();
    advance(2s);
    EXPECT_EQ(sent<CS_REFRESH_BOX>().size(), 2U) << "the pending step ends with the window";
}

TEST_F(DigChestWindow, DiggingBelowTheTopAsksOnceAndRefusalsSayWhy) {
    SC_PLAYER_BOX box = record(3);
    // Quality 3 is below the top, which brings up the question, and can_open 0 makes the dig
    // itself impossible. Confirming therefore ends in a refusal text and no request.
    box.can_open = 0;
    openWith(box);
    click("btnGetChest");
    EXPECT_TRUE(showsText(lang(text::DigBelowTopAsk)));
    click("checkBox");
    EXPECT_FALSE(model().getBoxTips) << "a press on the box ends the reminder";
    click("btn_sure");
    EXPECT_TRUE(sent<CS_GUILD_OPEN_BOX>().empty()) << "digging is not possible now";
    EXPECT_TRUE(showsText(lang(text::DigNotNow)));
    // The new record allows digging again at the same quality. As the reminder was switched off,
    // one press now sends the request without asking.
    receive(record(3));
    step();
    clearSent();
    click("wtLeftBottom/btnGetChest");
    EXPECT_EQ(sent<CS_GUILD_OPEN_BOX>().size(), 1U);
    receive(SC_CLEAR_BOX_CD{.code = 4});
    advance(0.5s);
    EXPECT_TRUE(showsText(lang(text::DigNoCooldown))) << "any other code of the help cool-down";
}

TEST_F(DigChestWindow, ACoolDownThatRunsOutOrNoneReadsTwoZeros) {
    SC_PLAYER_BOX box = record(2);
    // 65 seconds read as 1分5秒. Once they have run out, the label shows a fixed text with two-digit
    // zeros, unlike the 0分0秒 that cooldownText gives for a negative time.
    box.next_open_time = now() + 65;
    openWith(box);
    EXPECT_EQ(textOf("wtLeftBottom/labGetCD"), "1分5秒");
    advance(66s);
    EXPECT_EQ(textOf("wtLeftBottom/labGetCD"), "00分00秒");
    click("btnGotoHelp");
    EXPECT_EQ(textOf("labCDTime"), "00分00秒") << "no help cool-down runs";
}

TEST_F(DigChestWindow, TheHelpPopupsTitleStandsClearOfTheCurrencyBar) {
    openWith(record(2));
    for (const char* const button : {"btnGotoHelp", "btnHelpedList"}) {
        click(button);
        expectTitleClearOfTheCurrencyBar(view<GuildDigChestPopupView>());
        // Both buttons open the same view type, so the first popup must be closed before the
        // second is looked up.
        close<GuildDigChestPopupView>();
    }
}

TEST_F(DigChestWindow, TheQuietPeriodEndsAtAReturnToLogin) {
    SC_PLAYER_BOX box = record(2);
    openWith(box);
    close<GuildDigChestView>();
    // Closing the window starts a period in which the red dot is ignored. Going back to login has
    // to end it, or its end could still ask for the box record after the player has left.
    EXPECT_TRUE(model().isNeedIgnoreRedDot());
    GuildController::get().backLogin();
    clearSent();
    advance(601s);
    EXPECT_TRUE(sent<CS_PLAYER_BOX>().empty());
}

TEST_F(DigChestWindow, TheHelpListNamesThePlayersOwnChestsMyselfAndHelpingRemovesTheEntry) {
    openWith(record(2));
    click("btnGotoHelp");
    // The first entry belongs to the player and is recognised by its owner id, so its label reads
    // 本人 and not the name in the packet. It has no VIP level, so its icon stays hidden.
    receive(SC_BOX_LIST{
        .list = {
            {.owner_id = SELF, .owner_name = "我自己", .box_id = 8, .box_tid = 2, .award_id = 1},
            {.owner_id = "m9", .owner_name = "闻人惊鸿", .owner_vip = 2, .box_id = 9, .box_tid = 4, .award_id = 2}}});
    step();
    inspect<GuildDigChestPopupView>("help");
    EXPECT_EQ(textOf("pgvHelpingList/0/labName"), "本人");
    EXPECT_FALSE(isVisible("pgvHelpingList/0/simgVip"));
    EXPECT_EQ(widget<zel::Picturebox>("pgvHelpingList/1/simgVip").getPictureName(), VipDefine::VipIcons(2))
        << "the owner's own VIP level";
    click("pgvHelpingList/1/btnHelp");
    const auto help = lastSent<CS_HELP_BOX>();
    EXPECT_EQ(help.owner_id, "m9");
    EXPECT_EQ(help.box_id, 9);
    // The box id is the same in both answers and only the code differs: 2 keeps the entry, 0
    // removes it and leaves the player's own chest.
    receive(SC_HELP_BOX{.code = 2, .box_id = 9});
    EXPECT_EQ(model().HelpingBoxList.size(), 2U) << "a refusal leaves the list";
    receive(SC_HELP_BOX{.code = 0, .box_id = 9});
    step();
    EXPECT_EQ(model().HelpingBoxList.size(), 1U);
    EXPECT_FALSE(isVisible("pgvHelpingList/1"));
}

TEST_F(DigChestWindow, LongListsOfChestsToHelpAndOfHelpsGivenScrollOnWholeRows) {
    openWith(record(2));
    // Twenty mates' chests of every quality, the owners and helpers of the longest names, VIPs among them.
    SC_BOX_LIST asking;
    SC_HELPED_BOX_LIST helped;
    // Owners are VIPs at every third entry and helpers at every odd one, so all combinations
    // occur: entry 0 has only the owner, 1 only the helper, 2 neither and 3 both. The helpers'
    // names start 30 further on, so they use other indices than the owners'.
    for (int at = 0; at < 20; ++at) {
        const auto index = static_cast<std::size_t>(at);
        const int quality = 1 + at % 4;
        asking.list.push_back({.owner_id = "m" + std::to_string(at),
                               .owner_name = LongNames::player(index),
                               .owner_vip = at % 3 == 0 ? 12 : 0,
                               .box_id = 100 + at,
                               .box_tid = quality,
                               .award_id = 1});
        helped.list.push_back({.owner_id = "m" + std::to_string(at),
                               .owner_name = LongNames::player(index),
                               .owner_vip = at % 3 == 0 ? 12 : 0,
                               .helper_id = "h" + std::to_string(at),
                               .helper_name = LongNames::player(index + 30),
                               .helper_vip = at % 2 ? 12 : 0,
                               .box_tid = quality,
                               .award_id = 1});
    }
    click("btnGotoHelp");
    receive(asking);
    step();
    inspectThroughList<GuildDigChestPopupView>("pgvHelpingList", "many to help");
    close<GuildDigChestPopupView>();
    click("btnHelpedList");
    receive(helped);
    step();
    inspectThroughList<GuildDigChestPopupView>("pgvHelpedList", "many helped");
}

TEST_F(DigChestWindow, ThePreviewShowsEveryAwardOrOneForOwnerAndHelper) {
    openWith(record(2, {chest(1, 0, now() + 60)}));
    click("wtBestPreview");
    EXPECT_TRUE(isVisible("randAwards/2"));
    EXPECT_EQ(textOf("boxAwardInfo"), lang(text::DigAllAwardsInfo));
    inspect<GuildDigChestTipsView>("all");
    // The button is taken from the tips view's own root, so the press cannot reach a button of the
    // same name in another open window.
    click(view<GuildDigChestTipsView>().getRootWidget()->getChild("btn_close"));
    EXPECT_FALSE(isOpen<GuildDigChestTipsView>()) << "its close button closes it";
    click("wtModel");
    EXPECT_TRUE(isOpen<GuildDigChestTipsView>()) << "the chest on offer shows what it may hold";
    close<GuildDigChestTipsView>();
    // A chest that is already dug has its award fixed, so the window shows that one award with the
    // helper's share, and the range of possible awards is hidden.
    click("lvChests/0/boxIcon");
    EXPECT_FALSE(isVisible("randAwards"));
    EXPECT_TRUE(isVisible("wtHelpReward"));
    inspect<GuildDigChestTipsView>("one");
    close<GuildDigChestTipsView>();
    // Quality 9 is not in the table. The window must still open, with the award left out and an
    // error that names the missing quality.
    open<GuildDigChestTipsView>(9, std::optional(1));
    EXPECT_FALSE(isVisible("wtChestReward/goodsicon")) << "a quality outside the table shows no award";
    const auto errors = takeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("quality 9 has no row"), std::string::npos);
}

}  // namespace
