/*
 * Tests the window manager and the base class of windows with a probe that counts its openings,
 * closings, events and updates. One probe class is registered under many names, each with its own
 * style and order, so that a test can combine modal, full-screen, tip and HUD windows. The fixture
 * boots the game with only these modules and records the manager's events as words. Closed windows
 * normally go to a cache and keep their object, so references stay usable after a close, but a Tip
 * is destroyed. Some tests need a step or a short advance before destruction shows.
 */
#include "core/CoreEvents.h"
#include "core/Timer.h"
#include "core/mvc/ModuleRow.h"
#include "core/ui/ViewStyleLoan.h"
#include "layout/Default.h"
#include "platform/ui/WidgetManager.h"
#include "support/GameTest.h"

namespace {

struct Poked {};

/// Counts what reaches it, and lets a test use what a window may use.
class ProbeView : public View<layout::Default> {
public:
    using View::_ui;
    using View::bindEvent;
    using View::enableUpdate;
    using View::killTimer;
    using View::runAsync;
    using View::setTimer;
    using View::unbindEvent;
    using View::View;
    using View::whileOpen;

    enum class Start { Normal, Throwing, Closing };

    void active(Start start = Start::Normal, const std::string& text = "default", std::optional<int> number = {}) {
        ++activations;
        label = text;
        amount = number;
        // Fails after the activation has been counted, as a window would that breaks while it
        // fills itself.
        ensure(start != Start::Throwing, "cannot fill the window");
        // Closing from inside active is how a window declines to open.
        if (start == Start::Closing) close();
    }
    void deactive() override { ++deactivations; }
    /// As a window whose close button goes back a step inside it first.
    void close() override {
        // Uses up one step and leaves the window open. The manager therefore cannot count on one
        // call of close to be enough.
        if (stepsBack > 0) return static_cast<void>(--stepsBack);
        View::close();
    }
    void poke() { ++pokes; }

    std::string label;
    std::optional<int> amount;
    int activations = 0;
    int deactivations = 0;
    int pokes = 0;
    int updates = 0;
    int stepsBack = 0;
    /// A member's own callbacks, as a helper of the window holds them.
    Owner helper;

private:
    void bindAllEvents() override { bindEvent(_ui.btn_close, &ProbeView::close); }
    void addAllGlobalEventHandler() override { addGlobalEventHandler<Poked>(&ProbeView::poke); }
    void onUpdate(double) override { ++updates; }
};

class UnmakableView : public View<layout::Default> {
public:
    using View::View;

private:
    // The path leads to no widget, so the binding throws while the window is being made, before
    // active is reached.
    void bindAllEvents() override { bindEvent(getChildByPath("absent"), &UnmakableView::close); }
};

struct WindowsController : Controller<WindowsController> {};

std::string plainWindow(int number) {
    return "Plain" + std::to_string(number);
}

// The entries without a name are found by their class. The style decides on masking and on closing
// others, and the order is the base from which open windows are numbered.
void defineWindows(ModuleRow& row) {
    using namespace UIDefine;
    row.controller<WindowsController>();
    row.view<ProbeView>({.style = MODAL});
    row.view<UnmakableView>({.style = MODAL});
    for (const auto* name : {"ModalA", "ModalB", "ModalC"}) row.view<ProbeView>({.style = MODAL}, name);
    for (const auto* name : {"FullA", "FullB"}) row.view<ProbeView>({.style = FULLSCREEN, .hideHud = true}, name);
    row.view<ProbeView>({.style = FULLSCREEN, .noCloseOther = true}, "FullBeside");
    // Not cached: closing it frees the object, so references to it end there.
    row.view<ProbeView>({.style = PROP, .order = UI_ORDER_TIP, .disableCache = true}, "Tip");
    row.view<ProbeView>({.style = MODAL, .order = UI_ORDER_TIP}, "ResultPopup");
    // Its first window draws at the order of the second of the plain windows' band.
    row.view<ProbeView>({.style = MODAL, .order = UI_ORDER_WINDOW + 1}, "ModalOfTheNextBand");
    row.view<ProbeView>({.order = UI_ORDER_HUD, .allwayAlive = true}, "Hud");
    // Makes two more than the cache holds: one to stay open, a full cache of closed ones, and one
    // to push the oldest out.
    for (int i = 0; i <= UI::CACHE_LIMIT + 1; ++i) row.view<ProbeView>({}, plainWindow(i));
}

constexpr ModuleListing WINDOW_MODULES[] = {{"Windows", defineWindows}};

class Views : public GameTest {
protected:
    void SetUp() override {
        // The modules must be set before the boot that registers them, and the listeners come
        // after it, so events from the boot are not recorded.
        modules = WINDOW_MODULES;
        boot();
        watch<Event::UIOpen>("open");
        watch<Event::UIShow>("show");
        watch<Event::UIHide>("hide");
        watch<Event::UIClose>("close");
    }

