/*
 * Plays the pet battle modes through the real windows against a running server: the dungeon with
 * its automatic run, the awakening dungeon, the pet boss and the dreamland. Game master commands
 * set the stage, level or clock on the server, and the tests wait until the client's models show
 * the change before they click. The modes share one path, from a pre-battle window through a
 * skipped replay to a result window, which the fixture's helpers walk. The last tests cut the
 * connection while something changes on the server and check that the resume brings it to the
 * client.
 */
#include <map>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Time.h"
#include "devserver/topics/pet/PetStore.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/PetDreamlandProtocol.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/GuideModel.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/petAwakenDup/PetAwakenDupController.h"
#include "zelgame/petAwakenDup/model/PetAwakenDupModel.h"
#include "zelgame/petAwakenDup/view/PetAwakenDupEliteView.h"
#include "zelgame/petAwakenDup/view/PetAwakenDupResultViews.h"
#include "zelgame/petAwakenDup/view/PetAwakenDupView.h"
#include "zelgame/petDreamland/PetDreamlandController.h"
#include "zelgame/petDreamland/model/PetDreamlandModel.h"
#include "zelgame/petDreamland/view/PetDreamlandFightViews.h"
#include "zelgame/petDreamland/view/PetDreamlandFormationView.h"
#include "zelgame/petDreamland/view/PetDreamlandView.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/petDungeon/model/PetDungeonModel.h"
#include "zelgame/petDungeon/view/PetDungeonAutoView.h"
#include "zelgame/petDungeon/view/PetDungeonMissionView.h"
#include "zelgame/petDungeon/view/PetDungeonPrewarView.h"
#include "zelgame/petDungeon/view/PetDungeonResultViews.h"
#include "zelgame/petDungeonActivity/PetDungeonActivityController.h"
#include "zelgame/petDungeonActivity/model/PetDungeonActivityModel.h"
#include "zelgame/petDungeonActivity/view/PetBossResultViews.h"
#include "zelgame/petDungeonActivity/view/PetBossView.h"
#include "zelgame/petFight/PetFightController.h"
#include "zelgame/petFight/model/PetFightModel.h"
#include "zelgame/petFight/view/PetFightView.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace {

using namespace std::chrono_literals;

// The helpers build on one another: the fights go through watchSkipped, and waitForTheResume has a
// meaning just after cutAndWaitForTheServer, which notes the character to look for.
class PetDungeonPlay : public AgainstServer {
protected:
    void SetUp() override {
        AgainstServer::SetUp();
        gm("level 40");
        gm("gold 10000");
        for (const char* pet : {"pet 101", "pet 102", "pet 103"}) gm(pet);
        // The commands take effect on the client later. Waiting for three pets in both formations
        // keeps a test from opening a pre-battle window with empty seats.
        advanceUntil([] {
            return PetModel::get().getFormationPetCount(PetConst::FormationType::Dungeon) == 3 &&
                   PetModel::get().getFormationPetCount(PetConst::FormationType::Awaken) == 3;
        });
    }

    static PetDungeonModel& dungeon() { return PetDungeonModel::get(); }
    /// The pets came at their master's level, where their experience stops; the guides of what the new levels
    /// open would stand over the buttons.
    void raiseAboveThePets() {
        // Turned off before the level rises, since it is the new levels that would bring the
        // guides up.
        GuideController::getModel().showGuide = false;
        gm("level 45");
        advanceUntil([] { return MainPlayData::get().level == 45; });
    }
    /// Each pet of the dungeon formation, by its level and experience.
    static std::map<std::string, std::pair<int, std::int64_t>> standing() {
        // The pairs compare by level first and by experience second. A pet that goes from level 40
        // with 900 to level 41 with 10 therefore counts as grown, though its experience figure is
        // smaller.
        std::map<std::string, std::pair<int, std::int64_t>> pets;
        for (const FormationMember& member : PetModel::get().getFormationInfo(PetConst::FormationType::Dungeon)) {
            // A seat whose id belongs to no known pet is left out of the map.
            if (const Pet pet = PetModel::get().getPetInfo(member.id))
                pets[member.id] = {pet->getLevel(), pet->getExp()};
        }
        return pets;
    }
    static PetAwakenDupModel& awaken() { return PetAwakenDupController::getModel(); }

