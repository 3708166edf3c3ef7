/*
 * Drives the older confirmation windows and the waiting indicator through time and clicks, and
 * counts which answer each showing gives. A showing takes a set of callbacks tied to an owner; the
 * tests then press a named part, raise a link or let the clock run, and compare the counters with
 * what is open. The reminder window also remembers a ticked key, and the indicators are held by id
 * in one shared registry. Time is moved by hand, so each wait is chosen to fall clearly before or
 * after a limit.
 */
#include "core/base/EventBus.h"
#include "platform/ui/Checkbox.h"
#include "platform/ui/Events.h"
#include "support/InGame.h"
#include "zelgame/global/view/OlderInit.h"
#include "zelgame/global/view/OlderNodes.h"
#include "zelgame/global/view/TipsWindows.h"
#include "zelgame/global/view/WaittingUI.h"

using namespace std::chrono_literals;

class OlderTips : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // The older windows are unknown to the UI until this has run, so it must come before a
        // test shows one.
        older::init();
    }

    static Ptr<zel::Widget> part(const older::Panel& panel, std::string_view name) {
        return panel.getChildAs<older::Control>(name)->getWidget();
    }
    std::string contentOf(const older::Panel& panel) const {
        return part(panel, "rttipcontent").as<zel::TextWidget>()->getText();
    }

    Owner owner;
    int confirms = 0;
    int cancels = 0;
    int timeouts = 0;
    // The confirm callback counts and then answers false, which lets the window close; an answer
    // of true would hold it open.
    older::TipsAnswers counting() {
        return {.onConfirm = {owner, [this] { return ++confirms, false; }},
                .onCancel = {owner, [this] { ++cancels; }},
                .onTimeout = {owner, [this] { ++timeouts; }}};
    }
};

TEST_F(OlderTips, TheCountDownShowsEachSecondAndAnswersWhenItEnds) {
    const auto window = older::TipsWindow::showTipsCooldown("出发吗？", "", 5, counting());
    ASSERT_TRUE(window);
    step();
    EXPECT_TRUE(isOpen<TipsUI>());
    EXPECT_NE(contentOf(*window).find("5"), std::string::npos);
    advance(1s);
    EXPECT_NE(contentOf(*window).find("4"), std::string::npos);
    // 4.5 of the 5 seconds are gone here, so no answer is due; the next second brings it to 5.5
    // and past the end.
    advance(3.5s);
    EXPECT_EQ(timeouts, 0);
    advance(1s);
    EXPECT_EQ(timeouts, 1);
    EXPECT_FALSE(isOpen<TipsUI>());
    // A further wait shows that a finished count down does not answer twice.
    advance(3s);
    EXPECT_EQ(timeouts, 1);
}

TEST_F(OlderTips, ACountDownLeftRunningAfterCloseNeverTouchesALaterShowing) {
    const auto window = older::TipsWindow::showTipsCooldown("出发吗？", "", 3, counting());
    step();
    click(part(*window, "close"));
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(isOpen<TipsUI>());
    // The closed showing has about 2 of its 3 seconds left when the next one starts, so the two
    // count downs overlap.
    advance(1s);
    int laterTimeouts = 0;
    older::TipsWindow::showTipsCooldown("再来一次？", "", 10,
                                        {.onTimeout = {owner, [&laterTimeouts] { ++laterTimeouts; }}});
    step();
    // The first count down is now at 3.5 seconds and over, while the second is at 2.5 of 10.
    advance(2.5s);
    EXPECT_EQ(timeouts, 1) << "the first showing still answers for itself";
    EXPECT_TRUE(isOpen<TipsUI>()) << "and leaves the later one open";
    // The handle comes from the first showing yet reads the later text, so both share one panel.
    // That is why an old count down must not write to it: 10 less 2 full seconds is 8.
    EXPECT_NE(contentOf(*window).find("8"), std::string::npos) << "which counts its own seconds";
    EXPECT_EQ(laterTimeouts, 0);
    // 2.5 + 8 = 10.5 seconds, just past the later showing's 10.
    advance(8s);
    EXPECT_EQ(laterTimeouts, 1);
    EXPECT_FALSE(isOpen<TipsUI>());
}

TEST_F(OlderTips, AConfirmThatAnswersTrueKeepsTheWindowAndYesAlwaysCloses) {
    bool keep = true;
    auto window = older::TipsWindow::showTipsOnlyConfirm("领取？", "", {owner, [&keep] { return keep; }});
    step();
    click(part(*window, "confirm"));
    EXPECT_TRUE(isOpen<TipsUI>());
    keep = false;
    click(part(*window, "confirm"));
    EXPECT_FALSE(isOpen<TipsUI>());
    // Here the callback answers true, which kept the window open under the confirm button above;
    // the yes button closes it all the same.
    window = older::TipsWindow::showTips("离开？", "", {.onConfirm = {owner, [] { return true; }}});
    step();
    EXPECT_FALSE(part(*window, "confirm")->isVisible());
    click(part(*window, "yes"));
    EXPECT_FALSE(isOpen<TipsUI>());
}

