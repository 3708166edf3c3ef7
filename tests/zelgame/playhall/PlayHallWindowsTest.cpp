/*
 * Drives the activity hall's windows in a running game: its daily, timetable and battlefield tabs,
 * and the notices that announce an activity. Each test plays the server, handing in SC_ messages
 * with receive() to set activity states, and reads the client's requests back with sent(). Windows
 * are opened through PlayHallController, and the checks then look at the view, the model or the
 * widgets on screen. A widget path such as "pgvList/0/btnGo" names an item by its place in the
 * list, counted from 0, so a new order changes which activity a path reaches. Tests move time on
 * with step() and advance().
 */
#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/PlayHallProtocol.h"
#include "schema/time_table.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "support/RowLook.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/petDreamland/view/PetDreamlandView.h"
#include "zelgame/petPVP/view/PetPVPMainView.h"
#include "zelgame/petPVP/view/PetPVPRankView.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/PlayHallEvents.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/playhall/view/ActivityNoticeView.h"
#include "zelgame/playhall/view/BattleFieldTabView.h"
#include "zelgame/playhall/view/DailyTabView.h"
#include "zelgame/playhall/view/PlayHallView.h"
#include "zelgame/playhall/view/TimeTableView.h"

namespace {

namespace Id = PlayHallDefine::ActivityIdList;
namespace Kind = PlayHallDefine::RiChangActivityType;
namespace NoticeState = PlayHallDefine::ActivityNoticeState;

/// Where the tower opens.
constexpr int TOWER_LEVEL = 42;

// Every test starts at level 30, below TOWER_LEVEL, so a test that needs a player who has reached
// the tower's level must raise it before opening the hall.
class HallWindows : public InGame {
protected:
    void SetUp() override {
        // The base sets the game up first; the level is written afterwards so that the base's own
        // setup cannot replace it.
        InGame::SetUp();
        MainPlayData::get().level = 30;
    }

    static PlayHallModel& hall() { return PlayHallController::getModel(); }
    // Reads the order straight from the static orderedRows(), so no window has to be open. The
    // hour is passed in, which keeps the order tests free of the game's clock.
    static std::vector<int> timetableOrder(double hour) {
        std::vector<int> ids;
        for (const TimeTableRow* row : TimeTableView::orderedRows(hour)) ids.push_back(row->activity_id);
        return ids;
    }
};

// The hall stays open across the three openEnter() calls, so the second and third check turning
// the page of an open hall, while the first checks opening it.
TEST_F(HallWindows, TheHallOpensOnTheAskedRowAndAnOpenHallTurnsToTheAskedPage) {
    PlayHallController::get().openEnter(PlayHallDefine::RiChang, Kind::HuSongMeiRen);
    ASSERT_TRUE(isOpen<DailyTabView>());
    EXPECT_EQ(view<DailyTabView>().getSelectedIndex(), 7) << "the escort row, the last of eight";
    EXPECT_FALSE(sent<CS_ACTIVITY_DATA>().empty());
    EXPECT_TRUE(showsText("护送美人"));
    inspect<PlayHallView>("daily");
    constexpr float CAPTION_LINE = 40;
    // Heights grow upwards here, so the difference is how far the caption's top lies above the
    // list's top. It is bounded on one side only: a caption lower than the list's top would pass
    // too.
    EXPECT_LE(widget("labAwards").getDerivedRect().top() - widget("lvAwards").getDerivedRect().top(), CAPTION_LINE)
        << "the awards' caption stands over its awards, not adrift in the panel's middle";

    PlayHallController::get().openEnter(PlayHallDefine::TimeTable);
    EXPECT_TRUE(isOpen<TimeTableView>());
    EXPECT_FALSE(isOpen<DailyTabView>());
    inspect<PlayHallView>("timetable");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::PagedGridView>("pgvList"))) << "six rows of the day, whole";

    // 99 matches no kind. The hall also comes back from the timetable here, so the row chosen at
    // the first opening must not linger: index 7 has to become 0.
    PlayHallController::get().openEnter(PlayHallDefine::RiChang, 99);
    EXPECT_EQ(view<DailyTabView>().getSelectedIndex(), 0) << "no row of that kind: the first";
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::PagedGridView>("pgvList"))) << "from the top, whole rows";
    PlayHallController::get().closeEnter();
    EXPECT_FALSE(isOpen<PlayHallView>());
}

