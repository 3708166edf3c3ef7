/*
 * Exercises pet exploration in a running game, from the bare rules up to the windows. Server
 * messages fill ExploreController's model; the controller's queries, the doors page and the scene
 * popup read from it, and clicks are checked by the messages they send. A scene is free, locked,
 * on a trip or waiting with its award, and its events are kept beside that state in a list of
 * their own. The doors page stays shut until scenes have arrived, so tests that need it send them
 * first. ExploreRules is called directly for prices, durations, base rows and the dealing of
 * boxes.
 */
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/GameHooks.h"
#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/ExploreProtocol.h"
#include "protocol/PetProtocol.h"
#include "schema/explore_cfg.h"
#include "support/InGame.h"
#include "support/PictureLook.h"
#include "support/RowLook.h"
#include "texts/explore.h"
#include "zelgame/common/frames/FrameEvents.h"
#include "zelgame/explore/ExploreController.h"
#include "zelgame/explore/ExploreEvents.h"
#include "zelgame/explore/model/ExploreModel.h"
#include "zelgame/explore/model/ExploreRules.h"
#include "zelgame/explore/view/ExplorePopupView.h"
#include "zelgame/explore/view/ExploreScene.h"
#include "zelgame/explore/view/ExploreSideViews.h"
#include "zelgame/explore/view/ExploreView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/petDungeon/view/PetDungeonView.h"

namespace {

using namespace std::chrono_literals;
using namespace ExploreDefine;

constexpr int LEADER = 102;  // of the first scene, quality 2
constexpr int QUALITY_3 = 112;
constexpr int QUALITY_4 = 104;

class Explore : public InGame {
protected:
    // Level 25 is served by the level 20 row, so the gains worked out for this player start from a
    // base of 10.
    Explore() { player.level = 25; }

    static ExploreController& controller() { return ExploreController::get(); }
    static ExploreModel& model() { return ExploreController::getModel(); }
    static std::int64_t now() { return GameData::get().getServerTime(); }

