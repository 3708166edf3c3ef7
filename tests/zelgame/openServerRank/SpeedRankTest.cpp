// The speed ranks of the activity cycle: the panel's rules, the main window and its award tip, and the detail lists.
#include <algorithm>
#include <array>
#include <functional>

#include <gtest/gtest.h>

#include "core/ui/WidgetEffects.h"
#include "platform/base/Numbers.h"
#include "platform/ui/bars/StarBar.h"
#include "platform/ui/scroll/ListView.h"
#include "protocol/FriendProtocol.h"
#include "protocol/LoopActivityProtocol.h"
#include "protocol/OpenServerRankProtocol.h"
#include "protocol/PetBossProtocol.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "support/LongNames.h"
#include "support/PictureLook.h"
#include "support/RowLook.h"
#include "support/TextLook.h"
#include "support/WidgetSearch.h"
#include "zelgame/friend/view/FriendOperationView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/openServerRank/OpenServerRankController.h"
#include "zelgame/openServerRank/OpenServerRankEvents.h"
#include "zelgame/openServerRank/model/OpenServerRankModel.h"
#include "zelgame/openServerRank/view/OpenServerRankAwardTipsView.h"
#include "zelgame/openServerRank/view/OpenServerRankView.h"
#include "zelgame/openServerRank/view/SpeedRankDetailsViews.h"
#include "zelgame/openServerRank/view/SpeedRankRows.h"
#include "zelgame/scene/model/SceneModelEvents.h"

namespace {

constexpr int OPEN = LoopActivityDefine::StateOpen;
constexpr int DAY = 86400;
constexpr int SHOP_GLOW = 70046;
/// The robe of the sample's women, beside the men's 1001.
constexpr int WOMANS_ROBE = 1101;

// Most tests go the same way: runRace makes the activity current, openMain opens the window, and
// receive(panel(...)) fills it. The detail windows need neither a race nor the main window; they
// are opened directly and filled by SC_SPEED_RANK.
class SpeedRank : public InGame {
protected:
    static OpenServerRankModel& model() { return OpenServerRankController::getModel(); }
    static OpenServerRankController& controller() { return OpenServerRankController::get(); }
    static std::int64_t now() { return GameData::get().getServerTime(); }

