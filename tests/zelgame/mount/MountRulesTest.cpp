/*
 * Sends the mount controller the packets a server would send for the mount and the wings, then
 * checks the records, events, red dots and tip windows that follow. The fixture's report sends a
 * kind's info first and its attributes after it, so the old record inside a step-up event still
 * carries the attributes received before that report. A Heard stands where counting should begin:
 * events from the set-up lines above it are not meant to count.
 */
#include "Mounting.h"
#include "schema/mount_step.h"
#include "support/Heard.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/mount/MountEvents.h"
#include "zelgame/mount/model/MountModel.h"
#include "zelgame/tip/view/TipConsumeView.h"

namespace {

class MountRules : public Mounting {};

TEST_F(MountRules, TheFirstReportIsNoStepUpAndAHigherOneIsOnce) {
    // Listening starts before the first report, so a step-up wrongly raised for going from nothing
    // to step 5 would be caught as well.
    Heard<Event::AdvanceStepChange> stepUps;
    report(MOUNT, 5);
    report(MOUNT, 5);
    EXPECT_TRUE(stepUps.empty());
    // Replaces the attributes that the report took from the table, giving the record a known power
    // of 900 and one attribute, both of which the snapshot has to carry.
    receive(SC_CONSUME_ATTR{.type = MOUNT, .power = 900, .cur_attr = {{201, 40}}, .next_attr_info = {{6, 1200, {}}}});
    report(MOUNT, 6);
    ASSERT_EQ(stepUps.size(), 1U);
    EXPECT_EQ(stepUps[0].oldInfo.step, 5);
    EXPECT_EQ(stepUps[0].oldInfo.curPower, 900);
    ASSERT_TRUE(stepUps[0].oldInfo.getNextAttr(6));
    // This packet brings no attributes. A snapshot that shared its list with the record would go
    // from one entry to none here.
    receive(SC_CONSUME_ATTR{.type = MOUNT, .power = 1200});
    EXPECT_EQ(stepUps[0].oldInfo.curPro.size(), 1U) << "the snapshot shares nothing with the record";
}

TEST_F(MountRules, AnAttemptKeepsTheFigureAndThePillsAndReportsTheGain) {
    receive(SC_CONSUME_INFO{.type = WING, .step = 3, .lucky = 10, .res_id = 10011, .innerNum = 4, .aptiNum = 7});
    Heard<Event::RefreshMountBles> gains;
    // The packet has no figure and no pill counts to give, so those fields must keep what the info
    // packet set. Lucky goes from 10 to 25, and the event carries the difference, 15, not the new
    // total.
    receive(SC_CONSUME_STEP{.type = WING, .step = 3, .lucky = 25});
    ASSERT_EQ(gains.size(), 1U);
    EXPECT_EQ(gains[0].lucky, 15);
    EXPECT_EQ(record(WING).figure, 10011);
    EXPECT_EQ(record(WING).innerNum, 4);
    EXPECT_EQ(record(WING).aptiNum, 7);
    EXPECT_EQ(MountController::get().getShowIndexByType(WING), 1) << "an act figure is no step's figure";
    // The step stays at 3 and only the figure changes, to the one in that step's row, so the index
    // moving from 1 to 3 shows that it follows the figure and not the step.
    report(WING, 3);
    EXPECT_EQ(MountController::get().getShowIndexByType(WING), 3);
}

TEST_F(MountRules, TheRedDotFollowsMaterialPillsAndTheLastStep) {
    const struct {
        int step, stones, growthPills;
        bool lit;
    } cases[] = {
        {1, 2, 0, true},     // exactly enough material
        {1, 1, 0, false},    // one short
        {4, 0, 1, true},     // a pill below its cap
        {13, 99, 0, false},  // the last step: material alone does not count
        {13, 0, 1, true},    // but a pill does
        {2, 0, 1, false},    // no pills at step 2
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(fmt::format("step {}", row.step));
        report(MOUNT, row.step);
        // Which item is the material depends on the step, so it is looked up after the report and
        // not fixed in the table of cases.
        hold(MountController::get().getFitCurStepMateriaTid(MOUNT).first, row.stones);
        hold(MOUNT_GROWTH_PILL, row.growthPills);
        EXPECT_EQ(MountController::get().isMaterialEnough(MOUNT), row.lit);
        // Cleared while the record is still at this step, because the lookup answers for the
        // current step; after the next report it could name another item and leave these stones in
        // the bag.
        hold(MountController::get().getFitCurStepMateriaTid(MOUNT).first, 0);
        hold(MOUNT_GROWTH_PILL, 0);
    }
}

TEST_F(MountRules, AClearingStepRemindsOnlyUntilItsKindWasLookedAt) {
    report(WING, 6);
    hold(2020002, 99);
    EXPECT_TRUE(MountController::get().isClearBless(WING));
    EXPECT_TRUE(MountController::get().isMaterialEnough(WING));
    // Starts after the stones have arrived, so the notices heard are those that the next call
    // causes.
    Heard<Event::MODULE_OPRATE_NOTIFICATION> notices;
    // Reads like a query but changes state: it marks the kind as looked at, and the dot goes out
    // although 99 stones are still held.
    MountController::get().isIgnoreRedDoc(WING);
    EXPECT_FALSE(MountController::get().isMaterialEnough(WING));
    ASSERT_FALSE(notices.empty());
    EXPECT_FALSE(notices.back().show);
    MountController::get().backLogin();
    // Puts the wings at step 6 again, so that a record lost in backLogin cannot be what keeps the
    // dot out.
    report(WING, 6);
    EXPECT_FALSE(MountController::get().isMaterialEnough(WING)) << "the mark lasts for the program run";
}

TEST_F(MountRules, OnlyBagChangesOfTheMaterialsRefreshTheRedDots) {
    Heard<Event::RefreshMountRedDoc> refreshes;
    // An id close to the mount stone's, 2010001, yet not a material, so it must raise nothing.
    hold(2010004, 3);
    EXPECT_TRUE(refreshes.empty());
    hold(MOUNT_STONE, 3);
    EXPECT_EQ(refreshes.size(), 1U);
}

TEST_F(MountRules, QueriesAnswerNoneForUnknownKindsAndSteps) {
    EXPECT_FALSE(MountController::get().getInfoByType(3));
    EXPECT_EQ(MountController::get().getMountPower(3), 0);
    EXPECT_FALSE(MountController::getMountConfig(1, 14));
    EXPECT_FALSE(MountController::getMountConfig(3, 1));
    EXPECT_FALSE(MountController::get().isMaterialEnough(MOUNT)) << "step 0 has no row";
    EXPECT_EQ(MountController::get().getFitCurStepMateriaTid(MOUNT), std::pair(0, 0));
    // Kind 3 has no row for step 1 in the step table, but this check still knows a last step for
    // it, 6. Kind 4 has none, so not even 99 counts as the last.
    EXPECT_TRUE(MountController::checkIsMaxStepByStep(3, 6));
    EXPECT_FALSE(MountController::checkIsMaxStepByStep(3, 5));
    EXPECT_FALSE(MountController::checkIsMaxStepByStep(4, 99));
    EXPECT_FALSE(MountController::checkIsVaildStep(1, 0));
    EXPECT_TRUE(MountController::checkIsVaildStep(1, 13));
    EXPECT_FALSE(MountController::checkIsVaildStep(1, 14));
    EXPECT_EQ(MountModel::getAptitudeOpen(MOUNT), 3);
    receive(SC_CONSUME_INFO{.type = 4, .step = 2});
    EXPECT_EQ(takeErrors().size(), 1U);
}

TEST_F(MountRules, TheStepTablesHoldTheirShapes) {
    EXPECT_EQ(MountDefine::HorseMaxLevel(), 13);
    const auto& first = MountDefine::HorseConfig().front();
    const auto& last = MountDefine::HorseConfig().back();
    EXPECT_EQ(first.prob_lucky, 49);
    EXPECT_EQ(last.prob_lucky, 1200);
    EXPECT_EQ(last.max_inner, 128);
    EXPECT_EQ(last.max_apti, 256);
    EXPECT_EQ(last.pet_attr.at(0).values, (std::vector{208, 5100}));
    for (const MountStepRow& row : MountDefine::HorseConfig()) EXPECT_EQ(row.is_clear_bless, 0);
}

TEST_F(MountRules, TheLoginNoticeTakesThePendingEntriesOffAsItShowsThem) {
    // Both expiries lie ahead, so both kinds leave an entry. The list is empty while a window is
    // still open, which shows that an entry goes when it is shown and not when its window closes.
    report(MOUNT, 3, 0, now() + 7200);
    report(WING, 6, 0, now() + 3600);
    ASSERT_TRUE(isOpen<TipConsumeView>());
    EXPECT_TRUE(showsText("羽翼"));
    EXPECT_TRUE(MountController::getModel().getNoticeList()->empty()) << "both were shown in turn";
}

TEST_F(MountRules, TheExpiryCheckRemindsAtExactlyHalfAnHourLeft) {
    // One second more than the 1800 of half an hour: after 0.5 s that moment is still ahead, and
    // by 1.5 s it has come.
    report(WING, 6, 0, now() + 1801);
    // The report itself opens a notice. Left open, it would answer the isOpen checks below in
    // place of the reminder.
    close<TipConsumeView>();
    advance(0.5s);
    EXPECT_FALSE(isOpen<TipConsumeView>());
    advance(1s);
    EXPECT_TRUE(isOpen<TipConsumeView>());
    close<TipConsumeView>();
    advance(5s);
    EXPECT_FALSE(isOpen<TipConsumeView>()) << "only at the very second";
}

TEST_F(MountRules, ATickedBoxSilencesTheReminder) {
    // Half an hour left is reached after 5 s, well inside the 10 s advanced below, so a reminder
    // that was not silenced would show.
    report(WING, 6, 0, now() + 1805);
    click("checkBox");
    close<TipConsumeView>();
    EXPECT_TRUE(record(WING).IsIgnore());
    advance(10s);
    EXPECT_FALSE(isOpen<TipConsumeView>());
}

}  // namespace