    /// From the pre-battle window to the end of the replay, skipped.
    void fightThroughThePrewar() {
        advanceUntil([&] { return isOpen<PetDungeonPrewarView>(); });
        click("btnChallenge");
        watchSkipped();
    }
    // Covers the result windows of the dungeon, the pet boss and the awakening dungeon, won or
    // lost, so one helper serves all of these modes. The dreamland has its own window and its own
    // loop.
    bool resultIsOpen() {
        return isOpen<PetDungeonGetAwardView>() || isOpen<PetDungeonDefeatView>() || isOpen<PetBossPVESuccess>() ||
               isOpen<PetAwakenDupSuccessView>() || isOpen<PetAwakenDupFailedView>();
    }
    /// A short fight may end before its skip button shows.
    void watchSkipped() {
        advance(1s);
        // Waiting for the button alone would never end when the fight is over first. The result is
        // asked again before the click for the same reason.
        advanceUntil([&] { return resultIsOpen() || (isOpen<PetFightView>() && isVisible("btnSkip")); });
        if (!resultIsOpen()) click("btnSkip");
    }
    /// Cuts the connection and waits until the server has let the session go.
    void cutAndWaitForTheServer() {
        // Stored now, because the server is asked for this character again after the session has
        // gone.
        _cutCharacter = session().character->id();
        cutConnection();
        // The server may notice the cut late. Without this wait the old session could still be
        // found, and waitForTheResume would return before any resume.
        advanceUntil([&] { return !server.playerOf(_cutCharacter); });
    }
    // Does not reconnect by itself: it lets time pass until the client has come back and the
    // server knows the character again.
    void waitForTheResume() {
        advanceUntil([&] { return static_cast<bool>(server.playerOf(_cutCharacter)); });
    }
    /// The stage window, as the dungeon's entrance opens it.
    void openTheMissions() {
        PetDungeonController::get().openEnter();
        advanceUntil([this] { return isOpen<PetDungeonMissionView>(); });
    }
    // The stage given is the last one passed, so 0 makes the first stage the next to fight and 29
    // the thirtieth.
    void setTopStage(int stage) {
        gm("petdungeon " + std::to_string(stage));
        advanceUntil([stage] { return dungeon().getTopStage() == stage; });
    }

private:
    std::string _cutCharacter;
};

TEST_F(PetDungeonPlay, FightsWinsLosesAndReplaysFromTheHudButton) {
    // Comes first because pets at their master's level gain no experience, and the growth checked
    // below could not show.
    raiseAboveThePets();
    // Taken before the fight, so the experience of the stage is the difference.
    const auto before = standing();
    setTopStage(0);
    click("btnGirlDup");
    advanceUntil([&] { return isOpen<PetDungeonMissionView>(); });
    click("btnBegin");
    fightThroughThePrewar();
    advanceUntil([&] { return isOpen<PetDungeonGetAwardView>(); });
    EXPECT_EQ(dungeon().getTopStage(), 1);
    EXPECT_TRUE(showsText("第一章第1关"));
    // The stage's experience that the window counts up has come to every pet of the formation.
    EXPECT_TRUE(showsText("+260"));
    const auto after = standing();
    // Equal sizes make sure that at() finds every pet in the loop that follows.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [id, figures] : before) EXPECT_GT(after.at(id), figures) << id;
    click("btnReturn");
    advanceUntil([&] { return isOpen<PetDungeonMissionView>() && !isOpen<PetFightView>(); });

    setTopStage(29);
    openTheMissions();
    // With 29 stages passed the window must open by itself on the chapter of the next one, without
    // a click on a chapter.
    EXPECT_EQ(view<PetDungeonMissionView>().getChapter(), 3);
    click("btnBegin");
    fightThroughThePrewar();
    advanceUntil([&] { return isOpen<PetDungeonDefeatView>(); });
    // A lost fight must leave the top stage as it was.
    EXPECT_EQ(dungeon().getTopStage(), 29) << "the last stage is far too strong";
    click("btnReplay");
    watchSkipped();
    // The replay runs the same fight again, so it has to end at the window of defeat a second
    // time.
    advanceUntil([&] { return isOpen<PetDungeonDefeatView>(); });
    click("btnStop");
    EXPECT_FALSE(isOpen<PetFightView>());
}