    void collect(const std::vector<int>& tids) {
        SC_PET_PIC_LIST pics;
        for (const int tid : tids) pics.pics.push_back({.tid = tid});
        receive(pics);
    }
    // The scene list comes first, then a chosen duration for each of scenes 1 to 3. A test that
    // skips this helper starts with no duration known to the client, which getExploreSubtype
    // answers by asking the server.
    void receiveScenes(std::vector<ExploreSceneRecord> scenes) {
        receive(SC_EXPLORE_INFO{std::move(scenes)});
        receive(SC_ALL_SUBTYPE_LIST{{{1, 1}, {2, 2}, {3, 3}}});
    }
    // The end is kept as an absolute server time, so a negative secondsLeft gives a trip that is
    // already over but still in the OnExplore state.
    static ExploreSceneRecord onTrip(int scene, std::int64_t secondsLeft, std::vector<int> pets = {}) {
        return {.explore_id = scene,
                .explore_state = ExploreState::OnExplore,
                .end_explore_time = now() + secondsLeft,
                .pet_tid_list = std::move(pets)};
    }
    static ExploreSceneRecord inState(int scene, int state) { return {.explore_id = scene, .explore_state = state}; }
    void openPage() {
        controller().openEnter();
        step();
        ASSERT_TRUE(isOpen<ExploreView>());
    }
    void openDoorsWithNobodyAway() {
        receiveScenes({inState(1, ExploreState::Free), inState(2, ExploreState::Free), inState(3, ExploreState::Free)});
        openPage();
    }
};

TEST_F(Explore, ThePreviewCountsTheCollectedPetsOfTheListWithTheirQualityAndLeader) {
    // Four pets are collected but three count: the number rate of 1500 is 500 for each of three,
    // so 101 adds nothing to this scene.
    collect({LEADER, QUALITY_3, QUALITY_4, 101});
    receiveScenes({inState(1, ExploreState::Free), inState(2, ExploreState::Free), inState(3, ExploreState::Free)});
    const ExploreGainPreview free = controller().calPetRate(1, 1);
    EXPECT_EQ(free.baseNum, 10) << "the level 20 row at level 25";
    EXPECT_EQ(free.numRate, 1500);
    EXPECT_EQ(free.starRate, 4500);
    EXPECT_EQ(free.guildRate, 5000);
    // Rates are in ten-thousandths and are added up before they are applied: 1500 + 4500 + 5000
    // make 11000, so the base of 10 grows by 110 percent to 21.
    EXPECT_EQ(free.expectedGain(), 21);
    EXPECT_EQ(ExploreRules::rateText(free.starRate), "+45%");

    // Once the scene is on a trip, the party sent with it counts in place of the whole collection.
    // Two pets at 500 make 1000, and without the leader the star rate falls by 1000 and the guild
    // rate to 0.
    receive(SC_UPDATE_EXPLORE_INFO{{onTrip(1, 3600, {QUALITY_3, QUALITY_4})}});
    const ExploreGainPreview trip = controller().calPetRate(1, 1);
    EXPECT_EQ(trip.numRate, 1000) << "only the pets that went count";
    EXPECT_EQ(trip.starRate, 3500);
    EXPECT_EQ(trip.guildRate, 0) << "the leader stayed at home";
    // QUALITY_4 was second in the trip's list, so the front place does not simply follow the order
    // in which the server named the pets.
    EXPECT_EQ(controller().getPartyOrder(1).front(), QUALITY_4) << "the counting pets lead the list";
}

TEST_F(Explore, TheBaseRowIsTheLastAtOrBelowTheLevel) {
    const ExploreCfgRow& first = *ConfigManager::getExploreConfig(1);
    const auto none = [](int) { return false; };
    // Level 0 lies under the first row and gives nothing, level 19 still takes the row below 20,
    // and level 200 stays on the same 65 as level 130.
    const struct {
        int level;
        std::int64_t base;
    } cases[] = {{0, 0}, {1, 5}, {9, 5}, {19, 5}, {20, 10}, {130, 65}, {200, 65}};
    for (const auto& one : cases)
        EXPECT_EQ(ExploreRules::preview(first, 1, one.level, none).baseNum, one.base) << one.level;
    EXPECT_EQ(ExploreRules::preview(first, 1, 0, none).expectedGain(), 0);
}

TEST_F(Explore, TheQuickPriceAndTheDurationTexts) {
    const ExploreCfgRow& first = *ConfigManager::getExploreConfig(1);
    // Each started hour costs 5: 3600 seconds are one hour, 3601 already count as two, and 9000,
    // two and a half hours, count as three. Past the twelve hours at 43200 no step is left and the
    // price is 0.
    const struct {
        std::int64_t left;
        int price;
    } prices[] = {{1, 5}, {3600, 5}, {3601, 10}, {9000, 15}, {43200, 60}, {43201, 0}};
    for (const auto& one : prices) EXPECT_EQ(ExploreRules::quickCost(first, one.left), one.price) << one.left;
    EXPECT_EQ(ExploreRules::quickCost(*ConfigManager::getExploreConfig(2), 10), 0) << "no steps";
    EXPECT_EQ(ExploreRules::durationText(240), "4小时");
    EXPECT_EQ(ExploreRules::durationText(45), "45分钟");
    EXPECT_EQ(ExploreRules::durationText(90), "1.5小时");
    // The second duration of scene 2 is 480 minutes, the 8小时 that its row in the log shows. There
    // is no fourth, and asking for it gives 0.
    EXPECT_EQ(ExploreRules::durationMinutes(2, 2), 480);
    EXPECT_EQ(ExploreRules::durationMinutes(2, 4), 0);
}

TEST_F(Explore, EventsAreDealtIntoTheThreeBoxesInOrder) {
    using Boxes = ExploreRules::Boxes;
    const auto targets = [](const Boxes& boxes) {
        std::vector<int> held;
        for (const auto& box : boxes) held.push_back(box.look == BoxHoldsEvent ? box.target : 0);
        return held;
    };
    Boxes boxes{};
    // The three boxes take 7, 8 and 9 in list order; 10 is left over and waits for a box to come
    // free.
    ExploreRules::dealBoxes(boxes, {7, 8, 9, 10});
    EXPECT_EQ(targets(boxes), (std::vector<int>{7, 8, 9}));
    boxes.at(1) = {};  // box 2 claimed
    // 7 and 9 keep the boxes they have and 10 goes into the gap, so events already on show do not
    // move.
    ExploreRules::dealBoxes(boxes, {7, 9, 10});
    EXPECT_EQ(targets(boxes), (std::vector<int>{7, 10, 9}));

    // Two boxes are held but one event is left. Box 2 is given up, and box 1, whose 7 is gone from
    // the list, takes the 8.
    Boxes two{{{BoxHoldsEvent, 7}, {BoxHoldsEvent, 8}, {}}};
    ExploreRules::dealBoxes(two, {8});
    EXPECT_EQ(targets(two), (std::vector<int>{8, 0, 0})) << "the higher box empties first";
}

TEST_F(Explore, RecordsFollowTheServerAndTheQueriesAnswerFromThem) {
    EXPECT_FALSE(controller().isOpen());
    receiveScenes({inState(1, ExploreState::Free), onTrip(2, 100), inState(3, ExploreState::Locked), inState(4, 0)});
    EXPECT_TRUE(controller().isOpen());
    EXPECT_EQ(controller().getExploreList().size(), 3U) << "scene 4 is dropped";
    EXPECT_TRUE(controller().isExploreFree());
    EXPECT_TRUE(controller().isExploreOnExplore());
    EXPECT_FALSE(controller().isExploreCanGet());
    // The query returns the moment the trip ends, as an absolute server time, and 0 for a scene
    // that is free.
    EXPECT_EQ(controller().getExloreStarTime(2), now() + 100);
    EXPECT_EQ(controller().getExloreStarTime(1), 0);

    // An update changes scenes already known and adds none, so scene 2 turns to Award while scene
    // 5 stays unknown.
    receive(SC_UPDATE_EXPLORE_INFO{{inState(2, ExploreState::Award), inState(5, ExploreState::Award)}});
    EXPECT_TRUE(controller().isExploreCanGet());
    EXPECT_FALSE(controller().getExploreSceneInfo(5)) << "a scene the full list lacked";

    receive(SC_EXPLORE_TARGET_LIST{{{.explore_id = 1}, {.explore_id = 2}}});
    EXPECT_FALSE(controller().isExploreEventAward()) << "entries without targets";

    game().hooks().doBackLogin();
    step();
    EXPECT_FALSE(controller().isOpen());
}

TEST_F(Explore, NewEventsFireOnePerPairThenTheRedDotAndTheRoomOnce) {
    std::vector<std::string> fired;
    Owner listener;
    auto& bus = EventBus::get();
    bus.addEventListener<Event::ExploreAwardEvent>(&listener, [&](const Event::ExploreAwardEvent& event) {
        fired.push_back("event " + std::to_string(event.explore_target_id));
    });
    bus.addEventListener<Event::UpdateFrameSmallRedDot>(&listener, [&](const auto&) { fired.push_back("red dot"); });
    bus.addEventListener<Event::ExploreUpdateMyRoom>(&listener, [&](const auto&) { fired.push_back("room"); });
    // Each pair is a scene and an event. Both are announced one by one, and the red dot and the
    // room follow once for the whole message, after the last event.
    receive(SC_UPDATE_EXPLORE_TARGET_ID{{{1, 7}, {1, 8}}});
    EXPECT_EQ(fired, (std::vector<std::string>{"event 7", "event 8", "red dot", "room"}));
    EXPECT_EQ(model().getExploreEventList(1), (std::vector<int>{7, 8}));
    EXPECT_TRUE(controller().isExploreEventAward(1));
}

TEST_F(Explore, ClaimsAndChoicesTellTheServerAndKeepTheModelInStep) {
    receive(SC_EXPLORE_TARGET_LIST{{{.explore_id = 1, .target_id_list = {7, 8, 9}}}});
    // Marks a box by hand to tell the two claims apart: claiming one event leaves the box state
    // alone, while the claim with target 0 takes all the scene's events and empties the box. Both
    // change the model as they are sent, without an answer from the server.
    model().setBoxState(1, 1, BoxHoldsEvent);
    controller().sendGetExploreTargetAward(1, 8);
    EXPECT_EQ(model().getExploreEventList(1), (std::vector<int>{7, 9}));
    EXPECT_EQ(model().getBoxState(1, 1), BoxHoldsEvent) << "one claim leaves the boxes";
    controller().sendGetExploreTargetAward(1, 0);
    EXPECT_TRUE(model().getExploreEventList(1).empty());
    EXPECT_EQ(model().getBoxState(1, 1), BoxEmpty);
    EXPECT_EQ(lastSent<CS_GET_EXPLORE_TARGET_AWARD>().target_id, 0);

    // This getter also sends: while no duration is known for the scene, it returns 1 and asks the
    // server on each call. After the server's update it returns the stored 2 and sends nothing
    // more.
    EXPECT_EQ(controller().getExploreSubtype(3), 1);
    EXPECT_EQ(controller().getExploreSubtype(3), 1);
    EXPECT_EQ(sent<CS_CHANGE_SUBTYPE_ID>().size(), 2U) << "asked again until the server knows the scene";
    receive(SC_UPDATE_SUBTYPE_LIST{{{3, 2}}});
    EXPECT_EQ(controller().getExploreSubtype(3), 2);
    EXPECT_EQ(sent<CS_CHANGE_SUBTYPE_ID>().size(), 2U);
}

TEST_F(Explore, TheExpeditionTabWaitsForTheScenes) {
    // No scene has been received, so the entry shows a notice and no page opens.
    controller().openEnter();
    step();
    EXPECT_FALSE(isOpen<PetDungeonView>());
    EXPECT_TRUE(showsText("功能尚未开启"));
}

TEST_F(Explore, EachDoorShowsItsSceneState) {
    receiveScenes({onTrip(1, 5400), inState(2, ExploreState::Award), inState(3, ExploreState::Free)});
    receive(SC_UPDATE_EXPLORE_TARGET_ID{{{2, 13}}});
    openPage();
    EXPECT_EQ(sent<CS_EXPLORE_INFO>().size(), 1U) << "each showing asks again";
    EXPECT_EQ(textOf("door1/labTime"), "01:30:00");
    EXPECT_TRUE(isVisible("door1/btnFinish"));
    EXPECT_TRUE(isVisible("door2/imgStrangGift")) << "award waiting with an unclaimed event";
    EXPECT_TRUE(isVisible("door3/btnGo"));
    inspect<PetDungeonView>("doors");
    // Three awards stand wholly in view, each name on one line under its cell, inside the frame's border.
    constexpr float BORDER = 10;
    const engine::Rect frame = widget("door3/wtAwardFrame").getDerivedRect();
    const engine::Rect list = widget("door3/lvAward").getDerivedRect();
    float oneLine = 0;
    for (int at = 0; at < 3; ++at) {
        auto& name = widget<zel::RichLabel>(fmt::format("door3/lvAward/{}/rlabName", at));
        if (at == 0) oneLine = name.getTextSize().height;
        EXPECT_EQ(name.getTextSize().height, oneLine) << name.getPlainText() << " breaks onto a second line";
        // The text hangs down from top() with y growing upwards, so its lower edge is top() minus
        // its height, and that edge must stay 10 above the frame's bottom.
        EXPECT_GE(name.getDerivedRect().top() - name.getTextSize().height, frame.y + BORDER) << name.getPlainText();
        EXPECT_LE(widget(fmt::format("door3/lvAward/{}", at)).getDerivedRect().right(), list.right());
    }

    // The click sends the claim, and the model drops the scene's events at once; no answer from
    // the server is fed in here.
    click("door2/scDoorState");
    EXPECT_EQ(lastSent<CS_GET_EXPLORE_AWARD>().explore_id, 2);
    EXPECT_TRUE(model().getExploreEventList(2).empty()) << "the events leave with the trip's award";
    advance(2s);
    EXPECT_EQ(textOf("door1/labTime"), "01:29:58");
}

TEST_F(Explore, TheGuidesBubbleAtTheFirstDoorLeavesTheOtherDoorsButtonsInSight) {
    receiveScenes({inState(1, ExploreState::Free), inState(2, ExploreState::Free), inState(3, ExploreState::Free)});
    // The guide opens the page by itself, which is why this test does not call openPage.
    GuideController::get().doGuide(nullptr, GuideDefine::GUIDE_ID::PET_EXPLORE);
    step();
    ASSERT_TRUE(isOpen<ExploreView>());
    ASSERT_TRUE(isVisible("guideBtn/guideArrows"));
    // At rest, and at the far end of its bob.
    for (const auto wait : {0ms, 500ms}) {
        advance(wait);
        auto& pointer = widget("guideBtn/guideArrows");
        for (const char* other : {"door2/btnGo", "door3/btnGo"}) {
            // Counts the pixels the pointer draws there, since its rect could overlap a button
            // with nothing but transparent parts.
            EXPECT_EQ(PictureLook::pixelsDrawnOver(game().director(), pointer, widget(other).getDerivedRect()), 0)
                << other << ", " << wait.count() << " ms on";
        }
    }
    inspect<PetDungeonView>("explore guide");
}

TEST_F(Explore, ADoorOnATripClaimsItsEventsAndAPassedEndShowsZero) {
    // The trip ended 30 seconds ago but its state is still OnExplore, so the clock has to stop at
    // zero instead of going negative.
    receiveScenes({onTrip(1, -30), inState(2, ExploreState::Locked), inState(3, ExploreState::Free)});
    receive(SC_UPDATE_EXPLORE_TARGET_ID{{{1, 7}}});
    openPage();
    EXPECT_EQ(textOf("door1/labTime"), "00:00:00");
    EXPECT_TRUE(isVisible("door2/labLock"));
    // With an event waiting, the door claims instead of opening the popup; target 0 takes all
    // events of the scene.
    click("door1/scDoorState");
    EXPECT_EQ(lastSent<CS_GET_EXPLORE_TARGET_AWARD>().target_id, 0);
    EXPECT_FALSE(isOpen<ExplorePopupView>());
}

TEST_F(Explore, ARankTypePointsAtTheFirstAwardThatHelpsIt) {
    receiveScenes({inState(1, ExploreState::Free), inState(2, ExploreState::Free), inState(3, ExploreState::Free)});
    // The argument asks the page to point an arrow at a fitting award. The arrow is there after
    // 0.3 seconds and must be gone by itself 3 seconds later.
    controller().openEnter(1);
    step();
    advance(0.3s);
    EXPECT_TRUE(findWidget("door1/wtAwardFrame/arrow")) << "the first scene's first award is a primary book";
    advance(3s);
    EXPECT_FALSE(findWidget("door1/wtAwardFrame/arrow"));
}

TEST_F(Explore, AFreeSceneShowsItsPartyAndStartsOnlyWithOne) {
    receiveScenes({inState(1, ExploreState::Free), inState(2, ExploreState::Free), inState(3, ExploreState::Free)});
    openPage();  // the doors, whose 前往探险 opens a scene's popup
    open<ExplorePopupView>(1);
    // No pet has been collected yet, so the start is refused with a notice and nothing is sent.
    click("btnStart");
    EXPECT_TRUE(sent<CS_START_EXPLORE>().empty());
    EXPECT_TRUE(showsText(lang(text::ExploreNoPet)));
    advanceUntil([this] { return !showsText(lang(text::ExploreNoPet)); });  // the refusal goes before the picture

    collect({LEADER, QUALITY_3, QUALITY_4});
    // The popup is opened again once the pets are there; its label counts 3 collected out of the
    // scene's 12.
    open<ExplorePopupView>(1);
    EXPECT_EQ(textOf("labParty"), "探险队伍:3/12");
    EXPECT_EQ(view<ExplorePopupView>().getSmallScene().figureCount(), 3);
    EXPECT_EQ(textOf("rbTime1"), "4小时");
    EXPECT_FALSE(isVisible("btnSweep"));
    inspect<ExplorePopupView>("free");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("lvPets"))) << "the strip ends on a whole head";
    click("rbTime3");
    EXPECT_EQ(lastSent<CS_CHANGE_SUBTYPE_ID>().subtype, 3);
    click("btnStart");
    click("btnStart");
    EXPECT_EQ(sent<CS_START_EXPLORE>().size(), 1U) << "a second tap before the answer starts nothing more";
    EXPECT_EQ(lastSent<CS_START_EXPLORE>().explore_id, 1);
}