// An award's name under its cell stays on one line where it fits, and otherwise breaks into two lines of even length,
// with no character left alone on the second.
TEST_F(HallWindows, AnAwardsNameUnderItsCellTakesOneLineOrTwoEvenOnes) {
    // Sizes are measured in font heights, taking each of these characters to be one font size
    // wide. The seven characters of the third name should break 4 + 3, so the widest line is 4
    // sizes; a break of 6 + 1 would measure about 6 and miss the tolerance of half a size.
    PlayHallController::get().openEnter(PlayHallDefine::RiChang, Kind::HuSongMeiRen);
    ASSERT_TRUE(isOpen<DailyTabView>());
    const struct {
        std::string_view name;
        int lines;
        int widest;
    } awards[] = {{"经验丹", 1, 3}, {"技能经验书", 1, 5}, {"初级坐骑进阶丹", 2, 4}};
    for (int index = 0; index < std::ssize(awards); ++index) {
        auto& caption = widget<zel::RichLabel>(fmt::format("lvAwards/{}/rlItemName", index));
        const auto& [name, lines, widest] = awards[index];
        // Stops the test if the escort row's awards or their order change, since the expected
        // lines and widths belong to these very names.
        ASSERT_EQ(caption.getPlainText(), name);
        const float font = caption.getFontSize();
        const engine::Size text = caption.getTextSize();
        // A text lower than two font sizes counts as one line, which leaves room for line spacing
        // above the bare font height.
        EXPECT_EQ(text.height < 2 * font ? 1 : 2, lines) << name;
        EXPECT_NEAR(text.width, widest * font, font / 2) << name;
        EXPECT_LE(text.width, caption.getWidth()) << name;
    }
}

// Requests are counted against the number sent at opening, so the test does not depend on how many
// an opening makes. Two windows are stacked over the hall to show that closing the upper one is
// not enough: only when the last is gone does one more request go out.
TEST_F(HallWindows, TheHallAsksForTheDaysCountsAgainWhenTheWindowsOverItClose) {
    PlayHallController::get().openEnter(PlayHallDefine::RiChang);
    const std::size_t askedAtOpening = sent<CS_ACTIVITY_DATA>().size();
    open<PetPVPMainView>();  // where the arena row's go leads
    open<PetPVPRankView>();
    close<PetPVPRankView>();
    EXPECT_EQ(sent<CS_ACTIVITY_DATA>().size(), askedAtOpening) << "the arena still stands over the hall";
    close<PetPVPMainView>();
    ASSERT_EQ(sent<CS_ACTIVITY_DATA>().size(), askedAtOpening + 1);
    // The answer to the renewed request must reach the row already on screen: progress 1 of 5
    // becomes the text 1/5.
    receive(SC_ACTIVITY_DATA{
        .list = {{.id = Id::JiangHuBang, .state = NoticeState::Start, .progress = 1, .total_progress = 5}}});
    EXPECT_TRUE(showsText("次数：1/5"));

    // Second case: the hall is closed while a window still stands over it, so closing that window
    // must ask nothing. The total is the first count, plus one for the return to the hall, plus
    // one for this new opening.
    close<PlayHallView>();
    PlayHallController::get().openEnter(PlayHallDefine::RiChang);
    open<PetPVPRankView>();
    PlayHallController::get().closeEnter();
    close<PetPVPRankView>();
    EXPECT_EQ(sent<CS_ACTIVITY_DATA>().size(), askedAtOpening + 2) << "only the second opening asked";
}

// The message concerns another activity than the chosen one, so the list is refreshed without a
// reason to move the choice. The click afterwards shows that the kept choice does not block a new
// one.
TEST_F(HallWindows, AnUpdateKeepsALowRowChosen) {
    PlayHallController::get().openEnter(PlayHallDefine::RiChang, Kind::WorldBoss);
    ASSERT_EQ(view<DailyTabView>().getSelectedIndex(), 6);
    receive(SC_ACTIVITY_DATA{.list = {{.id = Id::Exam, .state = NoticeState::Ready}}});
    EXPECT_EQ(view<DailyTabView>().getSelectedIndex(), 6);
    click("pgvList/1");
    EXPECT_EQ(view<DailyTabView>().getSelectedIndex(), 1);
    EXPECT_TRUE(showsText("悬赏任务"));
}