    /// Loop `loop` runs with the race `type`, counted `calcIn` seconds from now.
    void runRace(int loop, int type, std::int64_t calcIn = 2 * DAY) {
        // The loop began a day ago and ends in three days, so it is running whichever race is
        // chosen. The end of counting is set apart from it in the next packet, and a negative
        // calcIn gives a race already counted within a running loop.
        receive(
            SC_CYCLE_ACTIVITY_INFO{.loop = loop, .round = loop, .startTime = now() - DAY, .endTime = now() + 3 * DAY});
        receive(SC_CYCLE_ACTIVITY_STATE{.list = {{.type = type, .state = OPEN, .calc_time = now() + calcIn}}});
    }
    /// A place's bound gold, the first place's the most, as the development server's races pay.
    static SpeedRankAwardRow bracket(int sort, int high, int low, int state = 0) {
        constexpr std::int64_t FIRST_GOLD = 800, LATER_GOLD = 500;
        // A bracket of one place uses a text with one placeholder and a wider one a text with two.
        // Places 2 to 3 fill the second form and read as a range.
        return {.sort = sort,
                .state = state,
                .rank_desc = high == low ? "第{0}名" : "第{0}-{1}名",
                .high = high,
                .low = low,
                .target_desc = "达到{0}",
                .self_target = 5,
                .awards = {{.tid = 10002, .num = sort == 1 ? FIRST_GOLD : LATER_GOLD}}};
    }
    /// Two brackets and the own target row.
    static SC_SPEED_RANK_PANEL panel(int type, std::vector<int> states = {0, 0, 0}) {
        // The links, pictures and names each have an empty piece at the same place, the second.
        // Dropping the empty pieces from each list leaves three entries that still belong together
        // by position.
        SC_SPEED_RANK_PANEL packet{.rank_type = type,
                                   .self_rank = 2,
                                   .progress = 12,
                                   .no1_name = "萧临渊",
                                   .get_connect = "20,,92,113",
                                   .get_image = "12,,8,1",
                                   .get_des = "极限副本,,四日狂欢,活动商店",
                                   .pet_show = "104,105",
                                   .activity_time = 3,
                                   .get_pet_title = "img_4dayRankPet01"};
        // The states go to the two brackets and the own target in that order, so a caller has to
        // give three. A shorter list makes at() throw.
        packet.rank_award_list = {bracket(1, 1, 1, states.at(0)),
                                  bracket(2, 2, 3, states.at(1)),
                                  {.sort = 3,
                                   .state = states.at(2),
                                   .rank_desc = "个人目标",
                                   .target_desc = "通关第{0}层",
                                   .self_target = 20,
                                   .awards = {{.tid = 2050001, .num = 5}}}};
        // Only the first place gets extra awards and a daily holder, so it alone shows the button
        // for the award tip. Its holder is on day 2 of 3, which leaves a day without one on either
        // side.
        packet.rank_award_list.at(0).awards_3 = {{.tid = 2060001, .num = 2}};
        packet.rank_award_list.at(0).daily_award = {{.day = 2, .vip = 3, .name = "程听松", .title_id = 3}};
        return packet;
    }
    // The step after opening lets the window become active, and at that point it asks for its
    // panel. Tests send the panel after this call, so that it reaches an open window.
    OpenServerRankView& openMain() {
        EXPECT_TRUE(controller().openOpenServerRankView());
        step();
        return view<OpenServerRankView>();
    }
    static SpeedRankEntry entry(const std::string& id, int rank, std::int64_t value1, std::string name) {
        return {.player_id = id, .rank = rank, .vip = 1, .player_name = std::move(name), .value1 = value1, .dress = 0};
    }
    /// A row named as a player of the world, one name a place.
    static SpeedRankEntry entry(const std::string& id, int rank, std::int64_t value1) {
        static const std::array<const char*, 12> NAMES{"林清瑶", "墨白",   "沈孤鸿", "柳如烟", "叶孤城", "温如玉",
                                                       "林听雨", "白慕云", "楚天阔", "唐青鸿", "凌霄子", "顾长歌"};
        // Places beyond twelve start the names again, so place 13 has the first name. A rank of 0
        // or less is held at the first name and does not become a huge index.
        const auto place = static_cast<std::size_t>(std::max(rank - 1, 0)) % NAMES.size();
        return entry(id, rank, value1, NAMES.at(place));
    }
};

TEST_F(SpeedRank, ThePanelsListsDropEmptyPiecesAndOnlyAClaimOfTheStoredRaceCounts) {
    Heard<Event::RefreshOpenServerRankAwardStateChange> changes;
    Heard<Event::RefreshOpenServerRankViewRed> reds;
    EXPECT_EQ(model().getRankType(), 0);
    EXPECT_TRUE(model().getLinkIDList().empty());
    receive(panel(3, {3, 2, 0}));
    EXPECT_EQ(model().getLinkIDList(), (std::vector<std::string>{"20", "92", "113"}));
    EXPECT_EQ(model().getLinkNameList().at(1), "四日狂欢");
    EXPECT_TRUE(model().getTitleIDList().empty());
    EXPECT_EQ(model().getPetTitle(), "img_4dayRankPet01.png");
    auto unsafe = panel(3);
    // A name with dots and slashes in it is replaced by an empty one and a warning is logged. The
    // ending .png is added to an accepted name alone, so the result here is empty and not a bare
    // ending.
    unsafe.get_pet_title = "../secret";
    receive(unsafe);
    EXPECT_EQ(model().getPetTitle(), "") << "a server's picture name is a bare name or none";
    EXPECT_FALSE(takeWarnings().empty());
    // The good panel is sent again because the one before replaced its states with zeros. It is
    // the third panel, hence the three red-dot events counted below.
    receive(panel(3, {3, 2, 0}));
    EXPECT_TRUE(controller().isShowRed());
    EXPECT_EQ(reds.size(), 3U) << "one a panel";

    // Each of the two replies breaks one condition: the first names race 5 while race 3 is stored,
    // the second has result 0. Neither may touch the row or raise a change event.
    receive(SC_SPEED_RANK_AWARD{.rank_type = 5, .sort = 1, .result = 1});
    receive(SC_SPEED_RANK_AWARD{.rank_type = 3, .sort = 1, .result = 0});
    EXPECT_TRUE(changes.empty()) << "another race, and a failure";
    EXPECT_TRUE(controller().isShowRed());
    // The granted row goes from state 3 to 1, leaving the states 1, 2 and 0. The red dot goes out
    // with it, so state 2 does not light it.
    receive(SC_SPEED_RANK_AWARD{.rank_type = 3, .sort = 1, .result = 1});
    EXPECT_EQ(changes.size(), 1U);
    EXPECT_EQ(model().getRankAwardList().front().state, 1);
    EXPECT_FALSE(controller().isShowRed());

    // The next account sees nothing of this one's panel.
    receive(panel(3, {3, 0, 0}));
    controller().backLogin();
    EXPECT_FALSE(controller().isShowRed());
    EXPECT_EQ(model().getRankType(), 0);
}

TEST_F(SpeedRank, ListsGoToTheirRacesWindowsAndTheImprovementRaceHasNone) {
    Heard<Event::RefreshRankDetailsView> personal;
    Heard<Event::RefreshFightPowerRankView> fight;
    // Three lists of different races are sent while both events are listened for. Type 3 reaches
    // the personal window's event, type 10 the fight window's, and type 12 neither, so each
    // listener must end with a single event.
    receive(SC_SPEED_RANK{.rank_type = 3, .page = 1, .self_rank = 4, .self_value1 = 9, .list = {entry("1", 1, 10)}});
    receive(SC_SPEED_RANK{.rank_type = 12, .page = 1, .list = {entry("1", 1, 10)}});
    receive(SC_SPEED_RANK{.rank_type = 10, .page = 1});
    ASSERT_EQ(personal.size(), 1U);
    EXPECT_EQ(personal.front().info.self_rank, 4);
    EXPECT_EQ(personal.front().info.rank_player_list.size(), 1U);
    EXPECT_EQ(fight.size(), 1U) << "only type 10";
}

TEST_F(SpeedRank, OpeningIsRefusedWhileClosedOrForAnotherLoopAndAnOpenWindowIsLeftAsItIs) {
    openAllFunctions();
    EXPECT_FALSE(controller().openOpenServerRankView());
    EXPECT_TRUE(showsText("不在活动时间内"));
    advance(5s);
    runRace(2, 10);
    // Loop 2 is running and loop 1 is asked for, so the call is refused with its own notice. A
    // call without a loop number takes the one that is running.
    EXPECT_FALSE(controller().openOpenServerRankView(1));
    EXPECT_TRUE(showsText("本期活动未开放"));
    EXPECT_FALSE(isOpen<OpenServerRankView>());
    // Requests are counted from here. The first opening asks for the panel once; the second call
    // also returns true but finds the window open, so the count has to stay at 1.
    clearSent();
    EXPECT_TRUE(controller().openOpenServerRankView(2));
    step();
    EXPECT_EQ(sent<CS_SPEED_RANK_PANEL>().size(), 1U) << "asked when it becomes active";
    EXPECT_TRUE(controller().openOpenServerRankView());
    step();
    EXPECT_EQ(sent<CS_SPEED_RANK_PANEL>().size(), 1U);
}

TEST_F(SpeedRank, TheWindowDrawsTheBracketsTheOwnTargetTheLinksAndTurnsItsCompanions) {
    openAllFunctions();
    runRace(1, 3);
    auto& window = openMain();
    receive(panel(3, {3, 4, 2}));
    advance(2s);
    inspect<OpenServerRankView>("rotating companions");
    // The panel has three rows, but the last one is the player's own target. It is drawn in
    // wtSelfRow, and the list holds just the two brackets.
    EXPECT_EQ(widget<zel::ListView>("lvBrackets").getItemCount(), 2);
    EXPECT_EQ(textOf("lvBrackets/1/rlBadge"), "第2-3名");
    EXPECT_TRUE(showsText("萧临渊")) << "the escaped name";
    EXPECT_EQ(WidgetSearch::countShowing("第一名"), 0)
        << "the first place's face says it, and its holder's name stands beside";
    // The first number is the panel's progress of 12, the second the target row's self_target of
    // 20.
    EXPECT_EQ(textOf("wtSelfRow/labProgress"), "12/20");
    EXPECT_TRUE(isVisible("lvBrackets/0/awardBtn"));
    EXPECT_FALSE(isVisible("lvBrackets/1/awardBtn")) << "no extra award";
    click("lvBrackets/0/btnGet");
    EXPECT_EQ(lastSent<CS_SPEED_RANK_AWARD>().sort, 1);
    // The loop-1 four-day link shows only while that celebration runs.
    EXPECT_EQ(widget<zel::ListView>("lvLinks").getItemCount(), 2);

    // Two seconds after the panel the first companion still shows. Two more bring the second, and
    // four after that bring the first back, since the panel names two companions and the turn
    // wraps round.
    EXPECT_EQ(window.modelIndex(), 1);
    EXPECT_EQ(textOf("wtLeft/labPetName"), "星\n瑶") << "written downwards";
    EXPECT_EQ(widget<zel::StarBar>("wtLeft/sbStars").getValue(), 4);
    advance(2s);
    EXPECT_EQ(window.modelIndex(), 2);
    EXPECT_EQ(textOf("wtLeft/labPetName"), "霜\n华") << "the name and stars follow the turn";
    EXPECT_EQ(widget<zel::StarBar>("wtLeft/sbStars").getValue(), 5);
    advance(4s);
    EXPECT_EQ(window.modelIndex(), 1);

    // A refresh to a title stops the turns.
    auto titled = panel(3);
    // The companions are emptied and a title is given in their place. The wait of five seconds
    // below is longer than one turn, so an index still at 1 shows that the turning has stopped.
    titled.pet_show = "";
    titled.title_show = "3";
    receive(titled);
    step();
    inspect<OpenServerRankView>("title");
    EXPECT_TRUE(isVisible("wtLeftNew/imgTitle"));
    advance(5s);
    EXPECT_EQ(window.modelIndex(), 1);
}

TEST_F(SpeedRank, TheImprovementRaceLabelsItsFirstRowAndACountedRaceShowsItsEnd) {
    openAllFunctions();
    // Counting ended ten seconds ago while the loop still runs, so the window opens and shows the
    // text for a race being counted.
    runRace(3, 12, -10);
    openMain();
    auto packet = panel(12, {0, 0, 0});
    // The placeholder is filled from the row's self_target, which bracket sets to 5. Nine awards
    // are put in the row because that is more than the seven cells its strip can grow to.
    packet.rank_award_list.at(0).rank_desc = "提升{0}";
    packet.rank_award_list.at(0).awards.assign(9, {.tid = 10002, .num = 1});
    receive(packet);
    step();
    EXPECT_EQ(textOf("lvBrackets/0/rlBadge"), "提升5");
    EXPECT_FALSE(isVisible("lvBrackets/0/rlFirstName"));
    EXPECT_TRUE(showsText("正在结算"));
    EXPECT_EQ(textOf("scOwn/wtRiseFace/labFirst"), "12");
    // Being counted: the strip is as wide as seven cells; with a claim face the template's width.
    const float cell = 64;
    // Nine awards are held at seven cells of 64 plus a gap of 10, which is 7 * 74 = 518. State 2
    // has a claim face, and there the width stays at the template's 260 whatever the number of
    // awards.
    EXPECT_FLOAT_EQ(SpeedRankRows::stripWidth(0, 9, 260, cell), 7 * (cell + 10));
    EXPECT_FLOAT_EQ(SpeedRankRows::stripWidth(2, 9, 260, cell), 260);
    EXPECT_FALSE(SpeedRankRows::claimFace(7));
    // Two values for three placeholders leave the third as it stands in the text, so a missing
    // value is seen and not silently lost.
    EXPECT_EQ(SpeedRankRows::fill("{0}至{1}名{2}", "1", "3"), "1至3名{2}");
}

TEST_F(SpeedRank, TheFightRiseRaceShowsTheOldFightAndTheRiseWithItsOwnDetailsButton) {
    openAllFunctions();
    runRace(2, 10);
    openMain();
    auto packet = panel(10);
    // A rank of 0 means not on the list, and the window shows the text for it where the rank would
    // be. The old fight and the rise of 3200 come from their own fields and are shown all the
    // same.
    packet.self_rank = 0;
    packet.progress = 3200;
    packet.old_maxfight = 12000;
    packet.pet_show = "104";
    // The race's own caption and ways; its places ask no target of their own.
    packet.get_pet_title = "img_4dayRankPet04";
    packet.get_connect = "45,102,115";
    packet.get_image = "15,8,1";
    packet.get_des = "角色属性,四日狂欢,战力商店";
    // The target texts are cleared in all rows first and then set again for the last, the player's
    // own. The other way round, the loop would wipe the own target's text as well.
    for (auto& place : packet.rank_award_list) place.target_desc.clear();
    auto& target = packet.rank_award_list.back();
    target.target_desc = "战力提升{0}";
    target.self_target = 5000;
    receive(packet);
    advance(2s);
    inspect<OpenServerRankView>("fight rise");
    // A shop's glow rings its round button, inside its link and clear of the name under it.
    int glows = 0;
    // Links without a glow are passed over. For the one that has it, the drawn width must fit in
    // the link, and not a pixel may fall on the name's text. The count after the loop is needed,
    // as the checks would otherwise pass with no glow found.
    for (const auto& link : widget<zel::ListView>("lvLinks").getItems()) {
        const auto glow = WidgetEffects::findEffect(link->getChild("btnLink"), SHOP_GLOW);
        if (!glow) continue;
        ++glows;
        const auto name = link->getChild("labName");
        EXPECT_LE(PictureLook::drawnArea(game().director(), *glow).width, link->getDerivedRect().width);
        EXPECT_EQ(
            PictureLook::pixelsDrawnOver(game().director(), *glow, TextLook::drawnTextFrame(*name.as<zel::Label>())),
            0);
    }
    EXPECT_EQ(glows, 1) << "the fight shop's";
    EXPECT_EQ(textOf("wtSelfRow/labProgress"), "3200/5000");
    EXPECT_FALSE(isVisible("scOwn/wtRankFace"));
    EXPECT_EQ(textOf("scOwn/wtFightFace/labRank"), "未上榜");
    EXPECT_EQ(textOf("scOwn/wtFightFace/labOldFight"), "12000");
    EXPECT_EQ(textOf("scOwn/wtFightFace/labCaption"), "提升战力");
    EXPECT_EQ(textOf("scOwn/wtFightFace/labProgress"), "3200");
    click("scOwn/wtFightFace/btnDetails");
    step();
    // This race's button leads to the newer of the two windows that show a type 10 list.
    EXPECT_TRUE(isOpen<NewFightPowerRiseRankView>());
}

TEST_F(SpeedRank, TheOwnRankTakesThePetBossRankOnlyInThePetBossRace) {
    openAllFunctions();
    runRace(1, 3);
    openMain();
    receive(panel(3));
    step();
    // The boss packet says rank 9, but the panel is of race 3, so its own rank of 2 stays on show.
    receive(SC_PET_BOSS_INFO{.cur_stage = 1, .my_rank = 9});
    step();
    EXPECT_EQ(textOf("scOwn/wtRankFace/labRank"), "2");
    // The panel's type alone decides this. The running activity is still race 3, yet once a panel
    // of type 5 is stored, the next boss packet's rank of 8 replaces the panel's 2.
    receive(panel(5));
    receive(SC_PET_BOSS_INFO{.cur_stage = 1, .my_rank = 8});
    step();
    EXPECT_EQ(textOf("scOwn/wtRankFace/labRank"), "8");
}

TEST_F(SpeedRank, TheAwardTipFillsTheDaysWithoutAHolderOnce) {
    auto row = panel(3).rank_award_list.front();
    // The sample row has one holder, on day 2. Filling up to day 3 adds a placeholder before and
    // after him and keeps the days in order, so his name stands at index 1.
    const auto data = SpeedRankAwardTips::completeDays(row, 3);
    ASSERT_EQ(data.daily_award.size(), 3U);
    EXPECT_EQ(data.daily_award.at(0).name, "虚位以待");
    EXPECT_EQ(data.daily_award.at(1).name, "程听松");
    EXPECT_EQ(SpeedRankAwardTips::completeDays(row, 3).daily_award.size(), 3U) << "a second tap adds none";
    // The number of days is held at 31, however many the race claims to last. It bounds the lines
    // that the tip has to make.
    EXPECT_EQ(SpeedRankAwardTips::completeDays(row, 400).daily_award.size(), 31U);
    EXPECT_FLOAT_EQ(SpeedRankAwardTips::frameHeight(1), 260);
    EXPECT_FLOAT_EQ(SpeedRankAwardTips::frameHeight(0), 227);

    openAllFunctions();
    runRace(1, 3);
    openMain();
    receive(panel(3));
    step();
    click("lvBrackets/0/awardBtn");
    step();
    inspect<OpenServerRankAwardTipsView>("placeholders");
    EXPECT_TRUE(showsText("冠军每日荣耀"));
    // The names start at one line close after the days; the holder's badge and title follow his name.
    constexpr float NAME_AFTER_DAY = 32;
    // The first line's name sets the column. The other names must start within one unit of it and
    // no more than 32 after the right edge of their day, so longer day texts may not push a name
    // aside.
    const float nameStart = TextLook::drawnTextFrame(widget<zel::Label>("lvLines/0/labName")).x;
    for (const std::string line : {"lvLines/0/", "lvLines/1/", "lvLines/2/"}) {
        const engine::Rect name = TextLook::drawnTextFrame(widget<zel::Label>(line + "labName"));
        EXPECT_NEAR(name.x, nameStart, 1) << line;
        EXPECT_LE(name.x - TextLook::drawnTextFrame(widget<zel::Label>(line + "labDay")).right(), NAME_AFTER_DAY)
            << line;
    }
    const engine::Rect holder = TextLook::drawnTextFrame(widget<zel::Label>("lvLines/1/labName"));
    const engine::Rect badge = widget("lvLines/1/simgVip").getDerivedRect();
    EXPECT_GE(badge.x, holder.right());
    EXPECT_GE(widget("lvLines/1/imgFameTitle").getDerivedRect().x, badge.right());
    // Opening the tip filled the two missing days into the model's stored row itself, not into a
    // copy, so the row has three holders afterwards.
    EXPECT_EQ(model().getRankAwardList().front().daily_award.size(), 3U) << "kept until the next panel";
}

TEST_F(SpeedRank, AMonthLongRacesTipStaysOnTheScreenAndScrollsToItsLastDay) {
    constexpr int MONTH = 31;
    openAllFunctions();
    runRace(1, 3);
    openMain();
    SC_SPEED_RANK_PANEL month = panel(3);
    month.activity_time = MONTH;
    // Holders are set near the start, in the middle and on the last of 31 days. The last one's
    // name lets the test tell the true final line from a placeholder.
    month.rank_award_list.at(0).daily_award = {{.day = 2, .vip = 3, .name = "程听松", .title_id = 3},
                                               {.day = 17, .vip = 5, .name = "沈孤鸿", .title_id = 0},
                                               {.day = MONTH, .vip = 0, .name = "柳如烟", .title_id = 3}};
    receive(month);
    step();
    click("lvBrackets/0/awardBtn");
    step();
    inspect<OpenServerRankAwardTipsView>("month");
    const engine::Rect screen({}, game().getWinSize());
    // All four edges are compared, and a rectangle that just touches the screen's edge counts as
    // inside.
    const auto onScreen = [&screen](const engine::Rect& rect) {
        return rect.x >= screen.x && rect.y >= screen.y && rect.right() <= screen.right() && rect.top() <= screen.top();
    };
    const auto& tip = view<OpenServerRankAwardTipsView>();
    EXPECT_TRUE(onScreen(tip.getCloseButton()->getParentWidget()->getDerivedRect()));
    auto& lines = widget<zel::ListView>("lvLines");
    EXPECT_GT(lines.getScrollLimit(), 0) << "the days scroll";
    EXPECT_EQ(countOf(lines.getItems()), MONTH);
    EXPECT_EQ(textOf("lvLines/30/labName"), "柳如烟");
    // Child 30 is day 31. The test asks for no scroll itself, yet this line must be on the screen
    // although the list is longer than its window.
    EXPECT_TRUE(onScreen(widget("lvLines/30").getDerivedRect()));
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(lines));
}

