/*
 * These tests cover the question dialogs, the expiry prompt and the gathering bar, mostly by
 * recording which callbacks run and in what order. Callbacks made by note append a word to heard,
 * so one string shows both the answers and their sequence. Questions of one kind share a window: a
 * later one takes it over, and only those marked waitsItsTurn come back afterwards. Time is moved
 * with advance, so countdowns depend on the sum of the advances since the question was asked.
 */
#include "core/GameHooks.h"
#include "core/GameMode.h"
#include "support/InGame.h"
#include "zelgame/global/GameData.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/subcontroller/TargetController.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/view/TipConsumeView.h"
#include "zelgame/tip/view/TipContinueView.h"
#include "zelgame/tip/view/TipDialogView.h"
#include "zelgame/tip/view/TipNomoreHintView.h"
#include "zelgame/tip/view/TipProgressView.h"

class Dialogs : public InGame {
protected:
    static TipController& tips() { return TipController::get(); }
    // Ties the callback to caller, so dropCallbacks on that owner silences every note made before
    // it.
    Callback<> note(const char* word) {
        return {caller, [this, word] { heard += word; }};
    }

    Owner caller;
    std::string heard;
};

TEST_F(Dialogs, OnlyTheLastCallersButtonsAnswerAndOnlyWhileItLives) {
    // Everything about this question must vanish with the next one: its callbacks, its button text
    // and its one-second countdown, which would otherwise fire during the two seconds below.
    tips().showConfirm("旧", "旧的问题", note("old"), note("old"), {.countdown = 1, .sureText = "前往"});
    tips().showConfirm("提示", "是否花费100元宝复活？", note("sure"), note("cancel"));
    advance(2s);
    EXPECT_EQ(textOf("btn_sure"), "确定");
    click("btn_cancel");
    EXPECT_EQ(heard, "cancel");

    tips().showMessage("提示", "网络已断开", note("gone"));
    EXPECT_FALSE(isVisible("btn_cancel"));
    // The owner gives up its callbacks while the dialog is open. The click must still close the
    // dialog but add nothing to heard.
    caller.dropCallbacks();
    click("btn_sure");
    EXPECT_EQ(heard, "cancel");
    EXPECT_FALSE(isOpen<TipDialogView>());
}

TEST_F(Dialogs, TheCloseButtonAndAMapChangeGiveNoAnswer) {
    tips().showConfirm("", "问题", note("sure"), note("cancel"), {.showClose = true});
    EXPECT_FALSE(isVisible("title"));
    click("btnClose");
    // Asked without showClose, so the button left visible by the question before has to be hidden
    // again.
    tips().showConfirm("提示", "问题", note("sure"), note("cancel"));
    EXPECT_TRUE(isVisible("title"));
    EXPECT_FALSE(isVisible("btnClose"));
    fireGlobalEvent(Event::MapChange{.mapId = player.map_id});
    EXPECT_FALSE(isOpen<TipDialogView>());
    EXPECT_EQ(heard, "");
}

TEST_F(Dialogs, ACountdownPressesItsButton) {
    tips().showBossFamilyConfirm("首领之家", "进入该层需要消耗<font color='#74e38f'>50</font>绑元，是否继续？",
                                 "VIP4可免费进入", note("sure"), note("cancel"),
                                 {.countdown = 3, .cancelAtZero = true});
    advance(1.5s);
    // 1.5 seconds remain and are shown rounded up to 2. At zero cancelAtZero decides which button
    // is pressed, whatever this line says.
    EXPECT_TRUE(showsText("2秒后自动确认"));
    inspect<TipDialogView>();
    advance(2s);
    EXPECT_EQ(heard, "cancel");

    // Without cancelAtZero the countdown presses the sure button, and here it is written into the
    // content instead of its own label.
    tips().showMessage("提示", "正文", note("sure"),
                       {.countdown = 2, .countdownSuffix = "秒后离开", .countdownInContent = true});
    EXPECT_THAT(textOf("content"), testing::HasSubstr("2秒后离开"));
    EXPECT_FALSE(isVisible("countDownTxt"));
    advance(2.5s);
    EXPECT_EQ(heard, "cancelsure");
}