    template <class E>
    void watch(const std::string& word) {
        // The word is copied, as the parameter is gone by the time an event comes.
        EventBus::get().addEventListener<E>(&listener, [this, word] { events += word + " "; });
    }
    static UI& ui() { return game().ui(); }
    static ProbeView& openNamed(std::string_view name, Ptr<BaseView> parent = {}, const ViewArgs& args = {}) {
        // For registered names only: open gives nothing for an unknown one, and this would
        // dereference it.
        return *ui().open(name, parent, args).as<ProbeView>();
    }
    static bool isMasked(const BaseView& window) { return window.getRootWidget()->isMaskEnabled(); }
    static int widgetCount() { return zel::WidgetManager::get().getWidgetCount(); }

    std::string events;
    // Declared after the text it writes to, so it is destroyed first and its listeners end before
    // the text does.
    Owner listener;
};

}  // namespace

TEST_F(Views, OpeningAndClosingAreReportedOnceHoweverOftenTheyAreAskedFor) {
    const ProbeView& probe = open<ProbeView>();
    // Opening an open window activates it again with the new text, but reports neither show nor
    // open a second time.
    open<ProbeView>(ProbeView::Start::Normal, "again");
    EXPECT_EQ(probe.activations, 2);
    EXPECT_EQ(probe.label, "again");
    click("btn_close");
    close<ProbeView>();
    EXPECT_EQ(events, "show open hide close ");
    EXPECT_EQ(probe.deactivations, 1);
    EXPECT_TRUE(ui().isCached("ProbeView"));
    EXPECT_FALSE(ui().findView<ProbeView>());
    // The same object comes back from the cache.
    EXPECT_EQ(&open<ProbeView>(), &probe);
}

TEST_F(Views, AWindowOpenedAgainAsItClosesStaysActive) {
    const ProbeView& probe = open<ProbeView>();
    bool reopens = true;
    EventBus::get().addEventListener<Event::UIClose>(&listener, [&] {
        // The exchange allows one reopening only; without it the click on the close button further
        // down would open the window again.
        if (std::exchange(reopens, false)) ui().open<ProbeView>(ProbeView::Start::Normal, "again");
    });
    close<ProbeView>();
    EXPECT_TRUE(isOpen<ProbeView>());
    EXPECT_EQ(probe.label, "again");
    // The event comes before deactive, and a window that was reopened in between must not be
    // deactivated.
    EXPECT_EQ(probe.deactivations, 0);
    click("btn_close");
    EXPECT_EQ(probe.deactivations, 1);
    EXPECT_TRUE(ui().isCached("ProbeView"));
}

TEST_F(Views, ArgumentsByNameAreConvertedDefaultedAndDropped) {
    const ProbeView& probe = openNamed("Plain0");
    EXPECT_EQ(probe.label, "default");
    // 0 becomes the enum value Normal and 7.0 the whole number 7, while the fourth argument has no
    // parameter and is dropped. In the next call an empty value stands for the default.
    openNamed("Plain0", {}, {0, "text", 7.0, "spare"});
    EXPECT_EQ(probe.label, "text");
    EXPECT_EQ(probe.amount, 7);
    openNamed("Plain0", {}, {std::nullopt, std::nullopt, std::optional<int>()});
    EXPECT_EQ(probe.label, "default");
    EXPECT_EQ(probe.amount, std::nullopt);

    // Text cannot become the enum that comes first, and that throws. An unknown window name is
    // only logged.
    EXPECT_THROW(openNamed("Plain1", {}, {"not a number"}), std::runtime_error);
    EXPECT_FALSE(ui().open("Nowhere"));
    EXPECT_THAT(takeErrors(), testing::ElementsAre("ui is not exists : Nowhere"));
}

