// The seven-day and merge celebrations' rules, over the sample tables and the real packets.
#include <gtest/gtest.h>

#include "CelebrationFixture.h"
#include "core/utils/Time.h"
#include "protocol/CombSerCelebrateProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/SevenDaysCelebrateProtocol.h"
#include "schema/pet_cfg.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/combSerCelebrate/CombSerCelebrateController.h"
#include "zelgame/combSerCelebrate/model/CombSerCelebrateModel.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/sevenDaysCelebrate/SevenDaysCelebrateController.h"
#include "zelgame/sevenDaysCelebrate/model/SevenDaysCelebrateModel.h"
#include "zelgame/tip/view/rewards/GetItemView.h"

namespace {

using namespace CelebrationSample;

class CelebrationRules_ : public CelebrationTest {
protected:
    static SevenDaysCelebrateModel& seven() { return SevenDaysCelebrateController::getModel(); }
    static CombSerCelebrateModel& merge() { return CombSerCelebrateController::getModel(); }
    // Keeps the order of the rows, because the cases compare sorting as well as membership.
    static std::vector<int> idsOf(const std::vector<CelebrationRow>& rows) {
        std::vector<int> ids;
        for (const auto& row : rows) ids.push_back(row.id);
        return ids;
    }
};

TEST_F(CelebrationRules_, TheDayFollowsTheServersOpeningDayAndTheCelebrationClosesAfterTheSeventh) {
    GameData::get().openTime = at(10, 10);
    // Days turn at midnight and not 24 hours after the opening: the server opens at 10:00 on the
    // 10th, and one second past midnight on the 11th is already day 2. The day number stays within
    // 1 to 7 even outside the celebration, so it cannot tell whether the celebration is running;
    // the open flag has to be asked separately.
    const struct {
        std::int64_t time;
        int day;
        bool open;
    } cases[] = {{at(9, 12), 1, false},      {at(10, 10), 1, true},     {at(10, 23, 59), 1, true},
                 {at(11, 0, 0, 1), 2, true}, {at(16, 23, 59), 7, true}, {at(17, 0, 0, 1), 7, false}};
    for (const auto& expected : cases) {
        setServerTime(expected.time);
        EXPECT_EQ(seven().getCelebrateOpenDay(), expected.day) << expected.time;
        EXPECT_EQ(seven().isSevenDaysCelebrateOpen(), expected.open) << expected.time;
    }
    EXPECT_EQ(seven().getEndTime(), at(17, 0)) << "the midnight that ends the seventh day";
    // The functions listed here are the ones left shut. The time set next falls on day 3, well
    // inside the celebration, so nothing but the shut function can close it.
    openAllFunctions({FuncId::SevenDaysCelebrate});
    setServerTime(at(12, 12));
    EXPECT_FALSE(seven().isSevenDaysCelebrateOpen()) << "the function is shut";
}

TEST_F(CelebrationRules_, ADaysRowsAreClaimableFirstThenNotReachedThenClaimed) {
    onOpeningDay(2);
    receive(SC_QTSD_ACHIEVE_LIST{.list = {{.type = LOGIN, .cur_process = 2, .finish_index = {2001}},
                                          {.type = PET_LEVELS, .cur_process = 30},
                                          {.type = LEVEL, .cur_process = 15},
                                          {.type = TASKS, .cur_process = 3}}});
    // Level 15 and pet levels 30 reach rows 2003 and 2002, three tasks do not reach 2004, and 2001
    // is already claimed and so goes last.
    EXPECT_EQ(idsOf(seven().getSortConfigAchieveListByDay(2)), (std::vector<int>{2003, 2002, 2004, 2001}));
    EXPECT_EQ(seven().getAchievementState(2001), AwardClaimState::AlreadyGot);
    EXPECT_EQ(seven().getAchievementState(2004), AwardClaimState::CanNotGet);
    EXPECT_EQ(seven().getAchievementState(1002), AwardClaimState::CanGet) << "level 15 reaches day 1's level 10 too";
    EXPECT_EQ(seven().getAchievementState(3002), AwardClaimState::CanNotGet) << "no record of gold spent";
    EXPECT_EQ(seven().getAchievementProgress(5), 0);

    // This update speaks of the level kind alone. Rows 1002 and 2003 become claimed, while 2001
    // keeps its claimed state from the first list.
    receive(SC_UPDATE_QTSD_ACHIEVE_LIST{.list = {{.type = LEVEL, .cur_process = 15, .finish_index = {1002, 2003}}}});
    EXPECT_EQ(idsOf(seven().getSortConfigAchieveListByDay(2)), (std::vector<int>{2002, 2004, 2001, 2003}))
        << "the update replaces only its kinds";
    // Positions count from 1, which leaves 0 to mean that no row of the day gives the item.
    EXPECT_EQ(seven().getAchieveListIndexByItemId(2, 2060001), 1) << "the pet levels' award, now first";
    EXPECT_EQ(seven().getAchieveListIndexByItemId(2, 0), 0);
    EXPECT_EQ(seven().getAchieveListIndexByItemId(2, 123), 0);
}

TEST_F(CelebrationRules_, TheWindowOpensOnTodayWhenItIsMarkedElseOnTheEarliestMarkedDay) {
    onOpeningDay(3);
    EXPECT_EQ(seven().getMinRedDotDayIndex(), 3) << "nothing to claim";
    receive(SC_QTSD_ACHIEVE_LIST{.list = {{.type = LOGIN, .cur_process = 1}}});
    // One login makes day 1 claimable and leaves today, day 3, unmarked, so the window goes back
    // to day 1.
    EXPECT_EQ(seven().getMinRedDotDayIndex(), 1);
    receive(SC_UPDATE_QTSD_ACHIEVE_LIST{.list = {{.type = LOGIN, .cur_process = 3, .finish_index = {1001}}}});
    EXPECT_TRUE(seven().getRedDotByDay(2));
    EXPECT_TRUE(seven().getRedDotByDay(3));
    // Days 2 and 3 are both marked now, and today wins over the earlier day.
    EXPECT_EQ(seven().getMinRedDotDayIndex(), 3);
    EXPECT_FALSE(seven().getRedDotByDay(4)) << "day 4's login needs four days";
    EXPECT_TRUE(seven().getMainIconRedDot());
}

TEST_F(CelebrationRules_, ABoxMarksItsDayOnceItHasComeUntilItIsExchanged) {
    onOpeningDay(3);
    holdFragments(10);
    // Having enough fragments is judged without regard to the date; the red dot also needs the day
    // to have come. That is why ten fragments are enough for day 4 here and the box is still
    // unmarked.
    EXPECT_TRUE(seven().hasEnoughFragmentNum(4).enough);
    EXPECT_EQ(seven().hasEnoughFragmentNum(4).count, 10);
    EXPECT_FALSE(seven().getAwardBoxRedDot()) << "day 4 has not come";
    EXPECT_EQ(seven().getAwardDataIdByDay(5), 0) << "day 5 has no box";
    EXPECT_FALSE(seven().hasEnoughFragmentNum(5).enough);

    // Only the date moves on, the fragments stay as they were, and that alone lights the mark.
    onOpeningDay(4);
    EXPECT_TRUE(seven().getAwardBoxRedDot());
    EXPECT_TRUE(seven().getRedDotByDay(4));
    EXPECT_FALSE(seven().getRedDotByDay(7)) << "day 7 needs twenty";
    // Box ids are not day numbers: box 1 belongs to day 4. The ten fragments are still in the bag
    // afterwards, so it is the exchange record that removes the mark.
    receive(SC_QTSD_BOX{.box_ids = {1}});
    EXPECT_TRUE(seven().isPetHasGet(1));
    EXPECT_FALSE(seven().getAwardBoxRedDot());
    EXPECT_FALSE(seven().getMainIconRedDot());
    // The pet is looked up by the item that the box gives, and an item that belongs to no pet
    // yields an empty result.
    const auto pet = CelebrationRules::getPetConfigByItemId(seven().getAwardDataById(1).at(0).tid);
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->name, "星瑶");
    EXPECT_FALSE(CelebrationRules::getPetConfigByItemId(99));
}