TEST_F(Dialogs, AFollowUpQuestionAskedByACallbackStaysOpen) {
    // Gives the four dialog calls one signature, so the same chain of questions can be run through
    // each.
    const std::function<void(const std::string&, Callback<>)> askers[] = {
        [](auto& text, auto sure) { tips().showConfirm("提示", text, sure); },
        [](auto& text, auto sure) { tips().showConfirmWithNomoreHint("key", text, sure); },
        [](auto& text, auto sure) { tips().showConfirmWithNomoreHintInGame(text, sure); },
        [](auto& text, auto sure) { tips().showContinueTipView(text, sure); },
    };
    for (const auto& ask : askers) {
        // The second question is asked from inside the first one's answer. A dialog that closed
        // itself after running the callback would take the new question away with it.
        ask("第一问", {caller, [&] { ask("第二问", {}); }});
        click("btn_sure");
        EXPECT_TRUE(showsText("第二问"));
        click("btn_sure");
    }

    // The same chain, started by a countdown instead of a click. The two calls use different
    // windows, so both follow-ups can be on screen together.
    tips().showMessage("提示", "", {caller, [] { tips().showMessage("提示", "第三问"); }}, {.countdown = 1});
    tips().showContinueTipView("", {caller, [] { tips().showContinueTipView("第四问"); }}, {}, {.countdown = 1});
    advance(3s);
    EXPECT_TRUE(showsText("第三问") && showsText("第四问"));
}

// Another player's question (an invitation) that a later question takes the dialog from is asked again once the dialog
// is free, its countdown run on; one that ran out while it waited is answered as at zero; closing the tips drops them.
TEST_F(Dialogs, AnInvitationThatALaterQuestionDisplacesIsAskedAgainOnceTheDialogIsFree) {
    const DialogOptions invitation{.countdown = 10, .cancelAtZero = true, .waitsItsTurn = true};
    tips().showConfirm("组队邀请", "甲邀请你", note("join"), note("refuse"), invitation);
    advance(2s);
    tips().showConfirm("提示", "是否花费100元宝复活？", note("sure"), note("cancel"));
    advance(3s);
    click("btn_cancel");
    advance(0.1s);
    ASSERT_TRUE(showsText("甲邀请你"));
    EXPECT_TRUE(showsText("5秒后自动确认")) << "ten seconds, five of them gone";
    click("btn_sure");
    EXPECT_EQ(heard, "canceljoin");

    heard.clear();
    tips().showConfirm("组队邀请", "乙邀请你", note("B"), note("b"),
                       {.countdown = 2, .cancelAtZero = true, .waitsItsTurn = true});
    tips().showConfirm("组队邀请", "丙邀请你", note("C"), note("c"), invitation);
    EXPECT_TRUE(showsText("丙邀请你")) << "the latest shows";
    tips().showMessage("提示", "背包已满", note("full"));
    // The waiting two-second invitation runs out here, while the later one still has 7 of its 10
    // seconds.
    advance(3s);
    click("btn_sure");
    advance(0.1s);
    EXPECT_TRUE(showsText("丙邀请你")) << "the last displaced is the first asked again";
    click("btn_cancel");
    advance(0.1s);
    // The expired one's refusal comes after the c, not at the moment its time ran out, because it
    // is answered only when its turn comes.
    EXPECT_EQ(heard, "fullcb") << "the one whose time ran out while it waited is refused as at zero";
    EXPECT_FALSE(isOpen<TipDialogView>());

    tips().showConfirm("组队邀请", "丁邀请你", note("D"), note("d"), invitation);
    tips().showConfirm("提示", "问题", note("sure"));
    tips().closeTips();
    // Longer than the ten-second countdown, so an invitation still waiting would have shown itself
    // or answered by now.
    advance(11s);
    EXPECT_FALSE(isOpen<TipDialogView>());
    EXPECT_EQ(heard, "fullcb") << "dropped unanswered";
}

TEST_F(Dialogs, AReturnToLoginDropsTheWaitingInvitationsUnanswered) {
    tips().showConfirm("组队邀请", "甲邀请你", note("join"), note("refuse"),
                       {.countdown = 10, .cancelAtZero = true, .waitsItsTurn = true});
    tips().showConfirm("提示", "问题", note("sure"));
    game().hooks().doBackLogin();
    advance(11s);
    EXPECT_FALSE(isOpen<TipDialogView>()) << "nothing is asked on the login screen";
    EXPECT_EQ(heard, "");
}