TEST_F(SpeedRank, ChangingMapClosesTheWindowAndItStartsAgainAtTheFirstCompanion) {
    openAllFunctions();
    runRace(1, 3);
    auto& window = openMain();
    receive(panel(3));
    advance(4s);
    EXPECT_EQ(window.modelIndex(), 2);
    // The window is on its second companion when the map changes. After the reopening and a new
    // panel the index must be 1 again, so no turn is carried over from the closed window.
    fireGlobalEvent(Event::MapChange{});
    step();
    EXPECT_FALSE(isOpen<OpenServerRankView>());
    auto& again = openMain();
    receive(panel(3));
    step();
    EXPECT_EQ(again.modelIndex(), 1);
}

TEST_F(SpeedRank, AGuildListSelectsNobodyUntilTappedAndOffersNoMenuForAVacantPlace) {
    receive(SC_FRIEND_LIST{.friends = {{.friend_id = "8", .friend_name = "沈孤鸿"}}});
    open<GuildRankDetailsView>();
    EXPECT_EQ(lastSent<CS_SPEED_RANK>().rank_type, 7);
    auto listed = entry("8", 1, 12, "沈孤鸿");
    listed.target_value = 10;
    listed.value2 = 754;  // twelve waves held in 12:34
    // An empty place comes as a row with player id 0, no name and no values. The list still draws
    // it, with a placeholder name and without the condition, since its target is 0.
    auto vacant = entry("0", 2, 0, "");
    vacant.vip = 0;
    receive(SC_SPEED_RANK{.rank_type = 7, .page = 1, .list = {listed, vacant}});
    advance(200ms);
    inspect<GuildRankDetailsView>("guild list");
    auto& window = view<GuildRankDetailsView>();
    EXPECT_FALSE(window.selected());
    EXPECT_EQ(textOf("lvRank/1/labName"), "虚位以待");
    EXPECT_FALSE(isVisible("lvRank/1/labAim")) << "no condition for 0";
    EXPECT_TRUE(isVisible("lvRank/0/labAim"));
    constexpr float ONE_LINE = 2;
    EXPECT_NEAR(textFrameOf("lvRank/0/labAim").center().y, textFrameOf("lvRank/0/labValue1").center().y, ONE_LINE)
        << "the condition stands on the line of the waves and the time, where the race has no second value";
    // Two taps are needed because the first one on a row just selects it and the second opens the
    // menu. On an empty place even the second must open nothing.
    click("lvRank/1");
    click("lvRank/1");
    EXPECT_FALSE(isOpen<FriendOperationView>()) << "an empty place";
    click("lvRank/0");
    EXPECT_FALSE(isOpen<FriendOperationView>()) << "the first tap only selects";
    click("lvRank/0");
    step();
    EXPECT_TRUE(isOpen<FriendOperationView>());
    // The friend list received at the start holds player 8. His menu therefore leaves out adding a
    // friend but still offers the block list.
    EXPECT_FALSE(showsText("添加好友")) << "a friend";
    EXPECT_TRUE(showsText("加入黑名单"));
}