TEST_F(Views, AWindowThatFailsOrDeclinesToOpenLeavesNothingOnTheScreen) {
    const int before = widgetCount();
    EXPECT_THROW(open<UnmakableView>(), std::runtime_error);
    EXPECT_THROW(open<ProbeView>(ProbeView::Start::Throwing), std::runtime_error);
    // Refusing from inside active raises nothing, and the window must still be removed without
    // ever being reported as open.
    open<ProbeView>(ProbeView::Start::Closing);
    advance(0.1s);
    EXPECT_EQ(widgetCount(), before);
    EXPECT_FALSE(ui().getHasUIOpening());
    EXPECT_THAT(events, testing::Not(testing::HasSubstr("open")));
}

TEST_F(Views, OrdersGrowUntilTheirBaseIsEmpty) {
    const auto orderOf = [](int number) {
        return openNamed(plainWindow(number)).getOrder() - UIDefine::UI_ORDER_WINDOW;
    };
    EXPECT_EQ(orderOf(1), 1);
    EXPECT_EQ(orderOf(2), 2);
    ui().close("Plain1");
    // Number 1 is free again, but 2 is still in use, so the next window gets 3 and is drawn above
    // it. Counting starts over at 1 only once no window of this base is open.
    EXPECT_EQ(orderOf(3), 3);
    openNamed("Hud");
    ui().closeAllTopUIWithoutAllwayAlivie();
    EXPECT_EQ(orderOf(1), 1);
    EXPECT_TRUE(ui().isOpened("Hud"));
    // The HUD is open as well but does not count.
    EXPECT_EQ(ui().getOpenUICount(), 1);
}

TEST_F(Views, TheMaskStaysUnderTheTopModalWindowWhicheverIsHidden) {
    const ProbeView& a = openNamed("ModalA");
    const ProbeView& b = openNamed("ModalB");
    const ProbeView& c = openNamed("ModalC");
    ui().close("ModalB");
    EXPECT_TRUE(!isMasked(a) && !isMasked(b) && isMasked(c));
    ui().hide("ModalC");
    // Closing a window that is already hidden must not take the mask away from ModalA a second
    // time.
    ui().close("ModalC");
    EXPECT_TRUE(isMasked(a));
    EXPECT_TRUE(ui().getHasUIOpening());
    // Showing a window that is shown must not count it twice, or the last close would leave the
    // manager believing that one is open.
    ui().show("ModalA");
    ui().close("ModalA");
    EXPECT_FALSE(ui().getHasUIOpening());
}

TEST_F(Views, APopupThatDimsHidesTheRibbonAndCloseButtonOfWhatLiesUnderItUntilItGoes) {
    const auto showsFrame = [](const ProbeView& window) {
        return window._ui.dialogTitle->isVisible() && window._ui.btn_close->isVisible();
    };
    const auto hidesFrame = [](const ProbeView& window) {
        return !window._ui.dialogTitle->isVisible() && !window._ui.btn_close->isVisible();
    };
    const ProbeView& hud = openNamed("Hud");
    const ProbeView& a = openNamed("ModalA");
    EXPECT_TRUE(showsFrame(a));
    const ProbeView& b = openNamed("ModalB");
    EXPECT_TRUE(hidesFrame(a) && showsFrame(b));
    EXPECT_TRUE(showsFrame(hud)) << "the HUD is no window";
    const ProbeView& c = openNamed("ModalC", ui().findView("ModalB"));
    EXPECT_TRUE(hidesFrame(a) && hidesFrame(b) && showsFrame(c)) << "a window inside the popup covers it";

    // What code asks of a hidden close button meanwhile holds once the popup goes.
    a._ui.btn_close->setVisible(false);
    ui().close("ModalC");
    ui().close("ModalB");
    EXPECT_TRUE(a._ui.dialogTitle->isVisible() && !a._ui.btn_close->isVisible());
    a._ui.btn_close->setVisible(true);

    const ProbeView& tip = openNamed("Tip");
    EXPECT_TRUE(showsFrame(a) && showsFrame(tip)) << "a tip that does not dim leaves the frame be";
}