TEST_F(CelebrationRules_, ASuccessShowsTheAwardsOfTheLastClaimAndRefusalsSayWhy) {
    onOpeningDay(4);
    seven().setAwardTypeAndId(CelebrationDefine::ClaimKind::Achievement, 1001);
    // Replaces the achievement claim noted just before, as a single claim is remembered. The
    // success reply carries no award, so whatever was noted last is shown, here the box's pet,
    // even though the reply is for an achievement.
    seven().setAwardTypeAndId(CelebrationDefine::ClaimKind::Box, 1);
    receive(SC_GET_QTSD_ACHI_AWARD{.result = 0});
    advance(1s);
    EXPECT_TRUE(isOpen<GetItemView>()) << "the box's pet card";
    EXPECT_EQ(seven().getAwardTypeAndId().id, 1) << "a reply does not clear the claim";
    close<GetItemView>();
    receive(SC_GET_QTSD_BOX_AWARD{.result = 1});
    EXPECT_TRUE(showsText("尚未达成，无法领取"));
    // Lets the first refusal pass before the next reply brings its own message.
    advance(3s);
    receive(SC_GET_QTSD_ACHI_AWARD{.result = 2});
    EXPECT_TRUE(showsText("奖励已经领取过了"));
    EXPECT_TRUE(seven().getAwardData(CelebrationDefine::ClaimKind::None, 1).empty());
}