TEST_F(Explore, ATripDealsItsEventsAndSendsMonstersTowardsTheParty) {
    collect({LEADER});
    receiveScenes({onTrip(1, 7200, {LEADER}), inState(2, ExploreState::Free), inState(3, ExploreState::Free)});
    receive(SC_EXPLORE_TARGET_LIST{{{.explore_id = 1, .target_id_list = {7, 8, 9, 10}}}});
    openPage();  // the doors, whose 前往探险 opens a scene's popup
    open<ExplorePopupView>(1);
    EXPECT_TRUE(isVisible("box3/imgClaim"));
    EXPECT_TRUE(isVisible("btnSweep"));
    click("box2/imgClaim");
    EXPECT_EQ(lastSent<CS_GET_EXPLORE_TARGET_AWARD>().target_id, 8);
    // Claiming 8 freed box 2. The list is now 7, 9, 10 and 11, and the 10 that was already waiting
    // goes in ahead of the newer 11.
    receive(SC_UPDATE_EXPLORE_TARGET_ID{{{1, 11}}});
    EXPECT_EQ(view<ExplorePopupView>().getBoxes().at(1).target, 10) << "the fourth event takes the freed box";
    advance(3.1s);
    EXPECT_EQ(view<ExplorePopupView>().getSmallScene().monsterCount(), 1);
    inspect<ExplorePopupView>("on a trip");
    // One crossing takes 530 / 168, about 3.15 seconds. Adding that and 0.6 to the 3.1 already run
    // lets the first monster leave and a later one appear, so the count is 1 again.
    advance(ExploreScene::travelSeconds(1) * 1s + 0.6s);
    EXPECT_EQ(view<ExplorePopupView>().getSmallScene().monsterCount(), 1)
        << "the first has gone, the next is on its way";
    EXPECT_NEAR(ExploreScene::travelSeconds(1), 530.0 / 168, 1e-6);
}

