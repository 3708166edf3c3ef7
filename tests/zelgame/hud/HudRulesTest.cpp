/*
 * Checks the figures and lists behind the HUD against values worked out by hand, with no view
 * involved. The HudRules functions are called directly with health, route points or button ids.
 * The health texts and the notice queue run in the AtLogin fixture, where the queue is filled
 * through insertVo and then drained with takeNext.
 */
#include <string>
#include <vector>

#include "support/InGame.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/funcOpen/model/constData/FuncOpenDefine.h"
#include "zelgame/hud/model/HudModel.h"
#include "zelgame/hud/model/HudRules.h"

TEST(HudRules, ABossIsDrawnInLayersAndWithoutADivisorAsAnEmptyBar) {
    using Layers = HudRules::HpLayers;
    // 300 health in 3 layers is 100 a layer, so 250 leaves a third layer at 50%. A boundary counts
    // as a full layer: 200 gives layer 2 at 100, not layer 3 at 0.
    EXPECT_EQ(HudRules::hpLayers(250, 300, 3), (Layers{3, 3, 50}));
    EXPECT_EQ(HudRules::hpLayers(200, 300, 3), (Layers{2, 2, 100}));
    EXPECT_EQ(HudRules::hpLayers(50, 300, 3), (Layers{1, 1, 50}));
    EXPECT_EQ(HudRules::hpLayers(800, 1000, 10), (Layers{8, 8, 100}));
    // The second number can differ from the layers left: the tenth layer gives 3, while the eighth
    // above gives 8.
    EXPECT_EQ(HudRules::hpLayers(950, 1000, 10), (Layers{10, 3, 50}));
    EXPECT_EQ(HudRules::hpLayers(999, 300, 3), (Layers{3, 3, 100}));
    EXPECT_EQ(HudRules::hpLayers(100, 0, 3), Layers{});
    EXPECT_EQ(HudRules::hpLayers(100, 300, 0), Layers{});
    EXPECT_EQ(HudRules::percentOf(100, 0), 0);
}

TEST(HudRules, RouteDotsAreSpreadEvenlyAndNeverCloserThanTheGap) {
    const std::vector<engine::Vec2> dots{{0, 0}, {7, 0}, {14, 0}, {21, 0}, {21, 7}};
    // The route is 28 long and gets four steps of 7, measured round the bend. The point at {21, 3}
    // earns no dot of its own.
    EXPECT_EQ(HudRules::routeDots({{0, 0}, {21, 0}, {21, 3}, {21, 7}}), dots);
    EXPECT_LT(HudRules::routeDots({{-1e7, 0}, {0, 0}}).size(), 1000U);
}

TEST(HudRules, OnlyALongLineWithTwoMergeableButtonsIsMerged) {
    using namespace FuncBtn;
    std::vector line{Classify_CZDL, Classify_TZFL, Classify_MRDH, DupLimitBoss, FourRevelry};
    EXPECT_TRUE(HudRules::mergeSecondLine(line).empty());
    line.push_back(MergeActivity);
    // The folded buttons are returned, and the line passed in is changed: Classify_Merge takes
    // their place.
    EXPECT_EQ(HudRules::mergeSecondLine(line), (std::vector{DupLimitBoss, FourRevelry}));
    EXPECT_EQ(line, (std::vector{Classify_CZDL, Classify_TZFL, Classify_MRDH, Classify_Merge, MergeActivity}));

    line = {Classify_CZDL, Classify_TZFL, Classify_MRDH, DupLimitBoss, MergeActivity, MergeBulletin};
    EXPECT_TRUE(HudRules::mergeSecondLine(line).empty());
    EXPECT_EQ(line.at(3), DupLimitBoss);

    // Every count folds only buttons that may be folded, a count without an entry of its own among them.
    for (const int count : {6, 7, 12}) {
        for (const int btnId : HudRules::secondLineMergeList(count)) {
            const auto row = FuncOpenDefine::FuncBtnInfo(btnId);
            EXPECT_TRUE(row && row->acts.isMergeable) << btnId;
        }
    }
}

TEST_F(AtLogin, LargeHealthIsWrittenInTensOfThousands) {
    EXPECT_EQ(HudRules::hpText(9999, 9999), "9999/9999");
    EXPECT_EQ(HudRules::hpText(9999, 10000), "9999/1万");
    // Digits past the second decimal are cut, not rounded: 23.4567 becomes 23.45.
    EXPECT_EQ(HudRules::hpText(123456, 234567), "12.34万/23.45万");
    EXPECT_EQ(HudRules::hpText(9999, 123000), "9999/12.3万");
    EXPECT_EQ(HudRules::hpText(1'000'000'000'000'000'000, 1'234'567'890'123'456'789),
              "100000000000000万/123456789012345.67万")
        << "every figure, however long";
}

TEST_F(AtLogin, ANoticeQueueKeepsTwoHundredAndStillTakesAnUrgentOne) {
    using HudDefine::RunningType;
    HudModel& notices = ModelManager::getModel<HudModel>();
    for (int number = 1; number <= 200; ++number) {
        notices.insertVo(RunningType::Common, {.content = "old " + std::to_string(number)});
    }
    notices.insertVo(RunningType::Common, {.content = "late"});
    notices.insertVo(RunningType::Common, {.content = "urgent", .priority = 9});

    EXPECT_EQ(notices.takeNext(RunningType::Common), "urgent");
    std::vector<std::string> rest;
    while (const auto text = notices.takeNext(RunningType::Common)) rest.push_back(*text);
    // The full queue kept neither "late" nor, once the urgent notice had gone in ahead, "old 200".
    EXPECT_EQ(rest.size(), 199U);
    EXPECT_EQ(rest.back(), "old 199");
}
