// The merge rush ranks: their rules by tables, and their three windows fed through the real packets.
#include <string>

#include <gtest/gtest.h>

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/ui/Checkbox.h"
#include "platform/ui/rich/RichLabel.h"
#include "protocol/MergeRankActivityProtocol.h"
#include "schema/merge_rank_activity_cfg.h"
#include "support/InGame.h"
#include "support/LongNames.h"
#include "texts/common.h"
#include "texts/mergeRankActivity.h"
#include "zelgame/common/FigureCarousel.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/view/GuideArrowSurroundings.h"
#include "zelgame/mergeRankActivity/MergeRankActivityController.h"
#include "zelgame/mergeRankActivity/model/MergeRankActivityModel.h"
#include "zelgame/mergeRankActivity/model/constData/MergeRankActivityDefine.h"
#include "zelgame/mergeRankActivity/view/MergeRankActivityListViews.h"
#include "zelgame/mergeRankActivity/view/MergeRankActivityMainView.h"

namespace {

using namespace MergeRankActivityDefine;
constexpr int STONE = 2030001;
constexpr int TOP_MOUNT_PILL = 2010004;
constexpr int GREAT_EXP_BOOK = 2070001;
constexpr int COPPER_BAG = 1060005;
constexpr int MARROW_PILL = 2190001;
constexpr std::int64_t HOUR = Time::HOUR;
/// A type of the fifth merge day, whose conditions are the longest texts of the sample.
constexpr int LATER = 9;

MergeRankActivityModel& model() {
    return MergeRankActivityController::getModel();
}

TEST(MergeRankActivityRules, ATypeIsOpenFromItsStartUntilAnHourAfterItsEnd) {
    const MergeRankStateRecord state{.type = 7, .start_time = 1000, .end_time = 5000};
    const struct {
        // The start itself counts as open, and the end plus one hour no longer does: with an end
        // of 5000, 8599 is still open and 8600 is ended.
        std::int64_t now;
        int state;
    } cases[] = {{999, StateNotStarted}, {1000, StateOpen}, {5000 + 3599, StateOpen}, {5000 + 3600, StateEnded}};
    for (const auto& each : cases)
        EXPECT_EQ(MergeRankActivityRules::openState(&state, each.now), each.state) << each.now;
    // A type with no state record counts as ended, not as waiting to start.
    EXPECT_EQ(MergeRankActivityRules::openState(nullptr, 3000), StateEnded);
}

TEST(MergeRankActivityRules, APanelSplitsPlaceRowsFromTargetsAndOrdersTheTargets) {
    // Two rows carry sort 1, so sort alone cannot tell the kinds apart: the row with a span of
    // places, 4 to 10, goes to rank_awards, and the four without one are targets.
    const SC_MERGE_RANK_ACTIVITY_PANEL packet{
        .awards = {{.sort = 4, .state = AwardClaimed},
                   {.sort = 1, .rank_up = 4, .rank_low = 10, .target_value_min = 500},
                   {.sort = 3, .state = AwardDeciding},
                   {.sort = 2, .state = AwardClaimable},
                   {.sort = 1, .state = AwardNotAchieved}}};
    const auto panel = MergeRankActivityRules::panelOf(packet);
    ASSERT_EQ(panel.rank_awards.size(), 1U);
    std::vector<int> sorts;
    for (const auto& row : panel.no_rank_awards) sorts.push_back(row.sort);
    // Targets run by what can be done with them: claimable, not achieved, deciding, claimed.
    // Neither sort nor the packet's order decides between these states.
    EXPECT_EQ(sorts, (std::vector<int>{2, 1, 3, 4}));
    // Place 7 lies within 4 to 10 and takes that row's minimum, 500; place 11 lies in no row and
    // gets 0.
    EXPECT_EQ(MergeRankActivityRules::placeValue(panel.rank_awards, 7), 500);
    EXPECT_EQ(MergeRankActivityRules::placeValue(panel.rank_awards, 11), 0);
}

TEST(MergeRankActivityRules, UnnamedTypesSortAfterTheNamedOnes) {
    // Tabs stand in this order, which is why types offered as 8, 7 come out as 7, 8 in the tab
    // list.
    EXPECT_LT(MergeRankActivityTab(10), MergeRankActivityTab(11));
    EXPECT_LT(MergeRankActivityTab(7), MergeRankActivityTab(8));
}

class MergeRankActivity : public InGame {
protected:
    static std::int64_t now() { return GameData::get().getServerTime(); }
    /// So that a picture shows the prize's figure whole, not on its way in.
    void letPrizeSlideIn() { advance(std::chrono::duration<double>(FigureCarousel::Motion{}.slideSeconds)); }
    // Day 1 is the day of the merge itself. mergedOn(2) sets the merge to one second past
    // yesterday's midnight, so today is the second day whatever the hour at which the test runs.
    void mergedOn(int day) {
        GameData::get().mergeTime = Time::getZeroTime(now()) - std::int64_t{day - 1} * Time::DAY + 1;
    }
    /// The merge as long ago as makes `type`, a type of a later merge day, open `in` seconds from now at the start of
    /// its day, as the server opens it; its state, lasting a day.
    MergeRankStateRecord opensLater(int type, std::int64_t in) {
        // The type needs a row in the config, since start_day is read straight through the
        // returned pointer. The helper also sets the shared merge time, so a later mergedOn would
        // undo the day arranged here.
        const int startDay = MergeRankActivityModel::getTypeConfig(type)->start_day;
        // For a type of day 5 that opens in two hours, the merge lies four days less two hours
        // back, which makes today the fourth day, with the fifth beginning in two hours.
        GameData::get().mergeTime = now() + in - std::int64_t{startDay - 1} * Time::DAY;
        return {.type = type, .start_time = now() + in, .end_time = now() + in + Time::DAY};
    }
    // Sends the list of types and then their states, the two packets on which the tabs and the
    // running type rest. The default order 8, 7 is the reverse of the tabs', so the model's
    // sorting shows.
    void offer(std::vector<MergeRankStateRecord> states, std::vector<int> types = {8, 7}) {
        receive(SC_MERGE_RANK_ACTIVITY_TYPE_LIST{.types = std::move(types)});
        receive(SC_MERGE_RANK_ACTIVITY_STATE{.list = std::move(states)});
    }
    // The state argument reaches just the row of places 4 to 10, in which the player's place 5
    // lies; the other rows are fixed. The two rows with rank_up and rank_low become lvPlaces/0 and
    // lvPlaces/1, and the two without become the targets, where sort 10 is claimable and sort 11
    // still undecided.
    static SC_MERGE_RANK_ACTIVITY_PANEL panel(int type, int state = AwardClaimable) {
        return {
            .type = type,
            .self_rank = 5,
            .first_value = 450,  // enough for places 4 to 10, and the first target but not the second
            .awards = {{.sort = 1,
                        .rank_up = 1,
                        .rank_low = 1,
                        .target_value_min = 800,
                        .state = AwardDeciding,
                        .awards = {{.tid = TOP_MOUNT_PILL, .num = 30}}},
                       {.sort = 4,
                        .rank_up = 4,
                        .rank_low = 10,
                        .target_value_min = 300,
                        .state = state,
                        .awards = {{.tid = GREAT_EXP_BOOK, .num = 10}, {.tid = COPPER_BAG, .num = 2}}},
                       {.sort = 10, .target_value_min = 100, .state = AwardClaimable, .awards = {{.tid = STONE}}},
                       {.sort = 11, .target_value_min = 500, .state = AwardDeciding, .awards = {{.tid = MARROW_PILL}}}},
            .no1_name = "林清歌",
            .no1_id = "88",
            .merget_count = 1};
    }
    /// The panel of a type not yet started: the same places and targets, nobody on the list and nothing reached.
    static SC_MERGE_RANK_ACTIVITY_PANEL waitingPanel(int type) {
        SC_MERGE_RANK_ACTIVITY_PANEL waiting = panel(type, AwardDeciding);
        waiting.self_rank = 0;
        waiting.first_value = 0;
        waiting.no1_name.clear();
        waiting.no1_id.clear();
        // panel sets the given state on one row, so the rest, such as the claimable target of sort
        // 10, are reset here; otherwise something would stand ready to claim before the start.
        for (auto& award : waiting.awards) award.state = AwardDeciding;
        return waiting;
    }
};

TEST_F(MergeRankActivity, TheStateListPicksTheLastRunningTypeAndAsksForStartedPanels) {
    mergedOn(2);
    offer({{.type = 7, .start_time = now() - 10 * HOUR, .end_time = now() + HOUR},
           {.type = 8, .start_time = now() - HOUR, .end_time = now() + 2 * HOUR},
           {.type = 9, .start_time = now() + 10 * HOUR, .end_time = now() + 20 * HOUR}});
    // Types 7 and 8 both run at this moment, and the later of the two is picked. Type 9 has a
    // state too but starts in ten hours, so no panel is asked for it.
    EXPECT_EQ(model().getOpeningRankActivityType(), 8);
    EXPECT_EQ(sent<CS_MERGE_RANK_ACTIVITY_PANEL>().size(), 2U) << "the types that have started";
    EXPECT_EQ(model().getMergeRankActivityTabList(), (std::vector<int>{7, 8}));
    EXPECT_TRUE(model().isMergeRankActivityOpen());
    // The states are untouched and 7 and 8 still run, so the merge day alone closes the activity:
    // day 8 is within, day 9 is not.
    mergedOn(9);
    EXPECT_FALSE(model().isMergeRankActivityOpen()) << "past the day after the last merge day";
    mergedOn(8);
    EXPECT_TRUE(model().isMergeRankActivityOpen());
}

TEST_F(MergeRankActivity, SpendingRefreshesOnlyTheRunningSpendingContest) {
    mergedOn(2);
    offer({{.type = 8, .start_time = now() - HOUR, .end_time = now() + HOUR}});
    // offer already made the model ask for the panel of the started type; that request must not
    // count as a refresh.
    clearSent();
    fireGlobalEvent(Event::UpdateGold{{.preVal = 100, .curVal = 200}});
    EXPECT_TRUE(sent<CS_MERGE_RANK_ACTIVITY_PANEL>().empty()) << "a rise in gold";
    fireGlobalEvent(Event::UpdateGold{{.preVal = 200, .curVal = 150}});
    ASSERT_EQ(sent<CS_MERGE_RANK_ACTIVITY_PANEL>().size(), 1U);
    EXPECT_EQ(lastSent<CS_MERGE_RANK_ACTIVITY_PANEL>().type, 8);
}

TEST_F(MergeRankActivity, TheMainWindowShowsTheChosenTypesPlacesTargetAndClaims) {
    mergedOn(2);
    offer({{.type = 7, .start_time = now() - HOUR, .end_time = now() + 3 * Time::DAY},
           {.type = 8, .start_time = now() - HOUR, .end_time = now() + Time::DAY}});
    // The offer asked for both panels; with the record emptied, the one request seen next is the
    // window's own, for the type it was opened on.
    clearSent();
    MergeRankActivityController::get().openMergeRankActivityMainView(8);
    step();
    ASSERT_EQ(sent<CS_MERGE_RANK_ACTIVITY_PANEL>().size(), 1U);
    EXPECT_EQ(lastSent<CS_MERGE_RANK_ACTIVITY_PANEL>().type, 8);
    receive(panel(8));
    EXPECT_TRUE(model().isShowMergeRankActivityRed());
    inspect<MergeRankActivityMainView>("running");
    EXPECT_NEAR(widget("lvPlaces/0/lvAwards").getDerivedRect().x, widget("lvPlaces/1/lvAwards").getDerivedRect().x, 1)
        << "every place's awards start in one column";
    advance(2500ms);
    inspect<MergeRankActivityMainView>("running-slid-in");
    EXPECT_TRUE(showsText(lang(text::OwnRank, 5))) << "on the row of places 4 to 10";
    // The first click sends the claim and locks the row, so the second sends nothing. A new panel
    // of the type lifts the lock even when the award is still claimable in it, as the repeated
    // panel(8) shows.
    click("lvPlaces/1/btnGet");
    click("lvPlaces/1/btnGet");
    ASSERT_EQ(sent<CS_MERGE_RANK_ACTIVITY_AWARD>().size(), 1U) << "the claim waits for the type's next panel";
    EXPECT_EQ(lastSent<CS_MERGE_RANK_ACTIVITY_AWARD>().sort, 4);
    receive(panel(8));
    click("lvPlaces/1/btnGet");
    EXPECT_EQ(sent<CS_MERGE_RANK_ACTIVITY_AWARD>().size(), 2U) << "the panel frees the row";

    click("btnLook");
    constexpr float ROW_GAP = 6;
    EXPECT_NEAR(widget("lvTargets").getHeight(), 2 * widget("lvTargets/0").getHeight() + ROW_GAP, 1)
        << "the window fits its two targets";
    inspect<MergeRankActivityNoRankAwardView>();
    // The claimable target, sort 10, stands first and sort 11 second. The second is not reached,
    // so its button brings a message instead of a request.
    click("lvTargets/1/btnGet");
    EXPECT_TRUE(showsText(lang(text::AwardConditionNotMet)));
    // The latest claim on sort 4 is still unanswered here, yet this one goes out: the wait holds
    // for one award, not for the whole type.
    click("lvTargets/0/btnGet");
    EXPECT_EQ(lastSent<CS_MERGE_RANK_ACTIVITY_AWARD>().sort, 10);
}

TEST_F(MergeRankActivity, ATypeNotStartedShowsEmptyBoxesAndAnEndedOneFetchesItsFinalListOnce) {
    const auto waiting = opensLater(LATER, 2 * HOUR);
    // Type 7 ended ten seconds ago, so it is still within the hour left for claims, but its
    // contest is over and its list can be fetched as final.
    offer({{.type = 7, .start_time = now() - 3 * Time::DAY, .end_time = now() - 10}, waiting}, {7, LATER});
    MergeRankActivityController::get().openMergeRankActivityMainView(LATER);
    step();
    receive(waitingPanel(LATER));
    letPrizeSlideIn();
    inspect<MergeRankActivityMainView>("before the start");
    // Today is the fourth day of the merge; the type opens with the fifth.
    EXPECT_TRUE(widget<zel::RichLabel>("rlStartIn").getPlainText().starts_with(lang(text::OpensOnDay, 5)));
    EXPECT_FALSE(isVisible("lvPlaces/1/btnGet")) << "nothing is claimed before the start";

    clearSent();
    MergeRankActivityController::get().openMergeRankActivityMainView(7);
    step();
    receive(panel(7, AwardClaimed));
    // Two seconds give repeated requests time to show: one request for the list goes out, not one
    // for each second that the window is open.
    advance(std::chrono::seconds(2));
    EXPECT_EQ(sent<CS_MERGE_RANK_ACTIVITY_RANK>().size(), 1U);
    inspect<MergeRankActivityMainView>("after the end");
    close<MergeRankActivityMainView>();
    // Closing and opening the window again must not ask once more, so the note that the list was
    // fetched has to outlive the window.
    clearSent();
    MergeRankActivityController::get().openMergeRankActivityMainView(7);
    advance(std::chrono::seconds(2));
    EXPECT_TRUE(sent<CS_MERGE_RANK_ACTIVITY_RANK>().empty()) << "once a login";
}

// Both count-downs to a type's start, the top one and the own-place one, go on together while the window stays open.
TEST_F(MergeRankActivity, TheOwnPlacesWaitForTheStartCountsDownWithTheTopOne) {
    offer({opensLater(LATER, HOUR)}, {LATER});
    MergeRankActivityController::get().openMergeRankActivityMainView(LATER);
    step();
    receive(panel(LATER));
    // From one hour, 90 seconds leave 3510, which is 58 minutes 30 seconds. Both labels must show
    // the same, so neither may stand still at the value it had when the panel came.
    advance(std::chrono::seconds(90));
    EXPECT_EQ(widget<zel::RichLabel>("rlOwnStart").getPlainText(), "58分30秒开启冲榜");
    EXPECT_NE(widget<zel::RichLabel>("rlStartIn").getPlainText().find("58分30秒后开启"), std::string::npos);
}

// Three awards of a place show whole, beside a claim button and, before the start, over the empty box's place.
TEST_F(MergeRankActivity, EveryAwardOfAPlaceRowShowsWhole) {
    const auto waiting = opensLater(LATER, HOUR);
    offer({{.type = 7, .start_time = now() - HOUR, .end_time = now() + Time::DAY}, waiting}, {7, LATER});
    for (const int type : {7, LATER}) {
        MergeRankActivityController::get().openMergeRankActivityMainView(type);
        step();
        auto place = type == LATER ? waitingPanel(type) : panel(type);
        place.awards.at(1).awards = {
            {.tid = GREAT_EXP_BOOK, .num = 10}, {.tid = COPPER_BAG, .num = 2}, {.tid = STONE, .num = 3}};
        receive(place);
        letPrizeSlideIn();
        inspect<MergeRankActivityMainView>(type == 7 ? "three awards" : "three awards before the start");
        const auto strip = widget<zel::ListView>("lvPlaces/1/lvAwards").getWorldBoundingBox();
        // Comes before the loop, whose getItem calls need the three cells to be there.
        ASSERT_EQ(widget<zel::ListView>("lvPlaces/1/lvAwards").getItemCount(), 3);
        for (int cell = 0; cell < 3; ++cell) {
            const auto box = widget<zel::ListView>("lvPlaces/1/lvAwards").getItem(cell)->getWorldBoundingBox();
            // Half a unit is allowed for rounding; more would mean that an award is cut by the
            // strip's edge.
            EXPECT_LE(box.right(), strip.right() + 0.5F) << "type " << type << ", award " << cell + 1;
        }
        if (type == 7) {
            const auto button = widget("lvPlaces/1/btnGet").getWorldBoundingBox();
            EXPECT_LE(strip.right(), button.x) << "the strip stops short of the claim button";
        }
        close<MergeRankActivityMainView>();
    }
}

TEST_F(MergeRankActivity, AFullRankListScrollsOnWholeRows) {
    mergedOn(2);
    // The spending race, whose values run longest: twenty places held by the longest names, gold spent of eight
    // digits; the player holds the fifth, so that his own row and the list's agree.
    constexpr int SPENDING = 8;
    offer({{.type = SPENDING, .start_time = now() - HOUR, .end_time = now() + Time::DAY}});
    constexpr int PLACES = 20;
    constexpr int OWN_PLACE = 5;
    // Falls by 100000 a place: 12245678 for the first, 10345678 for the twentieth. The order is
    // strict, and all twenty values have eight digits.
    const auto valueAt = [](int place) -> std::int64_t { return 12'345'678 - place * 100'000; };
    auto own = panel(SPENDING);
    own.self_rank = OWN_PLACE;
    own.first_value = valueAt(OWN_PLACE);
    receive(own);
    MergeRankActivityController::get().openMergeRankActivityRankListView(SPENDING);
    step();
    std::vector<MergeRankEntryRecord> list;
    for (int place = 1; place <= PLACES; ++place) {
        list.push_back({.player_id = std::to_string(500 + place),
                        .player_name = LongNames::player(static_cast<std::size_t>(place)),
                        .first_value = valueAt(place),
                        .vip = place % 3 == 0 ? 0 : 12});
    }
    // Takes over the entry built for place 5, at index 4; the player's id in it tells the list
    // which row to frame.
    list.at(OWN_PLACE - 1) = {.player_id = MainPlayData::get().getPlayerId(),
                              .player_name = MainPlayData::get().playerName,
                              .first_value = valueAt(OWN_PLACE)};
    receive(SC_MERGE_RANK_ACTIVITY_RANK{.type = SPENDING, .list = list});
    step();
    EXPECT_TRUE(isVisible("lvRank/4/own")) << "his place in the list is framed as his row below it";
    EXPECT_FALSE(isVisible("lvRank/3/own"));
    inspectThroughList<MergeRankActivityRankListView>("lvRank", "many");
}

TEST_F(MergeRankActivity, TheRankListShowsVacantPlacesWithTheirNeedAndRefusesATypeNotStarted) {
    mergedOn(2);
    offer({{.type = 7, .start_time = now() - HOUR, .end_time = now() + Time::DAY},
           {.type = 8, .start_time = now() + HOUR, .end_time = now() + Time::DAY}});
    // The player holds the second place; the places after it wait for someone who reaches their need.
    constexpr std::int64_t OWN_VALUE = 700;
    auto ranked = panel(7);
    ranked.self_rank = 2;
    ranked.first_value = OWN_VALUE;
    // Gives place 3 a row with a need of its own; the panel's other place rows cover 1 and 4 to
    // 10.
    ranked.awards.push_back({.sort = 3, .rank_up = 3, .rank_low = 3, .target_value_min = 500, .state = AwardDeciding});
    receive(ranked);
    clearSent();
    MergeRankActivityController::get().openMergeRankActivityRankListView(7);
    step();
    EXPECT_EQ(lastSent<CS_MERGE_RANK_ACTIVITY_RANK>().type, 7);
    const MergeRankEntryRecord first{.player_id = "1", .player_name = "林清歌", .first_value = 900, .vip = 2};
    std::vector<MergeRankEntryRecord> list{first,
                                           {.player_id = MainPlayData::get().getPlayerId(),
                                            .player_name = MainPlayData::get().playerName,
                                            .first_value = OWN_VALUE}};
    // Player id 0 marks a vacant place. Such a place shows the need of the award row that covers
    // it: 500 for place 3, 300 for places 4 and 5.
    for (int place = 3; place <= 5; ++place) list.push_back({.player_id = "0"});
    receive(SC_MERGE_RANK_ACTIVITY_RANK{.type = 7, .list = list});
    inspect<MergeRankActivityRankListView>("with vacant places");
    EXPECT_TRUE(showsText(lang(text::MergeRankVacant)));
    EXPECT_TRUE(showsText(lang(text::MergeRankVacantNeed, 500))) << "place 3 has a row of its own";
    EXPECT_TRUE(showsText(lang(text::MergeRankVacantNeed, 300))) << "place 5 lies in the row of 4 to 10";

    // Not on the list: the words stand on their own, on no plate made for a number.
    auto unranked = ranked;
    // Place 0 means not ranked. The player's entry in the list is replaced by someone else's
    // below, as the panel and the list have to agree.
    unranked.self_rank = 0;
    unranked.first_value = 120;
    receive(unranked);
    list.at(1) = {.player_id = "2", .player_name = "沈若溪", .first_value = OWN_VALUE};
    receive(SC_MERGE_RANK_ACTIVITY_RANK{.type = 7, .list = list});
    inspect<MergeRankActivityRankListView>("not ranked");
    EXPECT_EQ(textOf("myRow/labMyPlace"), lang(text::NotOnRankList));
    // The plate may be missing altogether; if there is one, the words have to stay between its
    // edges.
    if (const auto plate = findWidget("myRow/spMyPlace")) {
        const auto words = textFrameOf("myRow/labMyPlace");
        const auto box = plate->getDerivedRect();
        EXPECT_GE(words.x, box.x);
        EXPECT_LE(words.right(), box.right()) << "the words overrun the plate";
    }
    // Taken after the pictures, whose rows its message would cross.
    click("lvTabs/1");
    EXPECT_TRUE(showsText(lang(text::OpensOnDay, 1)));
}

TEST_F(MergeRankActivity, TheRankListShowsNoRowsOfAnotherTypeWhileTheChosenTypesListIsAskedFor) {
    mergedOn(2);
    offer({{.type = 7, .start_time = now() - HOUR, .end_time = now() + Time::DAY},
           {.type = 8, .start_time = now() - HOUR, .end_time = now() + Time::DAY}});
    MergeRankActivityController::get().openMergeRankActivityRankListView(7);
    step();
    receive(SC_MERGE_RANK_ACTIVITY_RANK{.type = 7, .list = {{.player_id = "1", .player_name = "甲"}}});
    // The row has to be there first, or its absence after the switch would prove nothing.
    ASSERT_TRUE(showsText("甲"));
    click("lvTabs/1");
    // No answer for type 8 has come yet: the old rows go on the click, not when the new ones
    // arrive.
    EXPECT_FALSE(showsText("甲")) << "the bond contest's rows under the spending contest's tab";
    receive(SC_MERGE_RANK_ACTIVITY_RANK{.type = 8, .list = {{.player_id = "2", .player_name = "乙"}}});
    EXPECT_TRUE(showsText("乙"));

    close<MergeRankActivityRankListView>();
    MergeRankActivityController::get().openMergeRankActivityRankListView(7);
    step();
    // The window was closed while it showed type 8; opened on 7 again, it must not bring back
    // those rows before its own list comes.
    EXPECT_FALSE(showsText("乙")) << "the last opening's rows";
}

TEST_F(MergeRankActivity, AnEndedTypesMarkLeavesItsTabsCaptionClearInBothWindows) {
    mergedOn(2);
    // A type is ended once the hour for its last claims after its end has passed.
    offer({{.type = 7, .start_time = now() - 3 * Time::DAY, .end_time = now() - 2 * HOUR},
           {.type = 8, .start_time = now() - 3 * Time::DAY, .end_time = now() - 2 * HOUR}});
    // An ASSERT inside the lambda leaves just the lambda, so after a failure in one window the
    // test still goes on to the other.
    const auto markClearOfCaption = [&](const char* window) {
        for (const char* path : {"lvTabs/0", "lvTabs/1"}) {
            auto& tab = widget<zel::Checkbox>(path);
            auto& mark = *tab.getChild("imgEnded");
            ASSERT_TRUE(mark.isVisible()) << window << " " << path;
            // The caption's own text box is measured and not the whole tab, since the mark is a
            // child of the tab.
            const engine::Rect caption = GuideArrowSurroundings::textBoxOf(tab);
            EXPECT_TRUE(mark.getDerivedRect().intersection(caption).isEmpty())
                << window << ": the ended mark over " << tab.getText();
        }
    };
    MergeRankActivityController::get().openMergeRankActivityRankListView(7);
    step();
    markClearOfCaption("rank list");
    // The ended board as the server answers it: its places are taken.
    receive(
        SC_MERGE_RANK_ACTIVITY_RANK{.type = 7,
                                    .list = {{.player_id = "1", .player_name = "林清歌", .first_value = 900, .vip = 2},
                                             {.player_id = "2", .player_name = "沈若溪", .first_value = 700},
                                             {.player_id = "3", .player_name = "宁远舟", .first_value = 520}}});
    inspect<MergeRankActivityRankListView>("both ended");
    // The main window has tabs under the same paths, so the rank list is closed before they are
    // looked up again.
    close<MergeRankActivityRankListView>();
    MergeRankActivityController::get().openMergeRankActivityMainView(7);
    step();
    receive(panel(7, AwardClaimed));
    step();
    markClearOfCaption("main window");
    advance(2500ms);  // the companion slides in
    inspect<MergeRankActivityMainView>("both ended");
}

}  // namespace