TEST_F(SpeedRank, ThePersonalListSelectsThePlayerOrTheFirstAndShowsLooksAsTheBoxSays) {
    open<RankDetailsView>();
    auto& window = view<RankDetailsView>();
    // With the box off, the window draws the outfit from the row's own dress and fight, and asks
    // the server for nothing. The request counted further down depends on this start.
    model().setIsShowAllModel(false);
    // Two women in the woman's robe.
    auto first = entry("5", 1, 30, "林清瑶");
    first.dress = WOMANS_ROBE;
    first.fight = 152300;
    first.value2 = 754;
    auto second = entry("6", 2, 28, "柳如烟");
    second.dress = WOMANS_ROBE;
    second.fight = 148900;
    second.value2 = 812;
    receive(SC_SPEED_RANK{.rank_type = 3, .page = 1, .list = {first, second}});
    // Requests made while opening are dropped, so an empty list of look requests later speaks for
    // the selections alone.
    clearSent();
    advance(200ms);
    inspect<RankDetailsView>("first selected");
    ASSERT_EQ(window.selected(), 0) << "the player is not listed";
    // What the box shows stands between the player's name at its top and his fight at its foot.
    const auto expectBetweenTheLines = [this](engine::Node& look) {
        for (const char* line : {"wtRight/wtModel/nameLine", "wtRight/wtModel/fightLine"}) {
            for (const Ptr<zel::Widget>& label : widget(line).getWidgets())
                EXPECT_EQ(PictureLook::pixelsDrawnOverStrokes(game().director(), look, *label), 0) << line;
        }
    };
    const auto outfitShown = WidgetEffects::findEffect(&widget("wtRight/wtModel"), window.shownOutfit());
    EXPECT_EQ(outfitShown->getBox().offset, engine::Vec2()) << "the outfit stands at the box's centre";
    expectBetweenTheLines(*outfitShown);
    // Both rows wear the same robe. Tapping the second must keep the running effect, so the number
    // is stored to compare before and after.
    const int outfit = window.shownOutfit();
    click("lvRank/1");
    EXPECT_EQ(window.shownOutfit(), outfit) << "the same outfit plays on";
    EXPECT_TRUE(sent<CS_SPEED_RANK_MODEL>().empty());
    // Ticking the box asks at once for the look of the selected row, player 6.
    click("wtRight/ckbShowModel");
    EXPECT_EQ(lastSent<CS_SPEED_RANK_MODEL>().player_id, "6");
    // A reply can come for a player who is no longer selected. The window compares the id with its
    // selection, so the look of player 5 is passed over and that of player 6 is drawn.
    receive(SC_SPEED_RANK_MODEL{.player_id = "5", .player_model = {.cloth = 4100}});
    EXPECT_FALSE(window.showsWholeLook()) << "not the selected player";
    // A rider of a deer, in wings of rose clouds.
    receive(SC_SPEED_RANK_MODEL{.player_id = "6", .player_model = {.cloth = 12000, .ride = 10005, .wing = 10004}});
    EXPECT_TRUE(window.showsWholeLook());
    advance(500ms);
    inspect<RankDetailsView>("whole look");
    const auto whole = PictureLook::figureIn(widget("wtRight/wtModel"));
    ASSERT_TRUE(whole);
    EXPECT_FLOAT_EQ(whole->getPositionX(), 160) << "the feet stand at the box's place for a whole look";
    EXPECT_FLOAT_EQ(whole->getPositionY(), 100);
    expectBetweenTheLines(*whole);

    // The selection after a list belongs to the window: closed, it asks for no look.
    receive(SC_SPEED_RANK{.rank_type = 3, .page = 1, .list = {first, second}});
    // The window closes before any time has passed since the list came. The box is ticked by now,
    // so a selection made after the list would ask for a look, and the 200 ms that were enough
    // earlier must now bring no request.
    close<RankDetailsView>();
    clearSent();
    advance(200ms);
    EXPECT_TRUE(sent<CS_SPEED_RANK_MODEL>().empty());
}