TEST_F(Explore, AFinishedTripShowsItsGainAndIsClaimed) {
    collect({LEADER, QUALITY_3, QUALITY_4});
    receiveScenes({{.explore_id = 1,
                    .explore_state = ExploreState::Award,
                    .pet_tid_list = {LEADER, QUALITY_3, QUALITY_4},
                    .cur_exp_item = 20,
                    .extr_item_list = {{2060001, 4}, {10012, 100}}},
                   inState(2, ExploreState::Free),
                   inState(3, ExploreState::Free)});
    openPage();  // the doors, whose 前往探险 opens a scene's popup
    open<ExplorePopupView>(1);
    // The gain joins the trip's own 20 with the 4 of item 2060001 among the extras; the 100 of the
    // other item are left out.
    EXPECT_EQ(textOf("labGain"), "24");
    inspect<ExplorePopupView>("award");
    click("btnGetAward");
    EXPECT_EQ(lastSent<CS_GET_EXPLORE_AWARD>().explore_id, 1);
}

TEST_F(Explore, TheLogShowsTheDayTheSceneAndTheDuration) {
    openDoorsWithNobodyAway();  // whose 探险日志 asks for it
    receive(SC_GET_EXPLORE_LOG{});
    EXPECT_TRUE(isVisible("wtNoRecord"));
    inspect<ExploreLogView>("empty");
    // Scene 2 with its second duration reads as eight hours, while a trip finished early says so
    // in place of its duration.
    receive(SC_GET_EXPLORE_LOG{{{.explore_id = 2,
                                 .sub_type = 2,
                                 .operate_time = now(),
                                 .operate = 1,
                                 .extr_item_list = {{10036, 120}, {999999, 1}}},
                                {.explore_id = 1, .sub_type = 1, .operate_time = now(), .operate = OperateQuickDone}}});
    EXPECT_FALSE(isVisible("wtNoRecord"));
    EXPECT_EQ(textOf("lvLog/0/labTime"), "8小时");
    EXPECT_EQ(textOf("lvLog/1/labTime"), "立即完成");
    EXPECT_EQ(textOf("lvLog/0/labDate"), ExploreLogView::dateText(now()));
    constexpr float ROW_GAP = 2;
    EXPECT_NEAR(widget("lvLog").getHeight(), 2 * widget("lvLog/0").getHeight() + ROW_GAP, 1)
        << "the window fits its two trips";
    inspect<ExploreLogView>();
}

