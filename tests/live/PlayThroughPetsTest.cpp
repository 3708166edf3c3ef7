// The companions' road from the HUD: raised, fitted, merged and grown, then a battle in the arena and a dungeon won.
#include "live/support/PlayThrough.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetStarVo.h"
#include "zelgame/petAwakenDup/PetAwakenDupController.h"
#include "zelgame/petAwakenDup/model/PetAwakenDupModel.h"
#include "zelgame/petDungeon/model/PetDungeonModel.h"
#include "zelgame/petDungeonActivity/PetDungeonActivityController.h"
#include "zelgame/petDungeonActivity/model/PetDungeonActivityModel.h"
#include "zelgame/petFight/view/PetFightView.h"
#include "zelgame/petPVP/PetPVPController.h"
#include "zelgame/petPVP/model/PetPVPModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace {

constexpr int FIRST_STAR = 1;

Pet petAt(int position) {
    return PetModel::get().getPetInfoByIndex(position);
}

int starLevel() {
    const auto star = PetModel::get().getPetStarVo().getStarInfoById(FIRST_STAR);
    return star ? star->value : 0;
}

}  // namespace

TEST_F(PlayThrough, APetIsRaisedFittedMergedAndGrownThenWinsInTheArenaAndTheDungeon) {
    // Companions come from cards and draws at the player's level, and the modes open with it.
    gm("pet 101");
    gm("level 80");
    for (const char* pet : {"pet 102", "pet 104", "pet 103"}) gm(pet);
    awaitThat("four pets", [] { return PetModel::get().getPetCount() == 4; });
    gm("petkit");
    gm("growthmaterial");
    backToHud();

    tapHud("btnGirl");
    waitFor("PetNatureView");
    const int level = petAt(1)->getLevel();
    click("addexp");
    advance(1s);
    click("book3");
    awaitThat("a raise", [&] { return petAt(1)->getLevel() > level; });

    // The second companion is fitted to the player, and the show of it skipped.
    fitPet(2);

    // A free one is merged into the first.
    tapPetTab(PetConst::ViewTab::Merge);
    click("btnQuickAdd");
    advance(0.5s);
    click("btnMerge");
    advance(0.5s);
    // Merging away a companion of a higher level is asked about first.
    clickIfReachable("btn_sure");
    awaitThat("the merge", [] { return PetModel::get().getPetCount() == 3; });
    click("effectLayer");
    waitFor("PetMergeResultView");
    backToHud();

    // The first star of the companions' stars is lit and raised.
    tapHud("btnGirl");
    tapPetTab(PetConst::ViewTab::PetStar);
    advance(2s);
    click("wtStar01/click");
    awaitThat("the lit star", [] { return starLevel() == 1; });
    waitFor("PetStarUnlockView");
    advance(1s);
    click("btnClose");
    waitFor("PetStarDevView");
    click("btnLvUp");
    awaitThat("the raised star", [] { return starLevel() == 2; });
    backToHud();

    // A battle of the pet arena, from the activity hall's row.
    goFromHall(PlayHallDefine::ActivityIdList::JiangHuBang);
    waitFor("PetPVPMainView");
    awaitThat("the arena's cards", [] { return PetPVPController::getModel().getTargets().size() == 3; });
    advance(1s);
    const int rank = PetPVPController::getModel().getRank();
    click("card3/btnFight");
    awaitThat("the arena's result",
              [] { return game().ui().isOpened("PetPVPSuccessView") || game().ui().isOpened("PetPVPDefeatView"); });
    EXPECT_TRUE(game().ui().isOpened("PetPVPSuccessView")) << "the arena's last card is the weakest";
    click("btnOk");
    EXPECT_LT(PetPVPController::getModel().getRank(), rank);
    backToHud();

    // The pet dungeon's first stage, from its HUD button.
    tapHud("btnGirlDup");
    waitFor("PetDungeonMissionView");
    click("btnBegin");
    waitFor("PetDungeonPrewarView");
    click("btnChallenge");
    awaitThat("the dungeon's fight",
              [this] { return game().ui().isOpened("PetDungeonGetAwardView") || isVisible("btnSkip"); });
    if (!game().ui().isOpened("PetDungeonGetAwardView")) click("btnSkip");
    waitFor("PetDungeonGetAwardView");
    EXPECT_EQ(PetDungeonModel::get().getTopStage(), 1);
    click("btnReturn");
    advanceUntil([] { return !game().ui().isOpened<PetFightView>(); });
    backToHud();
}

TEST_F(PlayThrough, TheAwakeningDungeonsFirstStageIsWonFromThePetDungeonsButton) {
    for (const char* pet : {"pet 101", "pet 102", "pet 103"}) gm(pet);
    gm("level 60");
    awaitThat("the awakening formation",
              [] { return PetModel::get().getFormationPetCount(PetConst::FormationType::Awaken) == 3; });
    playWhatComes();
    tapHud("btnGirlDup");
    waitFor("PetDungeonMissionView");
    tapTab("PetAwakenDupView");
    click("btnStart");
    waitFor("PetDungeonPrewarView");
    click("btnChallenge");
    awaitThat("the awakening fight",
              [this] { return game().ui().isOpened("PetAwakenDupSuccessView") || isVisible("btnSkip"); });
    if (!game().ui().isOpened("PetAwakenDupSuccessView")) click("btnSkip");
    waitFor("PetAwakenDupSuccessView");
    EXPECT_EQ(PetAwakenDupController::getModel().getTopState(), 1);
    click(isVisible("btnExit") ? "btnExit" : "btnReceive");
    awaitThat("the fight's end", [] { return !game().ui().isOpened<PetFightView>(); });
    backToHud();
}

TEST_F(PlayThrough, ThePetBossOfTheCycleIsBeatenFromItsHudButton) {
    for (const char* pet : {"pet 101", "pet 102", "pet 103"}) gm(pet);
    gm("level 40");
    // Past the first week, whose buttons would fold the line, with the cycle's pet boss open.
    gm("openday 9");
    gm("cycle 1");
    gm("cyclenext");
    awaitThat("the pet boss's stages",
              [] { return !PetDungeonActivityController::getModel().getPetBossCfg(1).empty(); });
    awaitThat("its button", [this] { return isVisible("btnGrilDupLimit"); });
    playWhatComes();
    tapHud("btnGrilDupLimit");
    waitFor("PetBossView");
    click("btnFight");
    waitFor("PetDungeonPrewarView");
    click("btnChallenge");
    awaitThat("the boss fight", [this] { return game().ui().isOpened("PetBossPVESuccess") || isVisible("btnSkip"); });
    if (!game().ui().isOpened("PetBossPVESuccess")) click("btnSkip");
    waitFor("PetBossPVESuccess");
    EXPECT_EQ(PetDungeonActivityController::getModel().getCurStage(), 2);
    click("btnExit");
    awaitThat("the fight's end", [] { return !game().ui().isOpened<PetFightView>(); });
    backToHud();
}