TEST_F(SpeedRank, ACompanionRowOffersAChallengeWithinReachAtTheSameProgress) {
    const std::string own = MainPlayData::get().getPlayerId();
    struct Case {
        SpeedRankEntry row;
        bool offered;
    };
    // The player is fifth with a progress of 30. A row is offered when it stands above him with
    // the same progress: place 3 with 30 is, with 31 is not, place 7 is below him, and his own id
    // is never offered.
    for (const Case& each : {Case{entry("a", 3, 30), true}, Case{entry("b", 3, 31), false},
                             Case{entry("c", 7, 30), false}, Case{entry(own, 5, 30), false}}) {
        EXPECT_EQ(SpeedRankChallenge::isOffered(each.row, own, 5, 30), each.offered) << each.row.player_id;
    }
    EXPECT_FALSE(SpeedRankChallenge::isOffered(entry("a", 3, 30), own, 0, 30)) << "not ranked";

    open<GirlRankDetailsView>();
    // The floors climbed fall with the place; the player stands twelfth, on floor 30 with three others above him.
    constexpr std::array<int, 12> FLOORS{41, 38, 36, 35, 33, 33, 32, 31, 30, 30, 30, 30};
    constexpr std::array<int, 12> VIPS{6, 5, 5, 4, 3, 3, 2, 0, 2, 1, 0, 0};
    std::vector<SpeedRankEntry> list;
    for (int rank = 1; rank <= 12; ++rank) {
        // Ranks here start at one and so do the places passed to nth, so rank 12 takes the last
        // floor, 30.
        list.push_back(entry(std::to_string(100 + rank), rank, nth(FLOORS, rank)));
        list.back().vip = nth(VIPS, rank);
    }
    // The last row becomes the player's own after the list is built. The window finds his row by
    // its id and selects it, and his name and badge match the line drawn below the list.
    list.at(11).player_id = own;
    list.at(11).player_name = MainPlayData::get().getPlayerName();
    list.at(11).vip = MainPlayData::get().vip;
    list.at(10).player_name = "苏蘅";
    receive(SC_SPEED_RANK{.rank_type = 5, .page = 1, .self_rank = 12, .self_value1 = 30, .list = list});
    advance(700ms);  // the list has come to rest on the row five places above the player's
    inspect<GirlRankDetailsView>("player selected");
    // Badged or not, short or long, the names of the column start at one line, the player's own line's too.
    const float nameStart = TextLook::drawnTextFrame(widget<zel::Label>("wtMyRank/labName")).x;
    // Positions 6 to 11 are places 7 to 12, the rows in view once the list has come to rest with
    // the player five below the top.
    for (int position = 6; position <= 11; ++position) {
        const std::string name = "lvRank/" + std::to_string(position) + "/labName";
        EXPECT_NEAR(TextLook::drawnTextFrame(widget<zel::Label>(name)).x, nameStart, 1) << name;
    }
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("lvRank"))) << "no sliver of a row below";
    EXPECT_EQ(view<GirlRankDetailsView>().selected(), 11);
    EXPECT_FALSE(isVisible("lvRank/7/btnChange")) << "a floor above the player's";
    // Position 9 is place 10, on the player's floor of 30 and above his twelfth place. The request
    // carries the place, not the position, and the window closes behind it. Position 7 is on floor
    // 31 and has no button.
    click("lvRank/9/btnChange");
    EXPECT_EQ(lastSent<CS_PET_BOSS_CHALLENGE_PLAYER>().rank, 10);
    EXPECT_FALSE(isOpen<GirlRankDetailsView>());
}