// Counts the widget itself and then its whole subtree, so rows built under a list are found at any
// depth.
int countNamed(zel::Widget& widget, std::string_view name) {
    int count = widget.getName() == name ? 1 : 0;
    for (const auto child : widget.getWidgets()) count += countNamed(*child, name);
    return count;
}

TEST_F(Explore, ALongLogDrawsOnlyTheRowsInView) {
    constexpr int LONG_LOG = 300;
    constexpr int MOST_ROWS_IN_VIEW = 8;
    // The companions' space pays books, the jade space jade.
    constexpr int BOOK = 2060001, JADE = 10036;
    openDoorsWithNobodyAway();
    std::vector<ExploreLogEntry> log;
    // Even entries are scene 1 with books, odd ones scene 2 with jade, and the duration cycles
    // through 1 to 3, so neighbours differ. Rows 0 and 1 read four and eight hours.
    for (int at = 0; at < LONG_LOG; ++at) {
        const bool isJade = at % 2 == 1;
        log.push_back({.explore_id = 1 + at % 2,
                       .sub_type = 1 + at % 3,
                       .operate_time = now(),
                       .extr_item_list = {isJade ? ExploreItemEntry{JADE, 100 + 20 * (at % 5)}
                                                 : ExploreItemEntry{BOOK, 2 + at % 5}}});
    }
    // The last of the 300 entries alone was finished early, so its text proves that the jump below
    // reached the end.
    log.back().operate = OperateQuickDone;
    receive(SC_GET_EXPLORE_LOG{log});
    EXPECT_LE(countNamed(widget("lvLog"), "labDate"), MOST_ROWS_IN_VIEW);
    EXPECT_NE(textOf("lvLog/0/labTime"), textOf("lvLog/1/labTime")) << "each row shows its own entry";
    inspect<ExploreLogView>("long log");
    Ptr(&widget("lvLog")).as<zel::PagedGridView>()->jumpToChildByIndex(LONG_LOG - 1);
    step();
    EXPECT_EQ(textOf(fmt::format("lvLog/{}/labTime", LONG_LOG - 1)), "立即完成");
}

