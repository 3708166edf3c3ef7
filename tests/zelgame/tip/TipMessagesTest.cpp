/*
 * Checks the messages that float over the game: queued lines, gains, the fight countdown and the
 * fight counter. Each test asks TipController for a message, moves the game's clock with advance
 * or step, and looks at which texts are visible at that moment. The expected times follow from
 * each other, so an added or changed wait shifts the checks after it.
 */
#include "support/InGame.h"
#include "zelgame/global/GameData.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/model/constData/TipDefine.h"
#include "zelgame/tip/view/TipBottomLeftView.h"
#include "zelgame/tip/view/TipFightCountDownView.h"
#include "zelgame/tip/view/TipFightView.h"
#include "zelgame/tip/view/TipView.h"

class FloatingMessages : public InGame {};

TEST_F(FloatingMessages, StartOneByOneAndAFloodIsCutOff) {
    // A flood of pickups, each message told apart by its count.
    const auto pickup = [](int i) { return fmt::format("获得{}枚铜钱", i); };
    for (int i = 1; i <= 25; ++i) TipController::get().showMsgOnNode(pickup(i));
    // Lines start one after another: at 0.3s only the first is out, at 0.95s the first three share
    // the screen, and by 1.1s the first has gone.
    advance(0.3s);
    EXPECT_TRUE(showsText(pickup(1)));
    EXPECT_FALSE(showsText(pickup(2)));
    advance(0.65s);
    EXPECT_TRUE(showsText(pickup(1)) && showsText(pickup(2)) && showsText(pickup(3)));
    inspect<TipView>();
    advance(0.15s);
    EXPECT_FALSE(showsText(pickup(1)));

    // Of the 25 messages the 22nd still gets its turn, while the 23rd has not appeared a second
    // later.
    advanceUntil([&] { return showsText(pickup(22)); });
    advance(1s);
    EXPECT_FALSE(showsText(pickup(23)));
    advance(1s);
    // The words common to all pickups match whatever their count, so this proves that no line at
    // all is left.
    EXPECT_FALSE(showsText("枚铜钱"));
}

TEST_F(FloatingMessages, WorkAgainAfterTheirOverlayWasClosedWithMessagesWaiting) {
    TipController::get().showMsgOnNode("旧消息");
    TipController::get().showMsgOnNode("旧消息");
    // Closing the overlay must drop both the waiting lines and any running state, or the next
    // message would wait behind the old ones or never start.
    close<TipView>();
    TipController::get().showMsgOnNode("新消息");
    advance(0.5s);
    EXPECT_TRUE(showsText("新消息"));
    EXPECT_FALSE(showsText("旧消息"));
}

TEST_F(FloatingMessages, AreLostBehindTheLoadingScreen) {
    game().ui().open("LoadingView");
    // A message sent during loading is discarded and not held back, so closing the screen does not
    // bring it up.
    TipController::get().showMsgOnNode("来不及看的消息");
    game().ui().close("LoadingView");
    advance(0.5s);
    EXPECT_FALSE(showsText("来不及看的消息"));

    // Those that wait or rise when the loading screen comes go with it, instead of rising over it.
    for (const char* line : {"飘字一", "飘字二", "飘字三"}) TipController::get().showMsgOnNode(line);
    // Long enough for the first line to rise while the others still wait, which covers both kinds
    // at once.
    advance(0.2s);
    game().ui().open("LoadingView");
    // Looking after every single frame catches a line that would flash up only briefly. The shared
    // beginning of the three texts matches each of them.
    for (int frame = 0; frame < 60; ++frame) {
        step();
        EXPECT_FALSE(showsText("飘字")) << "frame " << frame;
    }
}

TEST_F(FloatingMessages, ComeToRestInTheMiddleOfTheScreenAndArePushedOnlyALittleAboveIt) {
    // The middle keeps a centred window's title at its top and its buttons at its bottom clear.
    TipController::get().showMsgOnNode("第一条");
    // Gives the height of the first visible line's centre in world space, or -1 when none is
    // visible, which then fails the comparison with the middle.
    const auto centreOfLine = [this] {
        for (const auto& line : view<TipView>().getRootWidget()->getWidgets()) {
            if (line->isVisible() && line->getOpacity() > 0)
                return line->convertToWorldSpace({line->getWidth() / 2, line->getHeight() / 2}).y;
        }
        return -1.0F;
    };
    const float middle = game().getWinSize().height / 2;
    advance(0.6s);
    EXPECT_NEAR(centreOfLine(), middle, 2);
    TipController::get().showMsgOnNode("第二条");
    advance(0.6s);
    for (const auto& line : view<TipView>().getRootWidget()->getWidgets()) {
        if (line->isVisible() && line->getOpacity() > 0) {
            // A line of height h resting in the middle has its upper edge at h / 2 above it, so
            // the limit of 2h leaves 1.5h for the push by the next line.
            EXPECT_LE(line->convertToWorldSpace({0, line->getHeight()}).y, middle + 2 * line->getHeight());
        }
    }
}