TEST_F(Views, AWindowOpenedUnderAPopupIsDimmedByItAndHidesItsFrameUntilThePopupGoes) {
    // The popup comes first but has the higher base order, so the window opened later still lies
    // beneath it.
    const ProbeView& popup = openNamed("ResultPopup");
    const ProbeView& window = openNamed("ModalA");
    EXPECT_TRUE(isMasked(popup) && !isMasked(window)) << "the mask lies under the popup drawn over the window";
    EXPECT_TRUE(ui().isTopModal(popup));
    EXPECT_FALSE(window._ui.dialogTitle->isVisible() || window._ui.btn_close->isVisible());
    EXPECT_TRUE(popup._ui.dialogTitle->isVisible() && popup._ui.btn_close->isVisible());

    ui().close("ResultPopup");
    EXPECT_TRUE(isMasked(window) && ui().isTopModal(window));
    EXPECT_TRUE(window._ui.dialogTitle->isVisible() && window._ui.btn_close->isVisible());
}

// Of two windows of one order the one that came last is drawn over the other, and opening the first again brings it
// to the front: the mask and the one ribbon and close button go with what is drawn on top.
TEST_F(Views, AModalWindowBroughtToTheFrontTakesTheMaskFromOneOfItsOrder) {
    openNamed("ModalA");
    const ProbeView& second = openNamed("ModalB");
    const ProbeView& next = openNamed("ModalOfTheNextBand");
    // A first window gets its base plus 1 and a second its base plus 2. With a base one higher,
    // the first of the next band therefore meets ModalB at the same number.
    ASSERT_EQ(second.getOrder(), next.getOrder());
    const auto drawnOver = [](const BaseView& upper, const BaseView& lower) {
        // Later children are drawn over earlier ones, so the place in the common parent's list
        // tells which is in front even where the orders are equal.
        const auto& drawn = upper.getRootWidget()->getParent()->getChildren();
        const auto placeOf = [&](const BaseView& view) {
            return std::ranges::find_if(drawn,
                                        [&](const auto& node) { return node.get() == view.getRootWidget().get(); });
        };
        return placeOf(upper) > placeOf(lower);
    };
    const auto expectOnTop = [&](const ProbeView& upper, const ProbeView& lower, std::string_view when) {
        ASSERT_TRUE(drawnOver(upper, lower)) << when;
        EXPECT_TRUE(ui().isTopModal(upper) && isMasked(upper) && !isMasked(lower)) << when;
        EXPECT_TRUE(upper._ui.btn_close->isVisible()) << when;
        EXPECT_FALSE(lower._ui.dialogTitle->isVisible() || lower._ui.btn_close->isVisible()) << when;
    };
    expectOnTop(next, second, "as they came");
    openNamed("ModalB");
    expectOnTop(second, next, "brought to the front");
    ui().close("ModalB");
    EXPECT_TRUE(ui().isTopModal(next) && isMasked(next) && next._ui.btn_close->isVisible());
}

TEST_F(Views, AWidgetLiftedOnADimmingPanelHidesItsWindowsRibbonAndCloseButtonUntilItIsPutBack) {
    ProbeView& probe = open<ProbeView>();
    const auto lifted = probe._ui.btn_ok;
    probe.showPropPanel(lifted, {.keep = true});
    // No colour was given, so the panel is clear and the frame stays.
    EXPECT_TRUE(probe._ui.btn_close->isVisible()) << "a clear panel dims nothing";
    probe.hidePropPanel(lifted);

    probe.showPropPanel(lifted, {.color = UIDefine::UI_MASK_COLOR, .keep = true});
    EXPECT_FALSE(probe._ui.dialogTitle->isVisible() || probe._ui.btn_close->isVisible());
    const ProbeView& over = openNamed("ModalA");
    ui().close("ModalA");
    // Closing the window on top lifts one of two reasons to hide the frame; the dimming panel is
    // the other and still holds.
    EXPECT_FALSE(probe._ui.btn_close->isVisible()) << "the panel still stands";
    probe.hidePropPanel(lifted);
    EXPECT_TRUE(probe._ui.dialogTitle->isVisible() && probe._ui.btn_close->isVisible());
    // The closed window rests in the cache with its own frame intact.
    EXPECT_TRUE(over._ui.btn_close->isVisible());
}

TEST_F(Views, AFullScreenWindowClosesTheOtherUnlessItsEntrySaysNot) {
    openNamed("FullA");
    openNamed("ModalA");
    openNamed("FullB");
    EXPECT_FALSE(ui().isOpened("FullA"));
    openNamed("FullBeside");
    // Neither the full-screen window nor the modal one is closed by an entry with noCloseOther.
    EXPECT_TRUE(ui().isOpened("FullB") && ui().isOpened("ModalA"));
    // Only FullB hides the HUD now: FullA has been closed, and FullBeside does not ask for it.
    EXPECT_EQ(ui().getHideHudOpenUICount(), 1);
}

