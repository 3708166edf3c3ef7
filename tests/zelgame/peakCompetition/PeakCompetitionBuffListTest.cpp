/*
 * Gives the player war buffs on the battlefield and follows their rows in the buff list while time
 * passes. A buff holds its end as server time, from which the rows take the seconds left, and the
 * bar compares these with the duration in the buff table. An expired row is first hidden and
 * leaves the list once the buff is removed.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/ui/bars/ProgressBar.h"
#include "schema/buff_data.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/PeakCompetitionWindows.h"
#include "zelgame/peakCompetition/view/notice/PeakCompetitionNoticeViews.h"
#include "zelgame/peakCompetition/view/royale/PeakCompetitionBuffListView.h"

namespace {

// War buffs of the sample: five and three minutes long.
constexpr int ATTACK = 61101;
constexpr int DEFENCE = 61102;

/// On the royale's battlefield, whose panel opens the list, the battle begun.
class PeakCompetitionBuffList : public PeakCompetitionWindows {
protected:
    void SetUp() override {
        PeakCompetitionWindows::SetUp();
        enterRoyale(600);
        // The notice before the battle has to be gone first, so that the tests start with the
        // battle running.
        advanceUntil([this] { return !isOpen<PeakCompetitionForeshowView>(); });
    }
    // The buff stores the moment of its end, not its length, so secondsLeft is added to the
    // present server time.
    static void give(int buffId, int secondsLeft) {
        MainPlayData::get().addBuff({.buff_id = buffId, .time = GameData::get().getServerTime() + secondsLeft});
    }
    void open() {
        PeakCompetitionController::get().openPeakCompetitionBuffView();
        step();
    }
    double fillOf(int row) const {
        return widget<zel::ProgressBar>(fmt::format("pgvBuffItemList/{}/pbBuff", row)).getValue();
    }
};

TEST(PeakCompetitionBuffFill, FollowsTheTimeLeftAndIsFullForARenewedBuff) {
    // 10 of 20 seconds fill half. More time than the duration, 45 of 20, stops at 100, a time
    // already past gives 0, and a duration of 0 gives 0 instead of a division by zero.
    const struct {
        std::int64_t secondsLeft;
        double duration, fill;
    } cases[] = {{10, 20, 50}, {20, 20, 100}, {45, 20, 100}, {0, 20, 0}, {-5, 20, 0}, {10, 0, 0}};
    for (const auto& [secondsLeft, duration, fill] : cases) {
        EXPECT_DOUBLE_EQ(PeakCompetitionBuffs::fillOf(secondsLeft, duration), fill) << secondsLeft << "/" << duration;
    }
}

TEST_F(PeakCompetitionBuffList, TheLastBuffComesFirstAndEachCountsDownToItsEnd) {
    // 150 of the buff's 300 seconds give the fill of about 50 read below. DEFENCE is given last
    // and so takes row 0.
    give(ATTACK, 150);
    give(DEFENCE, 2);
    open();
    inspect<PeakCompetitionBuffListView>();
    EXPECT_EQ(textOf("pgvBuffItemList/0/labName"), "巅峰护体") << "each buff says what it is";
    EXPECT_EQ(textOf("pgvBuffItemList/0/labEffect"), "防御提升10%。");
    EXPECT_EQ(textOf("pgvBuffItemList/0/lblTime"), "2秒");
    EXPECT_EQ(textOf("pgvBuffItemList/1/lblTime"), "150秒");
    EXPECT_NEAR(fillOf(1), 50, 1);

    advance(1100ms);
    EXPECT_EQ(textOf("pgvBuffItemList/0/lblTime"), "1秒");
    EXPECT_EQ(textOf("pgvBuffItemList/1/lblTime"), "149秒");
    advance(1s);
    // After 2.1 seconds the buff of two seconds has run out. Its row is hidden but keeps its
    // place, so ATTACK is still row 1 until removeBuff moves it up.
    EXPECT_FALSE(isVisible("pgvBuffItemList/0/imgIcon"));
    EXPECT_EQ(textOf("pgvBuffItemList/1/lblTime"), "148秒");

    MainPlayData::get().removeBuff(DEFENCE);
    step();
    EXPECT_EQ(textOf("pgvBuffItemList/0/lblTime"), "148秒");

    PeakCompetitionController::get().closePeakCompetitionBuffView();
    step();
    EXPECT_FALSE(isOpen<PeakCompetitionBuffListView>());
}

TEST_F(PeakCompetitionBuffList, ABuffWithoutADurationIsLoggedAndItsRowStaysHidden) {
    // Changes the loaded table row itself, since the list looks the duration up by the buff's id.
    // It must happen before the list is opened.
    const_cast<BuffDataRow&>(*ConfigManager::getBuffData(DEFENCE)).time = 0;
    give(ATTACK, 60);
    give(DEFENCE, 60);
    open();
    EXPECT_FALSE(isVisible("pgvBuffItemList/0/imgIcon"));
    // The row without a duration still takes up index 0, and the buff after it is shown as usual.
    EXPECT_EQ(textOf("pgvBuffItemList/1/lblTime"), "60秒");
    EXPECT_THAT(takeWarnings(), testing::Contains(testing::HasSubstr("war buff 61102")));
}

}  // namespace