// After the game master's roster every open seat holds the strongest, the benches too: the stage is fought at once,
// with no 有更强的美人未上阵 over the pre-battle window, and the arena fights with the same seven.
TEST_F(PetDungeonPlay, AfterTheGameMastersRosterAStageIsFoughtWithoutAskingForStrongerCompanions) {
    // Used here for turning the guides off; the level it sets is raised further at once.
    raiseAboveThePets();
    gm("level 300");
    gm("pets");
    // The server's own list, taken by reference, so the wait below compares the client with what
    // the server holds at that moment.
    const auto& held = dev::PetStore::petsOf(session());
    constexpr int GRID_AND_BENCHES = 7;
    advanceUntil([&] { return PetModel::get().getPetCount() == static_cast<int>(held.size()); });
    advance(1s);
    // The count includes the benches, so a bench left empty shows as fewer than seven.
    for (const int type : {PetConst::FormationType::Dungeon, PetConst::FormationType::PVP})
        EXPECT_EQ(PetModel::get().getFormationPetCount(type), GRID_AND_BENCHES) << "formation kind " << type;
    setTopStage(0);
    openTheMissions();
    click("btnBegin");
    advanceUntil([&] { return isOpen<PetDungeonPrewarView>(); });
    click("btnChallenge");
    // Asked right after the click, where the question would stand. The wait for the fight window
    // then proves that nothing else held the fight back.
    EXPECT_FALSE(showsText("有更强的美人未上阵"));
    advanceUntil([&] { return isOpen<PetFightView>(); });
}

// The pets fight with the life that the pet window shows, what their talents add to battle pets as the talent page
// lists it (墨羽's talent adds life in battle), and what 药香's round-battle talent gives the whole side (its talent
// page: 回合战中，全队生命提升600点).
TEST_F(PetDungeonPlay, ThePetsFightWithTheLifeOfTheirWindowAndTheGainsOfTheirTalentsToBattlePets) {
    // The gain of the side's round-battle talent at level 1. It is added once to every fighter of
    // the camp, while the gains of the talents for battle pets differ from pet to pet.
    constexpr std::int64_t SIDE_LIFE = 600;
    // The fourth pet, beside the three of SetUp. Its talent 3113 is one that adds life to battle
    // pets.
    gm("pet 113");
    advanceUntil([] { return PetModel::get().getFormationPetCount(PetConst::FormationType::Dungeon) == 4; });
    setTopStage(0);
    click("btnGirlDup");
    advanceUntil([&] { return isOpen<PetDungeonMissionView>(); });
    click("btnBegin");
    fightThroughThePrewar();
    advanceUntil([&] { return resultIsOpen(); });

    // The model still holds the report after the replay has been skipped, so it can be compared
    // with the pet models here.
    const auto& report = PetFightController::getModel().getBattleInfo();
    ASSERT_TRUE(report);
    int withGain = 0;
    for (const auto* group : {&report->attack_camp.members, &report->attack_camp.substitutes}) {
        for (const BattleMember& member : *group) {
            const Pet pet = PetModel::get().getPetInfoByTid(member.pet_tid);
            ASSERT_TRUE(pet) << member.pet_tid;
            // Sums what this pet's own talents add to the life of battle pets; entries for other
            // attributes are passed over.
            std::int64_t gain = 0;
            for (const PetSkill& talent : pet->getSkillList()) {
                for (const AttrEntry& entry : talent->getAddAttrToPetList())
                    if (entry.type == AttributeConsts::UPDATE_MAX_HP) gain += entry.value;
            }
            withGain += gain > 0;
            // With a life of 5000 in the window and a gain of 100, the report has to say 5000 +
            // 100 + 600 = 5700. A pet without such a talent has to say 5600.
            EXPECT_EQ(member.hp_max, pet->getAttrByKey(AttributeConsts::UPDATE_MAX_HP) + gain + SIDE_LIFE)
                << member.name;
        }
    }
    // Exactly one pet must have had a gain. With none, the equation above would hold for everyone
    // without testing the talents at all.
    EXPECT_EQ(withGain, 1);
}