TEST_F(HallWindows, AGoThatLeadsNowhereSaysSoAndLeavesTheHallOpen) {
    PlayHallController::get().openEnter(PlayHallDefine::RiChang, Kind::HuSongMeiRen);
    // TurnToFunc() is called directly instead of through the row's button, so the test reaches
    // both refusals whatever the row would show. The second call, with neither a kind nor an
    // activity, ends in the general text.
    PlayHallDefine::TurnToFunc(Kind::HuSongMeiRen, Id::Convoy1);
    EXPECT_TRUE(showsText("今日护送次数已用完"));
    EXPECT_TRUE(isOpen<PlayHallView>());
    advance(3s);
    PlayHallDefine::TurnToFunc(0, 0);
    EXPECT_TRUE(showsText("敬请期待"));
    EXPECT_TRUE(isOpen<PlayHallView>());
}

TEST_F(HallWindows, TheTimetablePutsWhatIsOverForTodayLastInTableOrder) {
    const auto atThree = timetableOrder(15.0);
    // The size is asserted before the tail is cut out, because end() - 2 would be invalid on a
    // shorter list.
    ASSERT_EQ(atThree.size(), 13U);
    EXPECT_EQ((std::vector<int>(atThree.end() - 2, atThree.end())), (std::vector<int>{Id::WorldBoss1, Id::Convoy1}));
    EXPECT_EQ(atThree.front(), Id::TowerPVP);

    // The hour stays at 15 and only the server's state changes, so the tower's move from first
    // place into the finished group comes from the End state alone. Inside that group it stands
    // before the other two, by table order.
    receive(SC_ACTIVITY_DATA{.list = {{.id = Id::TowerPVP, .state = NoticeState::End}}});
    const auto afterEnd = timetableOrder(15.0);
    EXPECT_EQ((std::vector<int>(afterEnd.end() - 3, afterEnd.end())),
              (std::vector<int>{Id::TowerPVP, Id::WorldBoss1, Id::Convoy1}))
        << "ended by the server before its window closed";
    // The tower's End state still holds at this call, so even at hour 0 the first place goes to
    // another row.
    EXPECT_EQ(timetableOrder(0).front(), Id::GuildBoss);
}

TEST_F(HallWindows, TheTimetableShowsRunningOverAndNotHeldRows) {
    // The level and both messages come before the hall opens, so the rows are built from the final
    // state. The tower runs, the guild boss is over and the quiz is held today without a state;
    // the remaining rows are not among today's. Only the running row is asserted, the others are
    // set up for the picture.
    MainPlayData::get().level = TOWER_LEVEL;
    receive(SC_ACTIVITY_TODAY_OPENS{.list = {Id::TowerPVP, Id::GuildBoss, Id::Exam}});
    receive(SC_ACTIVITY_DATA{
        .list = {{.id = Id::TowerPVP, .state = NoticeState::Start}, {.id = Id::GuildBoss, .state = NoticeState::End}}});
    PlayHallController::get().openEnter(PlayHallDefine::TimeTable);
    EXPECT_TRUE(isVisible("pgvList/0/btnGoTo")) << "the running tower";
    EXPECT_TRUE(showsText("前往"));
    inspect<PlayHallView>("timetable-states");
}

TEST_F(HallWindows, OnTheServersFirstDayTwoRowsTellWhenTheyBeginAndAnIconExplainsItsActivity) {
    // Setting the opening time to the present makes this day 1, since getOpenDays() counts from
    // one; the assertion guards that premise.
    GameData::get().openTime = GameData::get().getServerTime();
    ASSERT_EQ(GameData::get().getOpenDays(), 1);
    receive(SC_ACTIVITY_TODAY_OPENS{.list = {Id::TowerPVP}});
    PlayHallController::get().openEnter(PlayHallDefine::TimeTable);
    click("pgvList/0/imgIcon");
    advance(0.3s);
    EXPECT_TRUE(showsText("通天塔争霸：每晚19点至20点30分开放")) << "the row's own name and hours";
    tap({640, 20});
    advance(0.3s);

    // The rows with the first-day text are looked for at the foot of the list, and step() runs a
    // frame after the jump before the texts are read.
    widget<zel::PagedGridView>("pgvList").jumpToBottom();
    step();
    EXPECT_TRUE(showsText("开服第二天开启"));
    EXPECT_FALSE(showsText("开放：周六")) << "the territory war's weekday gives way on the first day";
}