TEST(ItemNameColours, QualitiesWithoutARichFontFallBackToTheNameColour) {
    EXPECT_EQ(TipView::colouredItemName("剑", 2), "<font color = '#37f8ff'>剑</font>");
    EXPECT_EQ(TipView::colouredItemName("剑", 0), "<font color = '#f0f0f0'>剑</font>");
    EXPECT_EQ(TipView::colouredItemName("剑", 6), "<font color = '#fff600'>剑</font>");
}

TEST_F(FloatingMessages, GainsRiseInTheFontOfTheirKind) {
    TipController::get().showBottomRight(1200, TipDefine::BottomRightType::Exp);
    TipController::get().showBottomRight(500, TipDefine::BottomRightType::Copper);
    advance(0.9s);
    // The amount is written with a letter in front that depends on the kind: e for Exp and m for
    // Copper.
    EXPECT_TRUE(showsText("e1200") && showsText("m500"));
    inspect<TipBottomLeftView>();
}

TEST_F(FloatingMessages, TwoEqualGainsNeverCoverEachOtherAndStayUnderTheWindows) {
    TipController::get().showBottomRight(120, TipDefine::BottomRightType::Copper);
    TipController::get().showBottomRight(120, TipDefine::BottomRightType::Copper);
    const zel::Widget& layer = *view<TipBottomLeftView>().getRootWidget();
    const float lineHeight = layer.getWidgets().front()->getHeight();
    float closest = 1000;
    for (int frame = 0; frame < 90; ++frame) {
        step();
        std::vector<float> heights;
        for (const auto& line : layer.getWidgets()) {
            if (line->isVisible() && line->getOpacity() > 0) heights.push_back(line->getPositionY());
        }
        // Distances are taken within one frame and only while two lines are visible. The smallest
        // of all frames counts, so a brief overlap during the rise is caught too.
        if (heights.size() == 2) closest = std::min(closest, std::abs(heights[0] - heights[1]));
    }
    EXPECT_GE(closest, lineHeight - 2) << "within a frame";

    EXPECT_LT(view<TipBottomLeftView>().getUIDefine().order, UIDefine::UI_ORDER_WINDOW);
}

TEST_F(FloatingMessages, TheFightCountdownStartsAtTenAtMostAndClosesASecondAfterZero) {
    const auto now = GameData::get().getServerTime();
    // An end time equal to the server's leaves nothing to count, so no view opens.
    TipController::get().showFightCountDown(now);
    EXPECT_FALSE(isOpen<TipFightCountDownView>());
    // Thirty seconds remain, but the display is capped at 10. It reads 0 after 10.5 seconds and is
    // closed by 11.5.
    TipController::get().showFightCountDown(now + 30);
    EXPECT_EQ(textOf("labTime"), "10");
    inspect<TipFightCountDownView>();
    advance(10.5s);
    EXPECT_EQ(textOf("labTime"), "0");
    advance(1s);
    EXPECT_FALSE(isOpen<TipFightCountDownView>());
}

TEST_F(FloatingMessages, TheFightCounterRoundsItsStepsUpAndCanBeCutShort) {
    const auto label = makeShared<zel::Label>();
    std::vector<std::string> shown;
    // Subscribed before the counter starts, so that its first step is recorded as well.
    label->subscribeEvent(zel::TextChanged,
                          {*label, [&](const zel::TextEvent& event) { shown.push_back(event.text); }});
    // Steps in between carry a plus sign and the last text is the bare total. With a label handed
    // in, the counter writes there and TipFightView stays closed.
    TipController::get().starFightChange(3, label, 3);
    advance(0.5s);
    EXPECT_THAT(shown, testing::ElementsAre("+1", "+2", "3"));
    EXPECT_FALSE(isOpen<TipFightView>());

    TipController::get().starFightChange(12000);
    advance(0.25s);
    inspect<TipFightView>();
    const auto& own = widget<zel::TextWidget>("labNumber");
    // Stopping halfway jumps to the final number instead of leaving the step reached so far. The
    // label is fetched before the stop and read after it, so it has to outlive the call.
    TipController::get().stopFightChange();
    EXPECT_EQ(own.getText(), "12000");
}