TEST_F(OlderTips, ALinkIsAnnouncedByItsKindAndClosesTheWindowAsCloseDoes) {
    std::vector<int> kinds;
    EventBus::get().addEventListener<Event::TipsLinkClick>(
        &owner, [&kinds](const Event::TipsLinkClick& link) { kinds.push_back(link.clickType); });
    for (const int kind : {5, 3}) {
        const auto window = older::TipsWindow::showTipsCooldown(
            "前往<font touch='true' value='" + std::to_string(kind) + "'>挂机</font>", "", 4, counting());
        step();
        // The click is raised on the text with the link's value, so the test does not depend on
        // where the link is drawn.
        part(*window, "rttipcontent")->raise(zel::ElementClicked, {.value = std::to_string(kind)});
        step();
        EXPECT_FALSE(isOpen<TipsUI>());
    }
    EXPECT_EQ(kinds, (std::vector<int>{5, 3}));
    // One cancel for each of the two links: leaving by a link counts as closing without a confirm.
    EXPECT_EQ(cancels, 2);
}

TEST_F(OlderTips, ATickedReminderIsSkippedForItsKeyOnly) {
    auto window = older::Tips2Window::showTips("forge", "确定熔炼？", "", counting());
    step();
    // The tick is stored although the window is left with no, so the key is suppressed whichever
    // way this showing was answered.
    part(*window, "nomoretip").as<zel::Checkbox>()->setSelected(true);
    click(part(*window, "no"));
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(isOpen<TipsUI2>());

    older::Tips2Window::showTips("forge", "确定熔炼？", "", counting());
    step();
    EXPECT_EQ(confirms, 1) << "a suppressed key confirms at once";
    EXPECT_FALSE(isOpen<TipsUI2>());
    // The key is shared by both forms of the window: ticked in the two-button form, it also makes
    // the single-button form confirm at once.
    older::Tips2Window::showTipsOnlyConfirm("forge", "好的", "", {owner, [this] { return ++confirms, false; }});
    EXPECT_EQ(confirms, 2);

    window = older::Tips2Window::showTips("refine", "确定精炼？", "", counting());
    step();
    EXPECT_TRUE(isOpen<TipsUI2>());
    EXPECT_FALSE(part(*window, "nomoretip").as<zel::Checkbox>()->isSelected()) << "each showing clears the box";
    click(part(*window, "yes"));
    EXPECT_EQ(confirms, 3);
    older::Tips2Window::showTips("refine", "确定精炼？", "", counting());
    step();
    EXPECT_TRUE(isOpen<TipsUI2>()) << "an unticked answer suppresses nothing";
}

TEST_F(OlderTips, AWaitingIndicatorIsReplacedByItsIdAndTimesOut) {
    older::WaittingUIs& waiting = older::WaittingUIs::get();
    // Removing an id that was not created is allowed.
    waiting.remove(99);
    const auto first = waiting.create(7, 3);
    // The mark tells the two apart: a reused indicator would still hold 4, a new one starts at 1.
    first->counter = 4;
    advance(2s);
    const auto second = waiting.create(7, 3);
    EXPECT_EQ(second->counter, 1);
    // Four seconds after the first was created, past its limit of 3, but the second is 2 seconds
    // old.
    advance(2s);
    EXPECT_TRUE(waiting.find(7)) << "the replacement has a full time-out";
    int timedOut = 0;
    second->addEventListener<Event::Timeout>(&owner,
                                             [&timedOut](const Event::Timeout& event) { timedOut = event.packetId; });
    // The second is now 3.5 seconds old, so it has timed out, and its event carries the id it was
    // created with.
    advance(1.5s);
    EXPECT_EQ(timedOut, 7);
    EXPECT_FALSE(waiting.find(7));
    EXPECT_FALSE(isOpen<WaittingUI>());

    waiting.create(8);
    waiting.remove(8);
    EXPECT_FALSE(waiting.find(8));

    waiting.addWaittingUI();
    step();
    EXPECT_TRUE(isOpen<WaittingUI>());
    // The general indicator's limit lies between this check and the next, at about 7.5 and 8.5
    // seconds; the message appears once it has passed.
    advance(7.5s);
    EXPECT_FALSE(isOpen<TipsUI>());
    advance(1s);
    EXPECT_TRUE(showsText("网络超时"));
}

TEST_F(OlderTips, PicturesOfTheConfirmationsAndTheIndicator) {
    older::TipsWindow::showTipsCooldown(
        "是否前往<font touch='true' value='3' color='#5fd35f'>挂机地点</font>继续修炼？", "修炼", 5, counting());
    step();
    inspect<TipsUI>("countdown");
    close<TipsUI>();
    older::Tips2Window::showTips("forge", "熔炼会消耗所选的全部装备，确定熔炼吗？", "", counting());
    step();
    inspect<TipsUI2>();
    close<TipsUI2>();
    older::WaittingUIs::get().addWaittingUI();
    step();
    inspect<WaittingUI>();
    older::WaittingUIs::get().cleanup();
}