TEST_F(HallWindows, TappingARedCardClearsItAndAsksTheHallButtonAgain) {
    // The Start state does three things this test relies on: it raises a notice, which must be
    // closed before the hall is used, it puts the dreamland on the first card, and it makes that
    // card red.
    receive(SC_ACTIVITY_DATA{.list = {{.id = Id::PetDreamland, .state = NoticeState::Start}}});
    close<ActivityNoticeView>();  // the HUD's start notice of the dreamland
    PlayHallController::get().openEnter(PlayHallDefine::BattleField);
    ASSERT_TRUE(isOpen<BattleFieldTabView>());
    inspect<PlayHallView>("battlefield");
    // A card with a sign-up line keeps its box where the others have theirs.
    const auto topOf = [this](int card) {
        // Climbs from the hours' label to its parent and then to the box around that, and returns
        // the box's upper edge: y is the lower edge, so the height is added.
        const auto hours = widget("pgvList/" + std::to_string(card) + "/rlOpenTime").getParentWidget();
        const engine::Rect box = hours->getParentWidget()->getDerivedRect();
        return box.y + box.height;
    };
    for (int card = 1; card < 4; ++card) EXPECT_NEAR(topOf(card), topOf(0), 1) << card;
    // Created just before the click, so that events fired while the hall opened are not counted.
    Heard<Event::PlayHallEnterIconRed> asked;
    click("pgvList/0/btnGo");
    EXPECT_EQ(asked.size(), 1U);
    EXPECT_TRUE(hall().isBattleFieldEntered(Id::PetDreamland, 1));
    EXPECT_FALSE(hall().getBattleFieldNeedDatas().front().isRed);
    close<PetDreamlandView>();  // the card went on to the dreamland's own window
    click("pgvList/1/btnLook");
    EXPECT_EQ(asked.size(), 1U) << "a card that is not red only opens its activity";
}

// A card's hours stand in the middle of the room above its button, on their own or under the guild war's sign-up line,
// not at the foot of a box left empty above them.
TEST_F(HallWindows, ACardsHoursStandInTheMiddleOfTheRoomAboveItsButton) {
    PlayHallController::get().openEnter(PlayHallDefine::BattleField);
    ASSERT_TRUE(isOpen<BattleFieldTabView>());
    int alone = 0;
    // No activity has been started, so every card is reached by its btnLook; a running one shows
    // btnGo instead, as in the test above.
    for (int card = 0; card < PlayHallDefine::BattleFieldActivityMaxNum; ++card) {
        const std::string path = "pgvList/" + std::to_string(card);
        zel::Widget& button = widget(path + "/btnLook");
        const engine::Rect box = button.getParentWidget()->getDerivedRect();
        const engine::Rect below = button.getDerivedRect();
        const engine::Rect hours = widget(path + "/rlOpenTime").getDerivedRect();
        const bool signUp = isVisible(path + "/labSignTime");
        alone += !signUp;
        const float top = signUp ? widget(path + "/labSignTime").getDerivedRect().top() : hours.top();
        // Compares two midpoints: that of the text, from its top line's upper edge to the hours'
        // lower edge, and that of the room from the button's top to the box's top. With a button
        // top at 60 and a box top at 200 the middle is 130; hours from 120 to 140 pass, hours from
        // 62 to 82 centre on 72 and fail.
        EXPECT_NEAR((top + hours.y) / 2, (box.top() + below.top()) / 2, 8) << path;
    }
    // Without this, the loop could pass with sign-up cards alone and never try the plain layout.
    EXPECT_GT(alone, 0) << "a card without a sign-up line";
}