TEST_F(Views, AStyleLentForOneOpeningLeavesTheOtherFullScreenWindowOpenAndIsGivenBack) {
    openNamed("FullA");
    {
        // The loan ends with this block, so the opening has to happen inside it. A name that is
        // not registered is accepted and changes nothing.
        const ViewStyleLoan loan(ui(), "FullB", UIDefine::NONE);
        const ViewStyleLoan unknown(ui(), "NoSuchWindow", UIDefine::NONE);
        openNamed("FullB");
    }
    EXPECT_TRUE(ui().isOpened("FullA") && ui().isOpened("FullB"));
    EXPECT_EQ(ui().getEntry("FullB").style, UIDefine::FULLSCREEN);
    ui().close("FullB");
    openNamed("FullB");
    EXPECT_FALSE(ui().isOpened("FullA")) << "the next opening has its own style again";
}

TEST_F(Views, TheCacheDestroysTheClosedWindowThatWasOpenedLongestAgo) {
    const Weak<BaseView> stillOpen = &openNamed("Plain0");
    const Weak<BaseView> oldest = &openNamed("Plain1");
    ui().close("Plain1");
    for (int i = 2; i <= UI::CACHE_LIMIT; ++i) openNamed(plainWindow(i)).close();
    EXPECT_TRUE(stillOpen && oldest);
    // The position counts from 1 with the newest first, so the oldest of a full cache stands at
    // the limit.
    EXPECT_EQ(ui().getCacheUINameIndex("Plain1"), UI::CACHE_LIMIT);
    // Opening one more window is enough to push the oldest out. Plain0 was opened earlier still,
    // but it is open and so is spared.
    openNamed(plainWindow(UI::CACHE_LIMIT + 1));
    EXPECT_FALSE(oldest);

    game().doBackLogin();
    EXPECT_FALSE(stillOpen || ui().isCached("Plain2"));
}

TEST_F(Views, ATipClosesAtATouchBesideItAndIsMadeAnew) {
    const Weak<BaseView> first = &openNamed("Tip");
    openNamed("Plain0");
    tap({5, 5});
    EXPECT_FALSE(first);
    // One activation shows that this is a new object and not the old one reopened.
    EXPECT_EQ(openNamed("Tip").activations, 1);
    click("btn_close");
    // With the tip gone, a touch at the same place must not close the window below.
    tap({5, 5});
    EXPECT_TRUE(ui().isOpened("Plain0") && !ui().isOpened("Tip"));
}

TEST_F(Views, ChildrenFollowTheirParentAndSurviveItsDestruction) {
    ProbeView& parent = openNamed("Tip");
    const ProbeView& child = openNamed("Plain1", &parent);
    openNamed("Plain2", &parent);
    parent.hide();
    EXPECT_FALSE(child.isShow());
    // Only the children named here return with their parent, so Plain2 stays hidden.
    parent.cacheVisibleChild = {{"Plain1"}};
    parent.show();
    EXPECT_TRUE(child.isShow() && !ui().isOpened("Plain2"));

    parent.close();
    // The parent is freed here, and its reference must not be used from now on. The children were
    // closed with it but are kept in the cache.
    step();
    EXPECT_TRUE(child.deactivations == 1 && ui().isCached("Plain2"));
    // Opened without a parent this time; a link left to the destroyed one would show when it
    // closes.
    openNamed("Plain1");
    advance(0.1s);
    click("btn_close");
    EXPECT_EQ(child.deactivations, 2);
}

TEST_F(Views, ClosingAllWindowsClosesThoseWhoseOwnCloseGoesBackAStep) {
    openNamed("Plain0").stepsBack = 1;
    ProbeView& parent = openNamed("Plain1");
    ProbeView& child = openNamed("Plain2", &parent);
    child.stepsBack = 1;
    // Must get past the own close of both a top window and a child, each of which would only go
    // back a step, and still deactivate the child once.
    ui().closeAllTopUI();
    for (const auto* name : {"Plain0", "Plain1", "Plain2"}) EXPECT_FALSE(ui().findView(name)) << name;
    EXPECT_EQ(child.deactivations, 1);
    EXPECT_EQ(ui().getOpenUICount(), 0);
}