TEST_F(PetDungeonPlay, ARunFliesIntoTheHudIsFinishedAtOnceAndCollected) {
    raiseAboveThePets();
    // Six stages passed give the automatic run its length, which the finished run is compared with
    // below.
    setTopStage(6);
    openTheMissions();
    click("btnAuto");
    advanceUntil([&] { return isOpen<PetDungeonAutoView>(); });
    click("btnStart");
    advanceUntil([] { return dungeon().isAutoFighting(); });
    advance(1s);
    click("btn_close");
    advanceUntil([&] { return !isOpen<PetDungeonAutoView>(); });
    // Closing the window does not stop the run. It goes on behind the button on the main screen,
    // which opens the window again.
    ASSERT_TRUE(isVisible("btnBreak"));
    click("btnBreak");
    advanceUntil([&] { return isOpen<PetDungeonAutoView>(); });
    // Moves the run on without waiting for its real time, so that at least one stage is done
    // before the rest is finished at once.
    gm("petdungeonnext");
    advanceUntil([] { return dungeon().getMaxAutoStage() >= 1; });
    click("btnFinish");
    click("btn_sure");
    advanceUntil([] { return !dungeon().isAutoFighting(); });
    EXPECT_EQ(dungeon().getMaxAutoStage(), 6);
    // Read after the run has ended and before it is collected, so the growth belongs to the
    // collecting.
    const auto before = standing();
    click("btnCollect");
    advanceUntil([&] { return isOpen<PetDungeonGetAwardView>(); });
    EXPECT_FALSE(PetDungeonController::get().canGetAward());
    for (const auto& [id, figures] : before) EXPECT_GT(standing().at(id), figures) << "the run's experience: " << id;
    click("btnConfirmAuto");
    // What was collected is banked no more when the state comes again after a cut.
    cutAndWaitForTheServer();
    waitForTheResume();
    // A fixed time and not a condition: the values expected are already 0 before the cut, so a
    // wait for them would return before the resumed state had come.
    advance(1s);
    EXPECT_EQ(dungeon().getMaxAutoStage(), 0);
    EXPECT_FALSE(PetDungeonController::get().canGetAward());
}

TEST_F(PetDungeonPlay, TheAwakeningTabChallengesSweepsBuysAndFightsAnElite) {
    // The level at which the awakening dungeon opens.
    gm("level 60");
    PetDungeonController::get().openEnter(PetDungeonConst::ViewIndex::Awaken);
    advanceUntil([&] { return isOpen<PetAwakenDupView>(); });
    for (int stage = 1; stage <= 3; ++stage) {
        click("btnStart");
        fightThroughThePrewar();
        advanceUntil([&] { return isOpen<PetAwakenDupSuccessView>(); });
        // The result window may show either button, so the one that is visible is clicked.
        click(isVisible("btnExit") ? "btnExit" : "btnReceive");
        advanceUntil([stage] { return awaken().getTopState() == stage; });
        // The fight window has to be gone before the next turn of the loop clicks the start button
        // beneath it.
        advanceUntil([&] { return !isOpen<PetFightView>(); });
    }
    // Opens the tab on stage 1, which has been passed. The same start button now sweeps, so the
    // result comes with neither a pre-battle window nor a replay.
    PetDungeonController::get().openEnter(PetDungeonConst::ViewIndex::Awaken, 1);
    advance(0.5s);
    click("btnStart");
    advanceUntil([&] { return isOpen<PetAwakenDupSuccessView>(); });
    // Once by the challenge in the loop and once by the sweep: both count towards the day's
    // passes.
    EXPECT_EQ(awaken().getLvTimes(1).passedToday, 2);
    click(isVisible("btnExit") ? "btnExit" : "btnReceive");

    // Read after the challenges and the sweep, so the purchase is measured as exactly one more
    // than what was left.
    const int before = awaken().getRemainChallengeTimes();
    click("wtHeader/btnAdd");
    click("btn_sure");
    advanceUntil([before] { return awaken().getRemainChallengeTimes() == before + 1; });
    EXPECT_EQ(awaken().getBuyTimes(), 1);

    click("btnElite");
    advanceUntil([&] { return isOpen<PetAwakenDupEliteView>(); });
    click("lvCards/0/btnChallenge");
    fightThroughThePrewar();
    // Either outcome will do, as the point is that an elite can be challenged and its fight
    // reaches a result.
    advanceUntil([&] { return isOpen<PetAwakenDupSuccessView>() || isOpen<PetAwakenDupFailedView>(); });
}

