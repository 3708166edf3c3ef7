// The events of the day on the server's clock, joined from the HUD's hall and notices as the clock jumps to them.
#include "live/support/PlayThrough.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/exam/ExamController.h"
#include "zelgame/exam/model/ExamModel.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petDreamland/PetDreamlandController.h"
#include "zelgame/petDreamland/model/PetDreamlandModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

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
    gm("quizlast");
    waitFor("ExamResultView");
    EXPECT_GE(quiz().rankNum, 1);
    click("benQuit");
    awaitThat("the way out", [this] { return !MapTypeUtil::isInExam() && isInGame(); });
    backToHud();
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(PlayThrough, AnEscortSetsOutInTheNoonPeriodFromTheHall) {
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
    backToHud();
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(PlayThrough, TheBossFamilysFirstFloorIsEnteredFromItsHudButtonAndItsBossFought) {
    gm("level 45");
    advance(1s);
    backToHud();
    tapHud("btnBoss");
    tapTab("BossFamilyView");
    click("btnGoToPlay");
    awaitThat("the first floor",
              [this] { return MapTypeUtil::isInBossFamily() && SceneController::getMainPlayerSo() && isInGame(); });
    awaitThat("its bosses", [] { return !BossFamilyController::getModel().getBossList().empty(); });
    for (int strike = 0; strike < 5; ++strike) {
        click("attack_btn");
        advance(1s);
    }
    backToHud();
    EXPECT_TRUE(takeErrors().empty());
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
    EXPECT_TRUE(takeErrors().empty());
}
