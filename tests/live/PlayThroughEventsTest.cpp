// The events of the day on the server's clock, joined from the HUD's hall and notices as the clock jumps to them.
#include <fmt/format.h>

#include "live/support/PlayThrough.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/convoy/model/ConvoyModel.h"
#include "zelgame/defendGoddess/DefendGoddessController.h"
#include "zelgame/defendGoddess/DefendGoddessDefine.h"
#include "zelgame/defendGoddess/model/DefendGoddessModel.h"
#include "zelgame/exam/ExamController.h"
#include "zelgame/exam/model/ExamModel.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petDreamland/PetDreamlandController.h"
#include "zelgame/petDreamland/model/PetDreamlandModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/sevenDaysCelebrate/SevenDaysCelebrateController.h"
#include "zelgame/sevenDaysCelebrate/model/SevenDaysCelebrateModel.h"
#include "zelgame/worldBoss/WorldBossController.h"
#include "zelgame/worldBoss/model/WorldBossModel.h"
#include "zelgame/worldBoss/view/WorldBossTraceView.h"
#include "zelgame/worldBoss/view/WorldBossView.h"

namespace {

/// The longest walk of an escort from one of its points to the next, across maps, in seconds of play.
constexpr int ESCORT_WALK_SECONDS = 600;
/// The longest that the goddess's defenders take over her first wave, in seconds of play.
constexpr int GODDESS_WAVE_SECONDS = 300;
/// The minutes of the quiz that its player lets go by after the first question, which leave the last ones to play.
constexpr int QUIZ_MINUTES_LET_GO = 9;
/// The celebration's row of the first login.
constexpr int CELEBRATED_LOGIN = 1001;

ExamModel& quiz() {
    return ExamController::getModel();
}

}  // namespace

TEST_F(PlayThrough, TheQuizIsJoinedFromItsNoticeAnsweredAndSettled) {
    gm("level 30");
    gm("clockto 16 59");
    advance(1s);
    backToHud();
    gm("clocknext");
    waitFor("ActivityNoticeView");
    click("btnGo");
    awaitThat("the quiz's hall", [] { return MapTypeUtil::isInExam() && game().ui().isOpened("ExamView"); });
    awaitThat("the first question", [] { return quiz().state == ExamRecord::Asking; });
    click("btnGotoA");
    awaitThat("the judgement", [] { return quiz().state == ExamRecord::Waiting && quiz().remainQuestionNum == 29; });
    // The thirty questions take ten minutes of the server's clock, twenty seconds each; the clock is moved on past
    // those that the player lets go by, to the last ones, and he answers the last from the other side.
    gm(fmt::format("clock {}", QUIZ_MINUTES_LET_GO));
    awaitThat("the last question",
              [] { return quiz().state == ExamRecord::Asking && quiz().questionOrder == ExamModel::QuestionCount; });
    click("btnGotoB");
    awaitThat("the other side", [] { return MainPlayerStateUtil::getPlayerIsInAnswerB(); });
    waitFor("ExamResultView");
    EXPECT_GE(quiz().rankNum, 1);
    click("benQuit");
    awaitThat("the way out", [this] { return !MapTypeUtil::isInExam() && isInGame(); });
    backToHud();
}

TEST_F(PlayThrough, AnEscortSetsOutInTheNoonPeriodFromTheHallAndIsWalkedToItsTwoPointsAndDelivered) {
    gm("level 40");
    gm("clockto 12 1");
    advance(1s);
    backToHud();
    goFromHall(PlayHallDefine::ActivityIdList::Convoy1);
    waitFor("ConvoyView");
    click("btnConvoy");
    advance(0.5s);
    clickIfReachable("btn_sure");
    awaitThat("the escort's start", [] { return ConvoyController::get().isInConvoying(); });
    waitFor("ConvoyTraceView");
    advance(1s);  // the screen comes back as the escort window closes

    // The trace panel walks the escort to its first point, which pays and sends it on to the second.
    click("wtConvoy/btnGo");
    awaitFight("the first point", [] { return ConvoyController::getModel().getPhase() == 2; }, ESCORT_WALK_SECONDS);
    waitFor("ConvoyNavView");
    click("btnGo");
    awaitFight("the delivery", [] { return game().ui().isOpened("ConvoySuccessView"); }, ESCORT_WALK_SECONDS);
    EXPECT_FALSE(ConvoyController::get().isInConvoying());
    backToHud();
}

TEST_F(PlayThrough, TheMorningsWorldBossIsEnteredFromTheHallStruckAndPaysThoseWhoStruckIt) {
    gm("level 40");
    gm("clockto 10 1");
    advance(1s);
    backToHud();
    goFromHall(PlayHallDefine::ActivityIdList::WorldBoss1);
    waitFor("WorldBossView");
    inspect<WorldBossView>("live");
    click("btnGo");
    awaitThat("the boss's map",
              [this] { return MapTypeUtil::isInBoss() && game().ui().isOpened("WorldBossTraceView") && isInGame(); });
    awaitThat("its boss", [] { return WorldBossController::getModel().isBossAlive(); });
    // The panel walks the player up to the boss and fights it automatically.
    click("btnFight");
    awaitFight("its first wounds", [] {
        const auto& boss = WorldBossController::getModel().getInfo();
        return boss.hp < boss.max_hp;
    });
    expectToFightFromBeforeHisTarget();
    inspect<WorldBossTraceView>("live");
    // The automatic fight goes on until it falls.
    const std::int64_t copper = MainPlayData::get().getCopper();
    awaitFight("its fall", [] { return !WorldBossController::getModel().isBossAlive(); });
    awaitThat("the award", [copper] { return MainPlayData::get().getCopper() > copper; });
    click("btnExit");
    click("btn_sure");
    awaitThat("the way back", [this] { return !MapTypeUtil::isInBoss() && isInGame(); });
    backToHud();
}