TEST_F(PetDungeonPlay, ThePetBossIsFoughtAndSweptFromItsHudButtonWhileTheLoopRuns) {
    gm("openday 9");  // past the first week, whose buttons would fold the line
    gm("cycle 1");
    gm("cyclenext");
    // Three things arrive separately: the open activity, the boss's configuration and the button.
    // The click needs all of them.
    advanceUntil([] { return LoopActivityController::get().checkIsOpen(LoopActivityDefine::TypeGirlDup); });
    advanceUntil([] { return !PetDungeonActivityController::getModel().getPetBossCfg(1).empty(); });
    advanceUntil([&] { return isVisible("btnGrilDupLimit"); });
    advance(1s);  // the buttons of its line slide to their places
    click("btnGrilDupLimit");
    advanceUntil([&] { return isOpen<PetBossView>(); });
    click("btnFight");
    fightThroughThePrewar();
    // Defeat is awaited too, so that a lost fight fails at the assertion with its message and not
    // by a wait that runs out.
    advanceUntil([&] { return isOpen<PetBossPVESuccess>() || isOpen<PetDungeonDefeatView>(); });
    ASSERT_TRUE(isOpen<PetBossPVESuccess>()) << "the first boss is weak";
    // This is the stage to fight next and not the last one passed, unlike the dungeon's top stage:
    // after the first win it is 2.
    EXPECT_EQ(PetDungeonActivityController::getModel().getCurStage(), 2);
    click("btnExit");
    advanceUntil([&] { return !isOpen<PetFightView>(); });
    // The stage just won was fought today, so there is nothing to sweep yet.
    EXPECT_FALSE(PetDungeonActivityController::get().checkSweepState());

    // A new day of the round starts at the first stage, and what was passed before is swept at once.
    gm("newday");
    advanceUntil([] { return PetDungeonActivityController::get().checkSweepState(); });
    EXPECT_EQ(PetDungeonActivityController::getModel().getCurStage(), 1);
    click("btnSweep");
    advanceUntil([&] { return isOpen<PetBossPVESuccess>(); });
    // The sweep takes the one stage passed before, which moves the current stage from 1 to 2
    // without a fight.
    EXPECT_EQ(PetDungeonActivityController::getModel().getCurStage(), 2);
    click("btnReceive");
    advanceUntil([&] { return !isOpen<PetBossPVESuccess>(); });

    gm("petbosssweep 5");
    advanceUntil([] { return PetDungeonActivityController::get().checkSweepState(); });
    click("btnSweep");
    advanceUntil([&] { return isOpen<PetBossPVESuccess>(); });
    // With the sweep set to reach stage 5, one click passes the stages in between and stops there.
    EXPECT_EQ(PetDungeonActivityController::getModel().getCurStage(), 5);
    click("btnReceive");
}

TEST_F(PetDungeonPlay, TheDreamlandIsAttackedWithItsFormationAndPaysWhenItsActivityEnds) {
    // Brings the server's clock into the hours of the dreamland's activity, which the wait then
    // sees open.
    gm("clockto 19 31");
    advanceUntil(
        [] { return PlayHallController::getModel().checkIsActivityIng(PlayHallDefine::ActivityIdList::PetDreamland); });
    advance(1s);
    // The notice of the activity may stand over the screen; it is closed if it has come up.
    if (game().ui().isOpened("ActivityNoticeView")) click("btnClose");
    PetDreamlandController::get().openEnter();
    advanceUntil([&] { return isOpen<PetDreamlandView>(); });
    click("btnFormation");
    advanceUntil([&] { return isOpen<PetDreamlandFormationView>(); });
    click("btnOneKey");
    click("btn_sure");
    // The one-key button fills the formation with the three pets that SetUp gave.
    advanceUntil([] { return PetDreamlandController::getModel().getFormation().size() == 3; });
    click("btnReturn");
    // Read before the attack, so the damage shows as a fall in the boss's life.
    const std::int64_t before = PetDreamlandController::getModel().getBossHp();
    click("btnFight");
    advanceUntil([&] { return isOpen<PetFightView>(); });
    // The replay stops at break windows whose number depends on the fight. Each is dismissed by a
    // click on its mask, and the wait for its closing keeps the same window from being clicked
    // twice.
    while (!isOpen<PetDreamlandFightResultView>()) {
        advanceUntil([&] { return isOpen<PetDreamlandBreakView>() || isOpen<PetDreamlandFightResultView>(); });
        if (isOpen<PetDreamlandBreakView>()) {
            click("mask");
            advanceUntil([&] { return !isOpen<PetDreamlandBreakView>(); });
        }
    }
    EXPECT_LT(PetDreamlandController::getModel().getBossHp(), before);
    EXPECT_GT(PetDreamlandController::getModel().getTotalDamage(), 0);
    click("btnQuit");
    advanceUntil([&] { return !isOpen<PetFightView>(); });
    // An attack before the cool-down has run out is told how long it still waits, as the cool-down panel tells it.
    click("btnFight");
    advance(0.5s);
    // The text for no cool-down must not appear while one is running; the next line looks for the
    // one that tells the wait.
    EXPECT_FALSE(showsText("当前没有冷却时间"));
    EXPECT_TRUE(showsText("后可再次挑战"));

    // Past the end of the activity, which makes the server settle it and the client open the final
    // result.
    gm("clockto 21 01");
    advanceUntil([&] { return isOpen<PetDreamlandOverResultView>(); });
    click("btnQuit");
}