TEST_F(Explore, TheTripAwardWindowTakesTheLookOfItsLists) {
    // Three answers come in turn: trip awards alone, trip and event awards together, then event
    // awards alone. The test closes nothing in between, so each answer must replace the look left
    // by the one before.
    receive(SC_GET_EXPLORE_AWARD{.award_list = {{.tid = 2060001, .num = 20}, {.tid = 10012, .num = 5}}});
    EXPECT_TRUE(isVisible("tripOnlyCell"));
    EXPECT_FALSE(isVisible("rlabTripName")) << "only the first trip award, alone";
    inspect<ExploreResultView>("trip only");
    receive(SC_GET_EXPLORE_AWARD{.award_list = {{.tid = 2060001, .num = 20}},
                                 .event_award_list = {{.tid = 10012, .num = 1000}, {.tid = 2060001, .num = 2}}});
    EXPECT_TRUE(isVisible("rlabTripName"));
    const float middle = widget("scLook").getScreenCenter().x;
    for (const char* part : {"tripCell", "rlabTripName", "lvEvents"}) {
        EXPECT_NEAR(widget(part).getScreenCenter().x, middle, 1)
            << part << ": the trip's award over the events', centred";
    }
    inspect<ExploreResultView>("both");
    receive(SC_GET_EXPLORE_AWARD{.event_award_list = {{.tid = 10012, .num = 1000}}});
    EXPECT_TRUE(showsText("恭喜完成奇遇活动获得奖励"));
    inspect<ExploreResultView>("events only");
}