TEST_F(PlayThrough, TheBossFamilysFirstFloorIsEnteredFromItsHudButtonAndItsBossFought) {
    gm("level 45");
    playWhatComes();
    tapHud("btnBoss");
    tapTab("BossFamilyView");
    click("btnGoToPlay");
    awaitThat("the first floor",
              [this] { return MapTypeUtil::isInBossFamily() && SceneController::getMainPlayerSo() && isInGame(); });
    awaitThat("its bosses", [] { return !BossFamilyController::getModel().getBossList().empty(); });
    strike(5);
    backToHud();
}

TEST_F(PlayThrough, TheDreamlandBossIsAttackedInTheEveningAndPaysWhenItCloses) {
    for (const char* pet : {"pet 101", "pet 102", "pet 103"}) gm(pet);
    gm("level 40");
    gm("clockto 19 31");
    advance(1s);
    backToHud();
    goToBattlefield(PlayHallDefine::ActivityIdList::PetDreamland);
    waitFor("PetDreamlandView");
    click("btnFormation");
    waitFor("PetDreamlandFormationView");
    click("btnOneKey");
    click("btn_sure");
    awaitThat("the formation", [] { return PetDreamlandController::getModel().getFormation().size() == 3; });
    click("btnReturn");
    const std::int64_t health = PetDreamlandController::getModel().getBossHp();
    click("btnFight");
    waitFor("PetFightView");
    while (!game().ui().isOpened("PetDreamlandFightResultView")) {
        awaitThat("the break or the result", [] {
            return game().ui().isOpened("PetDreamlandBreakView") || game().ui().isOpened("PetDreamlandFightResultView");
        });
        if (game().ui().isOpened("PetDreamlandBreakView")) {
            click("mask");
            awaitThat("the fight again", [] { return !game().ui().isOpened("PetDreamlandBreakView"); });
        }
    }
    EXPECT_LT(PetDreamlandController::getModel().getBossHp(), health);
    click("btnQuit");
    awaitThat("the fight's end", [] { return !game().ui().isOpened("PetFightView"); });
    backToHud();
    gm("clockto 21 01");
    waitFor("PetDreamlandOverResultView");
    click("btnQuit");
    backToHud();
}

TEST_F(PlayThrough, TheGuildDefendsTheGoddessInTheEveningsCyclePastItsFirstWave) {
    gm("level 45");
    // The master of a guild that the account founded before.
    gm("guildjoin 1 1");
    gm("clockto 19 0");
    gm("cycle 2");
    gm("cyclenext");
    awaitThat("the cycle's defence",
              [] { return LoopActivityController::get().checkIsOpen(LoopActivityDefine::TypeGuildDup); });
    awaitThat("its button", [this] { return isVisible("btnGuildDup") || isVisible("btnClassMerge"); });
    advance(1s);
    putNoticesAside();
    backToHud();
    // The cycle's buttons crowd their line, which may fold the mergeable ones into the merge folder.
    tapActivity(FuncBtn::DupLimitGuild);
    waitFor("DefendGoddessView");
    click("btnGo");
    awaitThat("the sanctuary", [this] {
        return MapTypeUtil::isInDefendGoddess() && game().ui().isOpened("DefendGoddessTraceView") && isInGame();
    });
    click("imgStart");
    click("btn_sure");
    awaitThat("the fight", [] {
        return DefendGoddessController::getModel().getTraceState() == DefendGoddessDefine::StateType::Fighting;
    });
    // The first wave comes from its gates; the player's automatic fight and the guild's bots beside the goddess
    // fell it, and the second is announced.
    if (!OnHookController::get().getIsAutoBattle()) click("handup");
    awaitFight(
        "the second stage", [] { return DefendGoddessController::getModel().getCurMonsterStage() == 2; },
        GODDESS_WAVE_SECONDS);
    click("btnQuit");
    click("btn_sure");
    awaitThat("the way out", [this] { return !MapTypeUtil::isInDefendGoddess() && isInGame(); });
    waitFor("DefendGoddessSuccessView");
    EXPECT_EQ(DefendGoddessController::getModel().getResultStage(), 1);
    click("btnContinue");
    backToHud();
}

TEST_F(PlayThrough, TheNewServersCelebrationPaysItsFirstDaysLogin) {
    gm("level 25");
    gm("openday 1");
    playWhatComes();
    tapHud("btnOpenSeverCelebrate");
    waitFor("SevenDaysCelebrateView");
    advance(0.5s);
    // The first login's row pays in two steps.
    for (int claim = 0; claim < 2 && isVisible("pgRewards/0/btnGet"); ++claim) {
        click("pgRewards/0/btnGet");
        waitFor("GetItemView");
        backToHud();
        tapHud("btnOpenSeverCelebrate");
        waitFor("SevenDaysCelebrateView");
        advance(0.5s);
    }
    EXPECT_EQ(SevenDaysCelebrateController::getModel().getAchievementState(CELEBRATED_LOGIN),
              AwardClaimState::AlreadyGot);
    backToHud();
}

TEST_F(PlayThrough, TheMergesLoginPayIsClaimedOnItsFirstDay) {
    gm("level 40");
    // A merged server is past its first week.
    gm("openday 9");
    gm("mergeday 1 1");
    awaitThat("the merge's activities", [] { return MergeActivityController::get().isOpen(); });
    playWhatComes();
    tapHud("btnMergeActivity");
    waitFor("MergeActivityView");
    tapTab("MergeLoginView");
    click("btnGetAward");
    awaitThat("the login's pay", [] { return !MergeActivityController::getModel().isShowRedOnMergeLogin(); });
    backToHud();
}