TEST_F(CelebrationRules_, AResetMarksTheIconUntilTheWindowOpensAndALogoutForgetsTheAccount) {
    onOpeningDay(2);
    fireGlobalEvent(Event::SystemReset{});
    EXPECT_TRUE(seven().getMainIconRedDot());
    // Gives the logout something to forget in each place: the reset mark, the achievement records,
    // the exchanged boxes and a merge count of 2. The count falls back to 1 and not to 0.
    fireGlobalEvent(Event::SystemReset{});
    receive(SC_QTSD_ACHIEVE_LIST{.list = {{.type = LOGIN, .cur_process = 2}}});
    receive(SC_QTSD_BOX{.box_ids = {1}});
    merge().setMergeCount(2);
    SevenDaysCelebrateController::get().backLogin();
    CombSerCelebrateController::get().backLogin();
    EXPECT_FALSE(seven().getSystemResetRedDot());
    EXPECT_TRUE(seven().getServerAchieveListData().empty());
    EXPECT_TRUE(seven().getFinishIdList().empty());
    EXPECT_EQ(merge().getMergeCount(), 1);
}

TEST_F(CelebrationRules_, TheMergeCelebrationTakesTheRowsOfItsMergeCountAndCountsItsDaysBackFromItsEnd) {
    GameData::get().mergeTime = at(10, 10);
    setServerTime(at(10, 12));
    EXPECT_EQ(merge().getActiviDay(), 7);
    // The celebration ends at the midnight that begins the 16th. Seven days counted back from
    // there make the 9th day 1, the merge day itself day 2 and the 15th day 7.
    EXPECT_EQ(merge().getCelebrateOpenDay(), 2) << "seven days, the first of them before the merge day";
    EXPECT_TRUE(merge().isCombSerCelOpen());
    EXPECT_EQ(merge().getAwardDataIdByDay(4), 1);
    ASSERT_FALSE(merge().getConfigAwardAchieveListByDay(1).empty());
    EXPECT_NE(merge().getConfigAwardAchieveListByDay(1).front().coreItemId, 0)
        << "merge rows carry the day's core item";
    // One second past the end the day stays at 7 while the days left drop to -1, so the open flag
    // has to decide.
    setServerTime(at(16, 0, 0, 1));
    EXPECT_EQ(merge().getCelebrateOpenDay(), 7);
    EXPECT_FALSE(merge().isCombSerCelOpen());
    EXPECT_EQ(merge().getCeleLeftDay().days, -1);

    // The merge count arrives with the list and switches the whole table: the second merge lasts
    // six days, has row ids above 10000 and offers no box on day 4.
    receive(SC_MERGE_KH_ACHIEVE_LIST{.merge_count = 2, .list = {{.type = LOGIN, .cur_process = 3}}});
    EXPECT_EQ(merge().getActiviDay(), 6);
    for (const auto& row : merge().getConfigAwardAchieveListByDay(1)) EXPECT_GT(row.id, 10000) << row.id;
    EXPECT_EQ(merge().getAwardDataIdByDay(4), 0) << "no box of the second merge";
    EXPECT_TRUE(merge().getAchieveRedDotByDay(1));
    EXPECT_FALSE(merge().getAwardBoxRedDot());
    fireGlobalEvent(Event::SystemReset{});
    EXPECT_FALSE(merge().getSystemResetRedDot()) << "a reset does not mark the merge celebration";
    // A merge time of 0 stands for no merge and keeps the celebration closed.
    GameData::get().mergeTime = 0;
    EXPECT_FALSE(merge().isCombSerCelOpen());
}

}  // namespace