namespace {

/// The rows that a list shows whole, top to bottom, by position.
std::vector<int> rowsInView(zel::ListView& list) {
    constexpr float TOLERANCE = 1;
    const engine::Rect view = list.getDerivedRect();
    std::vector<int> shown;
    for (int at = 0; at < list.getItemCount(); ++at) {
        const engine::Rect row = list.getItem(at)->getDerivedRect();
        // The y axis points up, so y is a row's lower edge and top() its upper one. Both must lie
        // within the list, with one unit allowed for rounding; a row cut at either end is left
        // out.
        if (row.y >= view.y - TOLERANCE && row.top() <= view.top() + TOLERANCE) shown.push_back(at);
    }
    return shown;
}

}  // namespace

TEST_F(SpeedRank, AListOpensWithThePlayersRowFivePlacesBelowTheTopAndInView) {
    const std::string own = MainPlayData::get().getPlayerId();
    constexpr int PLACES = 20;
    struct Case {
        int place;
        int topPlace;
    };
    // The top place is the player's less five, but not below the first: place 12 gives 7, while 1
    // and 6 both give 1. For place 20 the top is 15, so the end of the list still holds six whole
    // rows.
    for (const Case& each : {Case{1, 1}, Case{6, 1}, Case{12, 7}, Case{PLACES, PLACES - 5}}) {
        open<GirlRankDetailsView>();
        std::vector<SpeedRankEntry> list;
        for (int rank = 1; rank <= PLACES; ++rank) list.push_back(entry(std::to_string(100 + rank), rank, 30));
        // Every row has the same progress of 30, so the place of the player's id is all that
        // differs between the cases.
        list.at(static_cast<std::size_t>(each.place - 1)).player_id = own;
        receive(SC_SPEED_RANK{.rank_type = 5, .page = 1, .self_rank = each.place, .self_value1 = 30, .list = list});
        advance(700ms);
        const std::vector<int> shown = rowsInView(widget<zel::ListView>("lvRank"));
        ASSERT_FALSE(shown.empty()) << each.place;
        // Positions start from zero, hence the added one. The list is checked for being empty
        // before this, as front() needs an element.
        EXPECT_EQ(shown.front() + 1, each.topPlace) << "the place at the top with the player at " << each.place;
        EXPECT_TRUE(std::ranges::find(shown, each.place - 1) != shown.end())
            << "the player's own row at " << each.place;
        close<GirlRankDetailsView>();
    }
}

