/*
 * Opens one trial page in four kinds of tab window and checks which tab is chosen, what the page
 * is told and where the red dots stand. The page and the roster frame append what they hear to a
 * trace in a shared trial controller; tests compare that trace whole, so the order of calls counts
 * as much as their arguments. The same controller holds the switch that the tabs' red dots and one
 * tab's name read. The fixture's constructor registers these views and writes the page's layout,
 * so both are in place before a test body opens a window.
 */
#include "core/mvc/ModuleRow.h"
#include "platform/base/Files.h"
#include "platform/ui/Picturebox.h"
#include "support/InGame.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/frames/FrameEvents.h"
#include "zelgame/common/frames/FullScreenMasterRosterView.h"
#include "zelgame/common/frames/FullScreenViewMaster.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"

using testing::ElementsAre;

struct FrameTrial {
    std::vector<std::string> trace;
    bool isRed = false;
};

class FrameTrialController : public Controller<FrameTrialController>, public FrameTrial {};

/// A page as a bag's would be: a few items that the player carries, in their cells.
constexpr auto PAGE_FILE = "ui/trial_page.ui";
constexpr auto PAGE_LAYOUT = R"(<UI><Column fill="both" gap="12" justify="center">
  <Label style="subtitle gold" text="随身道具"/>
  <Row name="items" gap="8" height="72" justify="center"/>
  <Label style="hint" text="点击道具查看详情"/>
</Column></UI>)";

/// Every frame below shows it, and each frame's picture takes a state of its own, so that the page's picture in each
/// frame keeps a name of its own too.
class TrialPage : public BaseView {
public:
    explicit TrialPage(const ViewContext& context) : BaseView(context, PAGE_FILE) {}

    // An absent second argument is written as -1, so "open 0 -1" stands for a page that got no
    // second number.
    void active(int first, std::optional<int> second) {
        FrameTrialController::get().trace.push_back(fmt::format("open {} {}", first, second.value_or(-1)));
        AwardCells::show(getChildByPath("items"),
                         {{.tid = 10012, .num = 3000}, {.tid = 2060001, .num = 2}, {.tid = 2050001, .num = 5}});
    }
    void deactive() override { FrameTrialController::get().trace.push_back("close"); }
};

// Gives three frame types the same title and tabs, so that a difference in their results comes
// from the frame and not from its tabs.
template <class Frame>
class TrialFrame : public Frame {
public:
    using Frame::Frame;

private:
    std::string getViewTitle() override { return "背包"; }
    // All three tabs name one page, so a change of tab shows in the trace as a close and an open
    // of that page. An openLimit that gives true means locked: asking for id 30 lands on the first
    // tab, and a click on the third is refused.
    TabList getTabList() override {
        return {{.id = 10, .pageName = "TrialPage", .tabName = "道具"},
                {.id = 20,
                 .pageName = "TrialPage",
                 .tabName = "装备",
                 .showRedDot = [] { return FrameTrialController::get().isRed; },
                 .subIndex = 7},
                {.id = 30,
                 .pageName = "TrialPage",
                 .tabName = "觉醒",
                 .openLimit = [] { return true; },
                 .pageNameFunc = [] { return FrameTrialController::get().isRed ? "觉醒(1)" : "觉醒"; }}};
    }
};

class SmallTrialFrame : public TrialFrame<FrameSmallTabView> {
    using TrialFrame::TrialFrame;
};
class TinyTrialFrame : public TrialFrame<FrameTinyTabView> {
    using TrialFrame::TrialFrame;
};
class FullTrialFrame : public TrialFrame<FullScreenViewMaster> {
    using TrialFrame::TrialFrame;
};

class RosterTrialFrame : public FullScreenMasterRosterView {
public:
    using FullScreenMasterRosterView::FullScreenMasterRosterView;

private:
    RosterTabList getRosterTabs() override {
        const auto isRed = [] { return FrameTrialController::get().isRed; };
        // The middle tab depends on a function. While that is shut the tab is left out of the
        // list, and the third one moves up to position 2 with its pictures and its red dot.
        return {{.choose = "img_rostertextheightlight_story.png",
                 .unChoose = "img_rostertext_story.png",
                 .name = "主线篇",
                 .view = "TrialPage"},
                {.choose = "img_rostertextheightlight_Goddess.png",
                 .unChoose = "img_rostertext_Goddess.png",
                 .name = "神级篇",
                 .view = "TrialPage",
                 .isOpen = FuncId::GodPetInherit},
                {.choose = "img_rostertextheightlight_level.png",
                 .unChoose = "img_rostertext_level.png",
                 .name = "闯关篇",
                 .view = "TrialPage",
                 .showRedDot = isRed}};
    }
    // Records the tab's position, counted from 1, and the argument, which reads as 0 when the tab
    // was changed without one.
    void onRefreshCallback(int tab, const ViewArg& argument) override {
        FrameTrialController::get().trace.push_back(fmt::format("refresh {} {}", tab, argument.as<int>()));
    }
};