// What the modes told while the connection was cut went to nobody; the resume brings it: a blow that another dealt
// the dreamland's boss, and the runs of a day that began meanwhile.
TEST_F(PetDungeonPlay, AResumeBringsTheDreamlandsBossAsAnotherLeftItDuringTheCut) {
    gm("clockto 19 31");
    advanceUntil(
        [] { return PlayHallController::getModel().checkIsActivityIng(PlayHallDefine::ActivityIdList::PetDreamland); });
    advance(1s);
    // The boss's life as this client knows it before the cut. No one has attacked yet, so any blow
    // must bring it lower.
    const std::int64_t full = PetDreamlandController::getModel().getBossHp();
    // A second player who talks to the server directly, and so can go on playing while the client
    // is cut off.
    RawPlayer rival(server, "对手");
    rival.gm("pet 101");
    std::vector<DreamlandFormationEntry> formation;
    for (const PetRecord& pet : dev::PetStore::petsOf(rival.character())) formation.push_back({pet.id});
    // The formation is set before the cut and the attack comes after it, so the blow falls in the
    // time when the client hears nothing.
    rival.send(CS_DREAMLAND_FORMATION_UPDATE{formation});
    cutAndWaitForTheServer();
    rival.send(CS_DREAMLAND_START_FIGHT{});
    const auto blows = rival.received<SC_IMMEDIATE_VALUE_UPDATE>();
    ASSERT_FALSE(blows.empty());
    // The last update that the rival received holds the boss's life after the blow, and this is
    // the value the resume must bring.
    const std::int64_t left = blows.back().list.front().value;
    // Makes sure that the blow did change the life. Were it equal, the final wait would be met by
    // the old value and prove nothing.
    ASSERT_LT(left, full);
    waitForTheResume();
    advanceUntil([left] { return PetDreamlandController::getModel().getBossHp() == left; });
}

TEST_F(PetDungeonPlay, AResumeJustAfterMidnightBringsTheNewDaysRunsAndChallenges) {
    gm("level 60");  // where the awakening dungeon opens
    advanceUntil([] { return MainPlayData::get().level == 60; });
    setTopStage(6);
    PetDungeonController::get().sendStartAutoFight();
    // Each mode is first brought to a state that a new day resets. The run and the purchase stand
    // at 1 here, so the 0 awaited later can come from the new day alone.
    advanceUntil([] { return dungeon().getAutoFightTimes() == 1; });
    PetAwakenDupController::get().csBuyChallengeTimes();
    advanceUntil([] { return awaken().getBuyTimes() == 1; });
    gm("cycle 1");
    gm("cyclenext");
    advanceUntil([] { return LoopActivityController::get().checkIsOpen(LoopActivityDefine::TypeGirlDup); });
    gm("petbossstage 3");
    // Stage 3 means that two stages have been passed, which the new day then offers for sweeping.
    advanceUntil([] { return PetDungeonActivityController::getModel().getCurStage() == 3; });
    gm("clockto 23 59");
    // The cut falls a frame before midnight, and the client is back a frame or two after it.
    const auto midnight = static_cast<double>(Time::getNextDayZeroTime(server.wholeNow()));
    // Stops within one frame of midnight, so the day changes while the server has no session for
    // the character.
    advanceUntil([&] { return server.now() >= midnight - FRAME; });
    cutAndWaitForTheServer();
    waitForTheResume();
    // If the client were back before midnight, it would be told of the new day in the ordinary way
    // and the resume would not be tested.
    ASSERT_GE(server.now(), midnight);
    advanceUntil([] { return dungeon().getAutoFightTimes() == 0; });
    advanceUntil([] { return awaken().getBuyTimes() == 0; });
    // The pet boss starts the new day at its first stage, with the two passed before to sweep.
    advanceUntil([] { return PetDungeonActivityController::get().checkSweepState(); });
    EXPECT_EQ(PetDungeonActivityController::getModel().getCurStage(), 1);
}

}  // namespace