TEST_F(SpeedRank, AFightPowerListRedrawsBothFightPowerWindows) {
    open<FightPowerRiseRankView>();
    open<NewFightPowerRiseRankView>();
    EXPECT_EQ(lastSent<CS_SPEED_RANK>().rank_type, 10);
    EXPECT_FALSE(isVisible("wtMyRank")) << "before its ranking comes the own row has nothing to show";
    auto first = entry("9", 1, 3000);
    first.target_value = 2000;  // the rise that the first place asks for
    // One packet of type 10 has to reach both windows, though each was opened and asked on its
    // own. It carries no rank for the player, who is simply not on the list.
    receive(SC_SPEED_RANK{.rank_type = 10, .page = 1, .list = {first}});
    advance(200ms);
    EXPECT_EQ(view<FightPowerRiseRankView>().info().rank_player_list.size(), 1U);
    EXPECT_EQ(view<NewFightPowerRiseRankView>().info().rank_player_list.size(), 1U);
    inspect<NewFightPowerRiseRankView>("fight");
    // The newer window was opened last, so it is closed before the other is looked at.
    close<NewFightPowerRiseRankView>();
    inspect<FightPowerRiseRankView>("fight");
}

}  // namespace

TEST_F(SpeedRank, ALongNameAndAFameTitleBothReadWithinTheNameColumn) {
    auto& player = MainPlayData::get();
    // The player's record gets a long name and a title before the window opens, so that his line
    // below the list is drawn with both.
    player.playerName = "司徒映月听风";
    player.fameTitleId = 1;
    open<RankDetailsView>();
    model().setIsShowAllModel(false);
    auto longest = entry("5", 1, 30, "欧阳踏雪寻梅");
    longest.vip = 6;
    longest.suffix_id = 1;
    longest.fight = 152300;
    longest.dress = 1001;
    longest.value2 = 754;
    auto titled = entry("6", 2, 28, "墨白");
    titled.suffix_id = 3;
    titled.fight = 148900;
    titled.value2 = 812;
    auto plain = entry("7", 3, 27, "林清瑶");
    plain.fight = 139600;
    plain.value2 = 905;
    // The player, fourth, stands in the list as in his own line below it.
    auto self = entry(player.playerId, 4, 20, player.playerName);
    self.vip = 0;
    self.suffix_id = player.fameTitleId;
    self.fight = player.fight;
    self.value2 = 1260;
    self.dress = longest.dress;
    receive(SC_SPEED_RANK{.rank_type = 3,
                          .page = 1,
                          .self_rank = 4,
                          .self_value1 = 20,
                          .self_value2 = 1260,
                          .list = {longest, titled, plain, self}});
    advance(200ms);
    inspect<RankDetailsView>("long names and titles");
    // Each titled line keeps its name and its title whole inside the name column, the one under the other.
    for (const std::string line : {"lvRank/0/", "lvRank/1/", "wtMyRank/"}) {
        const engine::Rect name = TextLook::drawnTextFrame(widget<zel::Label>(line + "labName"));
        const engine::Rect title = widget(line + "imgFameTitle").getDerivedRect();
        const float nextColumn = widget(line + "labValue1").getDerivedRect().x;
        EXPECT_LE(name.right(), nextColumn) << line;
        EXPECT_LE(title.right(), nextColumn) << line;
        EXPECT_FALSE(title.intersects(name)) << line;
    }
}