TEST_F(Dialogs, ATickedBoxSilencesItsKeyUntilTheNextDay) {
    tips().showConfirmWithNomoreHint("buy", "材料不足，是否花费20元宝自动购买？", note("1"), note("cancel"));
    click("checkBox");
    inspect<TipNomoreHintView>();
    click("btn_cancel");
    // A silenced key opens no dialog: the call returns false and runs the sure callback at once,
    // even though the ticked question was cancelled.
    EXPECT_FALSE(tips().showConfirmWithNomoreHint("buy", "问题", note("2")));
    EXPECT_EQ(heard, "cancel2");
    EXPECT_TRUE(tips().showConfirmWithNomoreHint("sell", "问题"));
    close<TipNomoreHintView>();

    // Moves the server's clock on by a full day, which ends the silence for the key.
    GameData::get().serverTimeOffset += 24 * 3600;
    EXPECT_TRUE(tips().showConfirmWithNomoreHint("buy", "问题"));
}

TEST_F(Dialogs, ButtonsLookAsUsualInTheNextConfirmation) {
    tips().showMessageWithNomoreHint("a", "通知", {}, "知道了");
    EXPECT_FALSE(isVisible("btn_cancel"));
    const float centredX = widget("btn_sure").getDerivedPosition().x;
    click("btn_sure");
    tips().showConfirmWithNomoreHint("b", "问题");
    EXPECT_TRUE(isVisible("btn_cancel"));
    EXPECT_EQ(textOf("btn_sure"), "确定");
    // A lone sure button stands in the centre. It has to move back to the right once the cancel
    // button returns.
    EXPECT_GT(widget("btn_sure").getDerivedPosition().x, centredX + 50);
}

TEST_F(Dialogs, TheInGameBoxReportsEachClickAndStartsClear) {
    for (int round = 0; round < 2; ++round) {
        tips().showConfirmWithNomoreHintInGame("是否花费20元宝抽取一次？（增加10点心愿值）", {}, {},
                                               {caller, [this](bool on) { heard += on ? "+" : "-"; }},
                                               {.checkBoxText = "不再提示"});
        inspect<TipNomoreHintInGameView>();
        click("checkBox");
        click("btn_cancel");
    }
    // Each round clicks the box once. Had the tick been kept, the second click would clear it and
    // give "+-".
    EXPECT_EQ(heard, "++");
}

TEST_F(Dialogs, TheExpiryPromptGoesThroughItsEntries) {
    const auto now = GameData::get().getServerTime();
    const auto check = [this](bool on, int kind) { heard += fmt::format("{}{} ", on, kind); };
    // Each entry is an expiry time and a kind. The prompt takes an entry off the shared queue as
    // it shows it, so after two of the three have been shown one remains.
    const auto queue = makeShared<ConsumeQueue>(ConsumeQueue{{now + 1800, 1}, {now + 1, 2}, {now + 900, 1}});
    tips().showConsumeTip({}, {}, {caller, check}, queue);
    EXPECT_TRUE(showsText("00:30:00") && showsText("坐骑"));
    inspect<TipConsumeView>();
    click("checkBox");
    click("btn_cancel");
    EXPECT_TRUE(showsText("羽翼"));
    click("checkBox");
    EXPECT_EQ(heard, "true1 true2 ");
    EXPECT_EQ(queue->size(), 1U);
    close<TipConsumeView>();
    EXPECT_EQ(queue->size(), 1U) << "an entry not yet shown stays pending";
    tips().showConsumeTip({}, {}, {}, queue);
    EXPECT_TRUE(queue->empty());
    // The last entry expires 900 seconds after now, and as the test advances no time it reads a
    // full 15 minutes.
    EXPECT_TRUE(showsText("00:15:00"));
}

TEST_F(Dialogs, OnlyAFullBarCompletesTheGathering) {
    TargetController::get().setGatherCallback(note("lost "));
    tips().showProgress(2, note("lost "));
    advance(1s);
    inspect<TipProgressView>();
    // Hidden after one of its two seconds, the bar must run neither callback, so "lost" never
    // appears in heard.
    tips().hideProgress();
    // A bar of no length still runs its own callback.
    tips().showProgress(0, note("quick "));
    advance(2s);

    TargetController::get().setGatherCallback(note("gathered "));
    tips().showProgress(2, note("finished"));
    advance(1.9s);
    EXPECT_EQ(heard, "quick ");
    advance(0.2s);
    // The gather callback runs before the bar's own one.
    EXPECT_EQ(heard, "quick gathered finished");
    EXPECT_FALSE(isOpen<TipProgressView>());
}