TEST_F(Explore, TheQuickFinishAsksItsPriceAndThePartyOverviewOffersMissingPets) {
    collect({LEADER, QUALITY_3});
    // 4200 seconds reach into a second hour, so the price asked is two steps of 5.
    receiveScenes({onTrip(1, 4200, {LEADER}), inState(2, ExploreState::Free), inState(3, ExploreState::Free)});
    openPage();  // the doors' page, whose 立即完成 asks it
    open<ExploreTipsView>();
    EXPECT_TRUE(showsText("是否花费10元宝"));
    inspect<ExploreTipsView>();
    click("btnConfirm");
    EXPECT_EQ(lastSent<CS_QUICK_DONE_EXPLORE>().explore_id, 1);

    open<ExplorePopupView>(1);  // the trip's popup, whose 队伍总览 opens it
    open<ExplorePetSelectView>(1);
    EXPECT_EQ(view<ExplorePetSelectView>().getSelected(), LEADER);
    EXPECT_TRUE(isVisible("imgLeader"));
    inspect<ExplorePetSelectView>();
    const auto figure = PictureLook::figureIn(widget("wtModel"));
    ASSERT_TRUE(figure) << "the chosen pet's figure";
    const engine::Rect stage = widget("wtModel").getDerivedRect();
    // With y growing upwards, starting at the centre gives the upper half. Pixels there show that
    // the figure is tall enough, and none over scOwned show that it does not hang too low.
    const engine::Rect upperHalf{stage.x, stage.center().y, stage.width, stage.height / 2};
    EXPECT_GT(PictureLook::pixelsDrawnOver(game().director(), *figure, upperHalf), 0) << "as tall as the stage's art";
    EXPECT_EQ(PictureLook::pixelsDrawnOver(game().director(), *figure, widget("scOwned").getDerivedRect()), 0)
        << "it stands whole in its stage, clear of the line under it";
    click("gvPets/1");
    EXPECT_TRUE(isVisible("btnToGet")) << "a collected pet that stayed at home";
    // Every companion of the list, the fox and the largest too.
    for (int pet = 1; isVisible("gvPets/" + std::to_string(pet)); ++pet) {
        click("gvPets/" + std::to_string(pet));
        const auto shown = PictureLook::figureIn(widget("wtModel"));
        ASSERT_TRUE(shown) << "pet " << pet;
        // A strip 100 high directly above the stage, where a figure too tall for it would show.
        const engine::Rect above{stage.x, stage.top(), stage.width, 100};
        EXPECT_EQ(PictureLook::pixelsDrawnOver(game().director(), *shown, above), 0) << "pet " << pet;
        EXPECT_EQ(PictureLook::pixelsDrawnOver(game().director(), *shown, widget("scOwned").getDerivedRect()), 0)
            << "pet " << pet;
    }
}

}  // namespace