class TabFrames : public InGame {
protected:
    TabFrames() {
        // The member's initializer has run before this body, so _modules already holds the modules
        // listed so far and the trial one joins them instead of replacing them.
        _modules.push_back({"FrameTrial", [](ModuleRow& row) {
                                row.controller<FrameTrialController>();
                                row.view<TrialPage>({});
                                row.view<SmallTrialFrame>({.style = UIDefine::MODAL});
                                row.view<TinyTrialFrame>({.style = UIDefine::MODAL});
                                row.view<FullTrialFrame>({.style = UIDefine::FULLSCREEN});
                                row.view<RosterTrialFrame>({.style = UIDefine::FULLSCREEN});
                            }});
        modules = _modules;
        writeFileAtomically(files.getPackagePath() + PAGE_FILE, PAGE_LAYOUT);
    }

    // Empties the trace as it hands it over, so an expectation covers just the steps since the
    // last take.
    static std::vector<std::string> takeTrace() { return std::exchange(FrameTrialController::get().trace, {}); }

private:
    std::vector<ModuleListing> _modules{modules.begin(), modules.end()};
};

TEST_F(TabFrames, OpensOnATabIdElseAPositionElseTheFirstTab) {
    // 20 is an id and stands second; 2 is no id, so it counts as a position; 99 is neither and
    // falls back to the first tab, as does an absent value. 30 is an id, but its tab is locked.
    const std::pair<std::optional<int>, int> cases[] = {{20, 2}, {2, 2}, {99, 1}, {{}, 1}, {30, 1}};
    for (const auto& [asked, position] : cases) {
        EXPECT_EQ(open<SmallTrialFrame>(asked).getSelectPageIndex(), position) << asked.value_or(0);
        click("btn_close");
        EXPECT_FALSE(isOpen<TrialPage>());
    }
}

TEST_F(TabFrames, ATabWithANameFunctionShowsWhatItGivesAtEachBuild) {
    // Set before the window opens, because the name function is asked while the tabs are built.
    FrameTrialController::get().isRed = true;
    open<SmallTrialFrame>(10);
    EXPECT_EQ(textOf("tab3"), "觉醒(1)");
    EXPECT_EQ(textOf("tab1"), "道具");
}

TEST_F(TabFrames, TabsThatShareAPageReactivateItAndALockedTabIsRefused) {
    auto& frame = open<SmallTrialFrame>(10, 5);
    click("tab2");
    click("tab2");
    click("tab3");
    // Four steps leave three entries: the second click on tab2 and the click on the locked tab3
    // add nothing. The page hears the tab's id first, then the 5 passed at opening or the tab's
    // own subIndex, 7.
    EXPECT_THAT(takeTrace(), ElementsAre("open 10 5", "close", "open 20 7"));
    EXPECT_EQ(frame.getSelectPageIndex(), 2);

    EXPECT_FALSE(isVisible("tab2/redPot"));
    FrameTrialController::get().isRed = true;
    // isRed is a plain field that tells nobody of its change; the event has the frame ask the tabs
    // again.
    fireGlobalEvent(Event::UpdateFrameSmallRedDot{});
    EXPECT_TRUE(isVisible("tab2/redPot"));
    inspect<SmallTrialFrame>("small");
    close<SmallTrialFrame>();
    open<TinyTrialFrame>();
    inspect<TinyTrialFrame>("tiny");
}

TEST_F(TabFrames, AFullScreenPageGetsItsSubIndexFirstAndMayTakeOverTheCloseButton) {
    auto& frame = open<FullTrialFrame>();
    // Drops the entry of the opening, so that the next take holds the change of tab alone.
    takeTrace();
    // Tab 20 is found by its id, yet the page hears 7, the tab's subIndex, and then the 3 given
    // here. The small frame passes the id in that first place.
    EXPECT_TRUE(frame.openTabViewByIndex(20, {3}));
    EXPECT_THAT(takeTrace(), ElementsAre("close", "open 7 3"));
    inspect<FullTrialFrame>("full screen");

    Owner page;
    // The callback drops itself on its first run. The first click is therefore spent on the page
    // and leaves the window open, and the second one closes it.
    frame.registerCloseButton({page, [&] { page.dropCallbacks(); }});
    click("btn_close");
    EXPECT_TRUE(isOpen<FullTrialFrame>());
    click("btn_close");
    EXPECT_FALSE(isOpen<FullTrialFrame>());
}