TEST_F(Views, AHiddenWindowReturnsWhenTheOneInItsPlaceCloses) {
    openNamed("FullA");
    // The modal window takes the place of FullA, which is hidden until it closes, whichever way
    // that happens.
    openNamed("ModalA").setFrontView("FullA");
    EXPECT_FALSE(ui().isOpened("FullA"));
    click("btn_close");
    EXPECT_TRUE(ui().isOpened("FullA"));
    // Closed by the manager, as a packet's handler does.
    openNamed("ModalA").setFrontView("FullA");
    ui().close("ModalA");
    EXPECT_TRUE(ui().isOpened("FullA"));

    ui().hide("FullA");
    ui().setHideLastUI(true);
    ui().setLastHideUIName("FullA");
    ui().setTurnUIName("FullB");
    // Only the window named as the turn may reopen, so ModalB is ignored and FullB opens. Closing
    // FullB then brings back the window that was noted as hidden last.
    ui().reOpen("ModalB");
    ui().reOpen("FullB");
    step();
    ui().close("FullB");
    EXPECT_TRUE(ui().isOpened("FullA") && !ui().findView("ModalB"));
}

TEST_F(Views, AClosedWindowRestsAndItsTimerKeepsItsId) {
    ProbeView& probe = open<ProbeView>();
    int ticks = 0;
    int lateCalls = 0;
    const TimerId timer = probe.setTimer(1, [&] { ++ticks; });
    probe.enableUpdate(true);
    // Both late calls are due after 2 s, but the window closes after 1. Opening it again must not
    // revive them.
    game().timer().delayCallback(2, {probe.whileOpen(), [&] { ++lateCalls; }});
    probe.runAsync([&]() -> Coroutine {
        co_await Async::waitTime(2);
        ++lateCalls;
    });
    const auto liveASecond = [&] {
        fireGlobalEvent(Poked{});
        advance(1s);
        // The updates of one second are divided down to 1, so that the three counts can be
        // compared with one number.
        return std::vector{ticks, probe.pokes, probe.updates / 64};
    };
    EXPECT_THAT(liveASecond(), testing::Each(1));
    close<ProbeView>();
    // A closed window gets no ticks, events or updates, so the counts stand still.
    EXPECT_THAT(liveASecond(), testing::Each(1));
    open<ProbeView>();
    EXPECT_THAT(liveASecond(), testing::Each(2));
    // The id from before the close still stops the timer, while events and updates go on to 3.
    probe.killTimer(timer);
    EXPECT_THAT(liveASecond(), testing::ElementsAre(2, 3, 3));
    EXPECT_EQ(lateCalls, 0);
}

TEST_F(Views, AMembersStepInTheFrameOfTheWindowsDestructionStillFindsItsWidgets) {
    const int widgetsBefore = widgetCount();
    ProbeView& probe = open<ProbeView>();
    bool isShown = false;
    // Due half a frame later, so it runs in the step after the clearing and touches a widget of
    // the window that is going. The widgets must therefore outlive the callbacks of the window's
    // members.
    game().timer().delayCallback(FRAME / 2, {probe.helper, [&probe, &isShown] {
                                                 probe._ui.btn_ok->setVisible(false);
                                                 isShown = true;
                                             }});
    // As at a return to login; the window and its members are freed at the end of the next frame.
    ui().clearAllUI();
    EXPECT_FALSE(isVisible("btn_ok"));
    step();
    EXPECT_TRUE(isShown);
    step();
    EXPECT_EQ(widgetCount(), widgetsBefore);
}

TEST_F(Views, BindingAgainFromOneLineReplacesAndFromAnotherAdds) {
    ProbeView& probe = open<ProbeView>();
    std::string calls;
    // Both bindings come from this one line, so the second replaces the first and only "b" is
    // heard. Splitting or unrolling the loop would change what is tested, since the source line
    // identifies a binding.
    for (const char letter : {'a', 'b'}) probe.bindEvent(probe._ui.btn_ok, [&, letter] { calls += letter; });
    // Another line, so it is added: one click gives "b" and then the button's name.
    probe.bindEvent(probe._ui.btn_ok, [&](const zel::TouchEvent& event) { calls += event.sender->getName(); });
    click("btn_ok");
    probe.unbindEvent(probe._ui.btn_ok);
    click("btn_ok");
    EXPECT_EQ(calls, "bbtn_ok");
}