TEST_F(SpeedRank, FullRankingsScrollOnWholeRowsInEveryWindowOfTheList) {
    struct Case {
        std::function<void()> open;
        int rankType;
        /// The first place's values: a rise of fight power, or the floor reached and the seconds it took.
        std::int64_t top;
        std::int64_t step;
        // A value of 0 marks the fight power races, which have no time. The loop then leaves
        // value2 at 0 and takes the player's own rise from his fight.
        std::int64_t seconds;
        const char* view;
    };
    const Case cases[] = {
        {[this] { open<FightPowerRiseRankView>(); }, 10, 12'345'678, 250'000, 0, "FightPowerRiseRankView"},
        {[this] { open<NewFightPowerRiseRankView>(); }, 10, 12'345'678, 250'000, 0, "NewFightPowerRiseRankView"},
        {[this] { open<RankDetailsView>(); }, 3, 120, 3, 3'599, "RankDetailsView"},
    };
    // Twenty places of the longest names, every second with a fame title, VIPs and fights of eight digits.
    constexpr int PLACES = 20;
    for (const Case& c : cases) {
        std::vector<SpeedRankEntry> list;
        // Values fall by one step a place, starting below top. In the floor race place 1 has 120 -
        // 3 = 117 and place 20 has 60, so no value runs into zero or below.
        for (int rank = 1; rank <= PLACES; ++rank) {
            auto one = entry(std::to_string(300 + rank), rank, c.top - rank * c.step,
                             LongNames::player(static_cast<std::size_t>(rank)));
            // Every third place has no VIP badge and every odd place has a title. The two patterns
            // cross, so all four combinations appear in the list.
            one.vip = rank % 3 == 0 ? 0 : 12;
            one.suffix_id = rank % 2 ? 1 : 0;
            // The last place has 23'456'789 - 6'000'000 = 17'456'789, so the number keeps its
            // eight digits all the way down.
            one.fight = 23'456'789 - rank * 300'000;
            one.value2 = c.seconds == 0 ? 0 : c.seconds - rank * 60;
            one.target_value = 10'000'000;
            one.dress = 1001;
            list.push_back(one);
        }
        // The rows' own looks, which the showcase draws without asking the server for a whole figure.
        model().setIsShowAllModel(false);
        c.open();
        // The player is not on the list, so the line below it must draw an unranked player. In the
        // floor race his own value is 120 / 50, which whole-number division makes 2.
        receive(SC_SPEED_RANK{.rank_type = c.rankType,
                              .page = 1,
                              .self_rank = 0,
                              // Off the list: a rise of a quarter of the player's fight, or two floors.
                              .self_value1 = c.seconds == 0 ? MainPlayData::get().getFight() / 4 : c.top / 50,
                              .self_value2 = c.seconds,
                              .list = list});
        advance(200ms);
        // The list is looked at through its whole length and not just at its first rows, since
        // most of the twenty places are out of view at the start.
        inspectThroughList(c.view, "lvRank", "many");
        // The window is closed by its name because the table holds a string and not a type. The
        // step lets the close take effect before the next case opens another window.
        game().ui().close(c.view);
        step();
    }
}