TEST_F(TabFrames, ARosterOffersOnlyOpenTabsAndTellsItsSubclassAfterEachChange) {
    // The function named here stays shut, so the roster shows two of its three tabs.
    openAllFunctions({FuncId::GodPetInherit});
    auto& frame = open<RosterTrialFrame>();
    EXPECT_THAT(takeTrace(), ElementsAre("open 0 -1", "refresh 1 0"));
    EXPECT_EQ(frame.getTabData().size(), 2U);
    EXPECT_EQ(widget<zel::Picturebox>("tab1/caption").getPictureName(), "img_rostertextheightlight_story.png");
    EXPECT_EQ(widget<zel::Picturebox>("tab2/caption").getPictureName(), "img_rostertext_level.png");

    // With the middle tab gone, position 2 is the level tab. The page is opened anew before the
    // subclass hears of the change, so a refresh can count on the new page being there.
    EXPECT_TRUE(frame.openTabViewByIndex(2, 105));
    EXPECT_THAT(takeTrace(), ElementsAre("close", "open 0 -1", "refresh 2 105"));
    EXPECT_EQ(widget<zel::Picturebox>("tab2/caption").getPictureName(), "img_rostertextheightlight_level.png");
    EXPECT_EQ(frame.getCurrentUI()->getName(), "TrialPage");
    // The shown tab keeps its page and only hears the new argument.
    frame.openTabViewByIndex(2, 106);
    EXPECT_THAT(takeTrace(), ElementsAre("refresh 2 106"));
    // The subclass lists three tabs, but just two are offered, so position 3 does not exist.
    EXPECT_FALSE(frame.openTabViewByIndex(3, 1));

    click("tab1");
    EXPECT_THAT(takeTrace(), ElementsAre("close", "open 0 -1", "refresh 1 0"));
    EXPECT_FALSE(isVisible("tab2/redPot"));
    FrameTrialController::get().isRed = true;
    fireGlobalEvent(Event::UpdateMasterRosterRedDot{});
    EXPECT_TRUE(isVisible("tab2/redPot"));
    inspect<RosterTrialFrame>("roster");
}

/// Where a tab's red dot stands from the tab's top-right corner, and whether its list shows all of it.
struct DotPlace {
    // A positive x puts the dot's right edge beyond the tab's right edge.
    engine::Vec2 fromCorner;
    bool whole = false;
};

// The dot is whole when cutting it to the list's rectangle leaves it unchanged.
DotPlace placeOfRedDot(zel::Widget& list, zel::Widget& tab) {
    const auto dot = tab.getChild("redPot")->getDerivedRect();
    const auto frame = tab.getDerivedRect();
    return {{dot.right() - frame.right(), dot.top() - frame.top()}, list.getDerivedRect().intersection(dot) == dot};
}

// A red dot stands at its tab's top-right corner, as it does on every other tab, whether the tabs stand down a
// full-screen window's edge or beside a framed window's page, and the tab list shows all of it.
TEST_F(TabFrames, EveryFramesTabsWearTheirRedDotsAtOneCorner) {
    FrameTrialController::get().isRed = true;
    open<SmallTrialFrame>();
    // The small frame's place is the measure for the others. Each frame is closed before the next
    // opens, because the list and the tab are looked up by names that the frames share.
    const auto framed = placeOfRedDot(widget("lvTabs"), widget("tab2"));
    ASSERT_TRUE(framed.whole);
    EXPECT_GT(framed.fromCorner.x, 0) << "the dot stands over the corner";
    close<SmallTrialFrame>();

    const auto checkFrame = [&](std::string_view name) {
        SCOPED_TRACE(name);
        const auto place = placeOfRedDot(widget("lvTabs"), widget("tab2"));
        EXPECT_EQ(place.fromCorner, framed.fromCorner);
        EXPECT_TRUE(place.whole);
    };
    open<FullTrialFrame>();
    checkFrame("full screen");
    inspect<FullTrialFrame>("red dot");
    close<FullTrialFrame>();
    open<RosterTrialFrame>();
    checkFrame("roster");
}