TEST_F(Views, APropPanelCoversTheWindowUntilATouchBesideItsWidget) {
    ProbeView& probe = open<ProbeView>();
    const auto lifted = probe._ui.Picturebox_2;
    const auto home = lifted->getParent();
    bool isClosed = false;
    probe.showPropPanel(lifted, {.onClose = {listener, [&] { isClosed = true; }}, .pos = zel::Vec2{100, 100}});
    EXPECT_EQ(lifted->getDerivedPosition(), zel::Vec2(100, 100));
    // The panel lies over the close button, so the click cannot reach it and throws.
    EXPECT_THROW(click("btn_close"), std::runtime_error);
    click("Picturebox_2");
    EXPECT_FALSE(isClosed);

    tap({900, 10});
    // Closing puts the widget back under its old parent and hides it again.
    EXPECT_TRUE(isClosed && lifted->getParent() == home && !lifted->isVisible());
    click("btn_close");
    EXPECT_FALSE(isOpen<ProbeView>());
}

// Opened again from the cache, a window shows itself, not a panel it lifted before it closed.
TEST_F(Views, APropPanelLeftUpGoesBackWhenTheWindowIsCached) {
    ProbeView& probe = open<ProbeView>();
    const auto lifted = probe._ui.Picturebox_2;
    const auto home = lifted->getParent();
    probe.showPropPanel(lifted, {.keep = true});
    close<ProbeView>();
    step();
    open<ProbeView>();
    EXPECT_TRUE(lifted->getParent() == home && !lifted->isVisible());
    // A panel left standing would cover this button, and the click would throw.
    click("btn_ok");
}

TEST_F(Views, FadesEndHiddenOrOpaqueAndTakeTheChildrenAlong) {
    ProbeView& parent = open<ProbeView>();
    const ProbeView& child = openNamed("Plain0", &parent);
    parent.fadeOut(0.5);
    advance(1s);
    // Faded windows are still open; they only draw nothing, and the child follows without a call
    // of its own.
    EXPECT_TRUE(parent.isFade() && child.isFade() && !isVisible("btn_ok"));
    parent.fadeIn(0.5);
    advance(1s);
    EXPECT_TRUE(!parent.isFade() && !child.isFade() && isVisible("btn_ok"));
}

TEST_F(Views, AButtonBouncesUnlessItOptsOutAndItsClickClearsTheOpeningFlag) {
    const ProbeView& probe = open<ProbeView>();
    EXPECT_TRUE(ui().isOpenUI());
    click("btn_ok");
    EXPECT_FALSE(ui().isOpenUI());
    advance(0.08s);
    // Caught in the middle of the bounce, which is over well before the next 2 s are.
    EXPECT_GT(probe._ui.btn_ok->getScale(), 1.1F);
    advance(2s);
    EXPECT_EQ(probe._ui.btn_ok->getScale(), 1);

    probe._ui.btn_ok->setParam("scale_disabled", "1");
    click("btn_ok");
    EXPECT_EQ(probe._ui.btn_ok->getScale(), 1);
    // The second click comes 2.08 s after the first, and its time is kept in whole seconds.
    EXPECT_EQ(game().preUIClickTime(), SteppedClock::DEFAULT_START + 2);
}

TEST_F(Views, OnANotchedPhoneAWindowMovesClearOfTheNotch) {
    config.isIPhoneX = true;
    // The fixture has booted already, so the changed setting needs another boot. The entries are
    // altered after it and before their windows open.
    boot();
    ui().getEntry("Plain1").fixScreenBorder = UIDefine::SCREEN_BORDER_FIX_LEFT;
    ui().getEntry("Plain2").fixScreenBorder = UIDefine::SCREEN_BORDER_FIX_RIGHT;
    const auto placeOf = [](int number) { return openNamed(plainWindow(number))._ui.btn_ok->getDerivedPosition().x; };
    // Plain0 asks for no shift and gives the place to measure from: a notch on the left moves the
    // window 60 to the right, one on the right 60 to the left.
    const float centre = placeOf(0);
    EXPECT_NEAR(placeOf(1), centre + 60, 0.01);
    EXPECT_NEAR(placeOf(2), centre - 60, 0.01);
}