// The tower's run begins while a finger is down on the dreamland's card, and the tower's card takes its place: the tap
// still opens the dreamland.
TEST_F(HallWindows, ACardTappedWhileTheCardsAreSortedAnewOpensTheOneUnderTheFinger) {
    receive(SC_ACTIVITY_DATA{.list = {{.id = Id::PetDreamland, .state = NoticeState::Start}}});
    close<ActivityNoticeView>();
    PlayHallController::get().openEnter(PlayHallDefine::BattleField);
    ASSERT_EQ(hall().getBattleFieldNeedDatas().front().id, Id::PetDreamland);
    // The point is taken before the order changes and used for both ends of the touch, so the
    // finger stays still while the cards move beneath it.
    const engine::Vec2 finger = widget("pgvList/0/btnGo").getScreenCenter();
    engine::Input& input = game().director().input();
    input.touchBegan(engine::Touch::MOUSE_ID, finger);
    step();
    receive(SC_ACTIVITY_DATA{.list = {{.id = Id::TowerPVP, .state = NoticeState::Start}}});
    step();
    // Proves that the first place really changed hands; otherwise the dreamland opening at the end
    // would show nothing about which card the tap belongs to.
    ASSERT_EQ(hall().getBattleFieldNeedDatas().front().id, Id::TowerPVP) << "the earlier run goes first";
    input.touchEnded(engine::Touch::MOUSE_ID, finger);
    step();
    EXPECT_TRUE(isOpen<PetDreamlandView>());
}

TEST_F(HallWindows, ANoticeOfAnIdAloneShowsTheRowAndNoCountdown) {
    // With only the id given, the name has to come from the hall's model.
    PlayHallController::get().openActivityNoticeView({.id = Id::GuildBoss});
    ASSERT_TRUE(isOpen<ActivityNoticeView>());
    EXPECT_TRUE(showsText(hall().getActivityName2(Id::GuildBoss)));
    EXPECT_FALSE(isVisible("lblCountTime"));
    inspect<ActivityNoticeView>("plain");

    // The close event names its activity: another id leaves the notice standing, the matching one
    // closes it.
    fireGlobalEvent(Event::CloseActivityNoticeView{.id = Id::Exam});
    EXPECT_TRUE(isOpen<ActivityNoticeView>());
    fireGlobalEvent(Event::CloseActivityNoticeView{.id = Id::GuildBoss});
    EXPECT_FALSE(isOpen<ActivityNoticeView>());
}

TEST_F(HallWindows, ACountdownGoesByItselfOnceAndARefreshStartsItAgain) {
    int confirmed = 0;
    int closed = 0;
    // Holds no id, and its callbacks write to the two counters by reference, so these must outlive
    // the notice.
    const ActivityNoticeRequest record{.name = "巅峰竞技",
                                       .icon = "icons/playhall/042.png",
                                       .desc = "即将开始",
                                       .cd = 3,
                                       .confirmCallBack = [&confirmed] { ++confirmed; },
                                       .closeCallBack = [&closed] { ++closed; }};
    PlayHallController::get().openActivityNoticeView(record);
    EXPECT_TRUE(showsText("3秒后自动前往"));
    inspect<ActivityNoticeView>("countdown");
    fireGlobalEvent(Event::CloseActivityNoticeView{});
    EXPECT_TRUE(isOpen<ActivityNoticeView>()) << "a notice without an activity is closed for none";
    advance(2s);
    // Timed to tell a restarted count from the old one. The first would end at 3s; the refresh at
    // 2s moves the end to 5s. After 2.5s more, at 4.5s, the window must still be there, and at
    // 5.5s it must be gone.
    PlayHallController::get().openActivityNoticeView(record);
    EXPECT_TRUE(isOpen<ActivityNoticeView>()) << "the same window, refreshed";
    advance(2.5s);
    EXPECT_TRUE(isOpen<ActivityNoticeView>()) << "its count-down began again";
    advance(1s);
    EXPECT_FALSE(isOpen<ActivityNoticeView>());
    // Running out counts as confirming, not closing. Exactly one call also shows that the replaced
    // count-down did not fire as well.
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(closed, 0);
}

TEST_F(HallWindows, TheQuizGoOpensTheHallsQuizRowWhileTheQuizDoesNotRun) {
    // No state for the quiz has been received, so the notice's button leads to the daily tab, at
    // the quiz's row, index 5.
    PlayHallController::get().openActivityNoticeView({.id = Id::Exam});
    click("btnGo");
    ASSERT_TRUE(isOpen<DailyTabView>());
    EXPECT_EQ(view<DailyTabView>().getSelectedIndex(), 5);
}

}  // namespace
