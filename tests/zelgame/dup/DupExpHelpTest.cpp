/*
 * Plays the exp dungeon's help exchange from both ends: the player who asks, with his list of
 * helpers and the tick that refuses requests, and the player who is asked, with his answer and the
 * award it earns. Server messages are handed in, and the tests then read the windows and the
 * requests sent. The fixture's two helpers step the game after their message, so windows can be
 * read straight away; a bare receive needs a step of its own before a window is looked for. Tests
 * for the asking side start inside the dungeon, the others do not.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "platform/ui/Widget.h"
#include "protocol/DupProtocol.h"
#include "support/InGame.h"
#include "support/LongNames.h"
#include "zelgame/dup/subcontroller/DupViewController.h"
#include "zelgame/dup/topics/DupExpDungeon.h"
#include "zelgame/dup/view/tipsView/ExpHelpWindows.h"

namespace {

// The exp dungeon's help windows: the help list, the answer a request opens, and the wave award a help earns.
class DupExpHelp : public InGame {
protected:
    // Answers the request for helpers. An empty list is a valid answer with two outcomes: a window
    // without rows says that nobody is there, while one that already has rows keeps them.
    void candidates(std::vector<DupSuccorRecord> list) {
        receive(SC_DUP_HELP_LIST{.list = std::move(list)});
        step();
    }
    // Sets how many helps are left and whether requests are refused, 1 for yes and 0 for no. The
    // first number decides whether the tick asks before it refuses.
    void helpInfo(int helpsLeft, int refused) {
        receive(SC_DUP_HELP_INFO{.dup_type = 2, .remain_times = helpsLeft, .is_canel = refused});
        step();
    }
};

/// In the exp dungeon (map 2004), at its entry, whose trace asks for help.
class DupExpHelpInTheDungeon : public DupExpHelp {
protected:
    // GoogleTest runs the constructor before SetUp, so the map and the place are settled before
    // the game is set up.
    DupExpHelpInTheDungeon() { startAt(2004, {260, 512}); }
};

TEST_F(DupExpHelpInTheDungeon, AFullListOfHelpersScrollsOnWholeRows) {
    receive(SC_DUP_EXP_TRACE{.midx = 2});
    DupViewController::get().showDupExpHelpView();
    step();
    // Twenty friends, guild mates and strangers of the longest names, the highest levels and fights of eight digits.
    std::vector<DupSuccorRecord> helpers;
    for (int at = 0; at < 20; ++at) {
        // The rows vary by position: the relation runs through 1, 2 and 3, and every third row
        // carries a VIP mark. The last fight power is 23,456,789 - 19 * 400,000 = 15,856,789, so
        // all twenty keep eight digits.
        helpers.push_back({.player_id = 500 + at,
                           .player_name = LongNames::player(static_cast<std::size_t>(at)),
                           .type = 1 + at % 3,
                           .level = 200 - at,
                           .fight = 23'456'789 - at * 400'000,
                           .vip_lv = at % 3 == 0 ? 12 : 0});
    }
    candidates(helpers);
    inspectThroughList<DupExpHelpView>("pgPlayerList", "many");
}

TEST_F(DupExpHelpInTheDungeon, AskingAPlayerRelabelsHisButtonAndClosingAsksBeforeWithdrawing) {
    // Names wave 2 as the current one; the request sent from the list must carry that number.
    receive(SC_DUP_EXP_TRACE{.midx = 2});
    DupViewController::get().showDupExpHelpView();
    step();
    // Opening the window asks for the list by itself, and just once.
    EXPECT_EQ(sent<CS_DUP_HELP_LIST>().size(), 1U);
    candidates({});
    inspect<DupExpHelpView>("empty");
    EXPECT_TRUE(isVisible("labNoPlayer")) << "an answer with nobody says so";
    candidates({{.player_id = 5, .player_name = "林清歌", .type = 2, .level = 40, .fight = 9000, .vip_lv = 3},
                {.player_id = 6, .player_name = "沈若溪", .type = 3, .level = 35, .fight = 7000, .vip_lv = 0}});
    inspect<DupExpHelpView>();
    EXPECT_FALSE(isVisible("labNoPlayer"));
    constexpr float ROW_GAP = 4;
    // Two rows and the one gap between them: rows 50 high would make a list of 104, give or take
    // 1.
    EXPECT_NEAR(widget("pgPlayerList").getHeight(), 2 * widget("pgPlayerList/0").getHeight() + ROW_GAP, 1)
        << "the window fits its two rows";
    EXPECT_TRUE(isVisible("pgPlayerList/0/vipNode"));
    EXPECT_FALSE(isVisible("pgPlayerList/1/vipNode"));
    // Relation 3 reads as a stranger.
    EXPECT_EQ(textOf("pgPlayerList/1/lblRelation"), "陌生人");
    // A row without a mark keeps its columns under those of a row with one; only the name moves into the gap.
    const auto left = [this](int row, const std::string& name) {
        return widget(fmt::format("pgPlayerList/{}/{}", row, name)).getDerivedRect().x;
    };
    for (const char* column : {"lblRelation", "lblLv", "lblFight", "btnInfo", "btnHelp"})
        EXPECT_FLOAT_EQ(left(1, column), left(0, column)) << column;
    // The name moves by half the mark's width, not all of it: beside a mark 40 wide it starts 20
    // further left.
    EXPECT_FLOAT_EQ(left(1, "lblName"), left(0, "lblName") - widget("pgPlayerList/0/vipNode").getWidth() / 2);
    click("pgPlayerList/0/btnHelp");
    EXPECT_EQ(lastSent<CS_DUP_HELP_APPLY>().player_id, 5);
    EXPECT_EQ(lastSent<CS_DUP_HELP_APPLY>().midx, 2) << "the wave being fought";
    // The label changes on the click itself; no answer from the server has come in between.
    EXPECT_EQ(textOf("pgPlayerList/0/btnHelp"), "已求助");

    candidates({});
    EXPECT_TRUE(isVisible("pgPlayerList/1")) << "an empty answer keeps the rows";
    click("btnClose");
    EXPECT_TRUE(isOpen<DupExpHelpView>());
    // The close button has only raised a question so far. Confirming it withdraws the request and
    // closes the list.
    click("btn_sure");
    EXPECT_EQ(sent<CS_DUP_HELP_CLOSE>().size(), 1U);
    EXPECT_FALSE(isOpen<DupExpHelpView>());
}

TEST_F(DupExpHelpInTheDungeon, TheRefuseTickAsksOnlyWhileHelpsAreLeft) {
    helpInfo(0, 0);
    DupViewController::get().showDupExpHelpView();
    step();
    click("imgTickNor");
    EXPECT_EQ(lastSent<CS_DUP_HELP_CANEL>().flag, 1) << "at once, without a question";
    EXPECT_FALSE(isOpen<ShieldDupHelpApplyTip>());

    // With helps left, refusing would give something up, so the tick now opens a question and the
    // request goes out after the confirmation.
    helpInfo(2, 0);
    click("imgTickNor");
    ASSERT_TRUE(isOpen<ShieldDupHelpApplyTip>());
    inspect<ShieldDupHelpApplyTip>();
    click("btn_sure");
    EXPECT_EQ(sent<CS_DUP_HELP_CANEL>().size(), 2U);
    helpInfo(2, 1);
    EXPECT_TRUE(isVisible("imgTickSel"));
    // Two helps are still left, yet going back to accepting sends its request without a question.
    click("imgTickNor");
    EXPECT_EQ(lastSent<CS_DUP_HELP_CANEL>().flag, 0) << "accepting requests again";
}

TEST_F(DupExpHelp, ARequestOpensTheAnswerWhoseHelpOffersTheDaysAwardForTheWaveHelpedWith) {
    receive(SC_DUP_HELP_APPLY{.player_id = 9, .player_name = "叶知秋", .level = 30, .dup_id = 6002, .midx = 2});
    step();
    ASSERT_TRUE(isOpen<DupAgreeExpHelpView>()) << "opened by the request";
    inspect<DupAgreeExpHelpView>();
    click("btnOk");
    EXPECT_EQ(lastSent<CS_DUP_HELP_AGREE>().player_id, 9);
    EXPECT_EQ(lastSent<CS_DUP_HELP_AGREE>().answer, 1);
    receive(SC_DUP_HELP_AGREE_SELF{.result = 1});
    step();
    ASSERT_TRUE(isOpen<DupAwardView>());
    click("btnReceive");
    // The answer to the helper names no wave, so the number has to be remembered from the request
    // that opened the window.
    EXPECT_EQ(lastSent<CS_DUP_EXP_GET_AWARD>().midx_list, std::vector<int>{2});

    // Once the day's award is taken, a further help offers nothing; an answer the asker no longer needs neither.
    receive(SC_DUP_HELP_INFO{.dup_type = 2, .had_award = 1, .remain_times = 1});
    receive(SC_DUP_HELP_APPLY{.player_id = 9, .player_name = "<b>叶知秋</b>", .level = 30, .dup_id = 6002, .midx = 3});
    step();
    // The name's angle brackets must arrive as entities, or the label would read them as markup
    // and the name could style the text.
    EXPECT_NE(textOf("playerInfo").find("&lt;b&gt;"), std::string::npos) << "the name shown as text";
    click("btnOk");
    receive(SC_DUP_HELP_AGREE_SELF{.result = 1});
    // Both results come in before the step, so the single check below covers the two cases: help
    // given after the day's award was taken, and help no longer needed.
    receive(SC_DUP_HELP_AGREE_SELF{.result = 2});
    step();
    EXPECT_FALSE(isOpen<DupAwardView>());
}

TEST_F(DupExpHelp, AWaveAwardIsReceivedFromItsReceivePageAndOnlyShownOnItsPreview) {
    // View type 1 offers the award for collection, and the wave given here is the one the request
    // must name. Type 2 below shows the awards without a button.
    game().ui().open("DupAwardView", nullptr, {DupAwardViewData{.viewType = 1, .waveId = 3, .awardId = 270201}});
    step();
    inspect<DupAwardView>("receive");
    click("btnReceive");
    EXPECT_EQ(lastSent<CS_DUP_EXP_GET_AWARD>().midx_list, std::vector<int>{3});

    game().ui().open("DupAwardView", nullptr, {DupAwardViewData{.viewType = 2, .waveId = 4, .awardId = 270201}});
    step();
    EXPECT_FALSE(isVisible("btnReceive"));
    EXPECT_TRUE(isVisible("conPreview/pgAwardList/0"));
    // Still the one request from the first window; the preview has sent none.
    EXPECT_EQ(sent<CS_DUP_EXP_GET_AWARD>().size(), 1U);
}

}  // namespace
