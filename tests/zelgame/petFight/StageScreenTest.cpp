/*
 * Plays one short battle through the controller under different fight setups and checks what the
 * screen takes from the mode: title, reward and tips, stage strip, progress bar and background.
 * Several tests play one setup after another on the same open screen, so a fight must replace what
 * the last one put there. Before a picture is inspected, the test waits for the skip button, which
 * appears when the walk-in is over, and then for the after-images to fade.
 */
#include "platform/ui/Label.h"
#include "platform/ui/bars/ProgressBar.h"
#include "support/InGame.h"
#include "support/PictureLook.h"
#include "zelgame/petFight/BattleReports.h"
#include "zelgame/petFight/PetFightController.h"
#include "zelgame/petFight/view/PetFightView.h"
#include "zelgame/tip/view/pet/TipPetShowViews.h"

namespace {

using namespace BattleReports;

class StageScreen : public InGame {
protected:
    // The report is the same for every setup: one action takes 10 of pet 2's 1000 health.
    // Differences on the screen therefore come from the setup alone.
    void play(const FightSetup& setup) {
        PetFightController::get().playPetBattle(skirmish({attack(1, 1, 0, {hurt(2, 10)})}), setup);
    }
    // Labels are compared with their markup, so a title that loses its alignment fails just as a
    // wrong name does.
    static std::string centred(const std::string& title) { return "<text align='center'>" + title + "</text>"; }
    std::string background() { return widget<zel::Picturebox>("fightArea/imgBg").getPictureName(); }
};

TEST_F(StageScreen, TitlesComeFromTheStageTablesOfEachMode) {
    struct Case {
        FightSetup setup;
        std::string title;
        bool levelReward;
        bool tips;
    };
    // The dungeon's chapters hold ten stages: 25 is the fifth of chapter 3, and 10 is the tenth of
    // chapter 1, not the start of chapter 2. The reward shows in the first two cases but not for
    // stage 47, though it is a dungeon stage as well.
    const std::vector<Case> cases{
        {FightSetup::dungeon(25), "第三章5关", true, false},
        {FightSetup::report(PetFightConst::FightType::Dungeon, 10), "第一章10关", true, false},
        {FightSetup::dungeon(47), "第五章7关", false, false},
        {FightSetup::petBoss(7), "第7关", false, false},
        {FightSetup::petAwaken(3), "烈焰余烬", false, true},
        {FightSetup::dreamland({pet(1, 4)}, 2), "幻月回廊", false, false},
    };
    // The cases run on one screen, so the reward shown for the second must be hidden again by the
    // third.
    for (const Case& stage : cases) {
        play(stage.setup);
        SCOPED_TRACE(stage.title);
        EXPECT_EQ(textOf("labelTitle"), centred(stage.title));
        EXPECT_EQ(isVisible("wtLevelReward"), stage.levelReward);
        EXPECT_EQ(isVisible("wtPlayTips"), stage.tips);
    }
}

// The title's box stands over the round's count; its text draws as much on either side of that middle.
TEST_F(StageScreen, EachFightsTitleStandsOverTheMiddleOfTheStrip) {
    for (const FightSetup& setup :
         {FightSetup::pvp(), FightSetup::dungeon(25), FightSetup::dreamland({pet(1, 4)}, 2)}) {
        play(setup);
        SCOPED_TRACE(textOf("labelTitle"));
        zel::Widget& title = widget("labelTitle");
        const engine::Rect box = title.getDerivedRect();
        ASSERT_NEAR(box.center().x, widget("roundNum").getDerivedRect().center().x, 1);
        const float half = box.width / 2;
        const int left = PictureLook::pixelsDrawnOver(game().director(), title, {box.x, box.y, half, box.height});
        const int right =
            PictureLook::pixelsDrawnOver(game().director(), title, {box.x + half, box.y, half, box.height});
        // A blank title would count 0 on both sides and pass the comparison below.
        ASSERT_GT(left + right, 0);
        // Characters differ in their strokes, so a quarter of the sum is allowed: of 400 pixels,
        // 250 against 150 still passes.
        EXPECT_NEAR(left, right, (left + right) / 4);
    }
    play(FightSetup::pvp());
    advanceUntil([this] { return isVisible("btnSkip"); });
    advance(AFTER_IMAGES_FADE);
    inspect<PetFightView>("arena");
}

// Each mode numbers the stages of the chapter fought, marks the one fought and fills its bar up to it.
TEST_F(StageScreen, TheStripShowsTheChaptersStagesAndTheBarReachesTheOneFought) {
    struct Case {
        FightSetup setup;
        std::vector<std::string> stages;
        double bar;
    };
    // The chapters differ in length: ten dungeon stages, five boss stages and four awakening
    // stages. Stage 8 is thus the last of 5 to 8, while boss stage 7 is the second of 6 to 10.
    const std::vector<Case> cases{
        {FightSetup::dungeon(15), {"11", "12", "13", "14", "15", "16", "17", "18", "19", "20"}, 340},
        {FightSetup::petBoss(7), {"6", "7", "8", "9", "10"}, 200},
        {FightSetup::petAwaken(8), {"5", "6", "7", "8"}, 740},
    };
    for (const Case& stage : cases) {
        play(stage.setup);
        SCOPED_TRACE(stage.stages.front());
        std::vector<std::string> shown;
        std::string marked;
        // Hidden points are passed over, since the strip may hold more of them than the chapter
        // has stages.
        for (const auto& point : widget("stagePoints").getWidgets()) {
            if (!point->isVisible()) continue;
            shown.push_back(point->getChild<zel::Label>("stageNum")->getText());
            if (point->getChild("battleIcon")->isVisible()) marked = shown.back();
        }
        EXPECT_EQ(shown, stage.stages);
        EXPECT_EQ(marked, stage.setup.type == PetFightConst::FightType::Dungeon   ? "15"
                          : stage.setup.type == PetFightConst::FightType::PetBoss ? "7"
                                                                                  : "8");
        // The target is read, not the value drawn, because no time has passed since the fight
        // began.
        EXPECT_DOUBLE_EQ(widget<zel::ProgressBar>("passProgress/pb").getTargetValue(), stage.bar);
    }
    advanceUntil([this] { return isVisible("btnSkip"); });
    advance(AFTER_IMAGES_FADE);
    inspect<PetFightView>("awakening");
}

TEST_F(StageScreen, AwakeningStagesAndDreamsHaveTheirOwnBackgrounds) {
    play(FightSetup::petAwaken(3));
    EXPECT_EQ(background(), "jpg/img_turnbattlescene_Ice.jpg");
    EXPECT_EQ(textOf("rlabTipsText"), "15回合内击败全部敌人");
    EXPECT_FALSE(widget("wtPlayTips").getDerivedRect().intersects(widget("topBar").getDerivedRect()));
    play(FightSetup::dreamland({pet(1, 4)}, 3));
    EXPECT_EQ(background(), "jpg/img_turnbattlescene_Thunder.jpg");
}

TEST_F(StageScreen, TheChaptersRewardOpensThePetCardsTip) {
    play(FightSetup::dungeon(3));
    ASSERT_TRUE(isVisible("wtLevelReward"));
    // What a stage adds stands clear of the currency bar, of the strip of names, fury and rounds under it, and of the
    // skip button.
    advanceUntil([this] { return isVisible("btnSkip"); });
    advance(AFTER_IMAGES_FADE);
    inspect<PetFightView>("dungeon");
    for (const std::string_view added : {"wtLevelReward", "scFightType"}) {
        for (const std::string_view part : {"bar", "topBar", "btnSkip"})
            EXPECT_FALSE(widget(added).getDerivedRect().intersects(widget(part).getDerivedRect())) << added << part;
    }
    if (PictureLook::READS_PIXELS) {
        zel::Widget& backdrop = widget("fightArea/imgBg");
        // The backdrop lies under the whole area and would count as drawn beneath the reward. It
        // is shown again before the click.
        backdrop.setVisible(false);  // what the stage draws besides its fighters
        EXPECT_EQ(PictureLook::pixelsDrawnOverStrokes(game().director(), widget("wtLevelReward"), widget("fightArea")),
                  0)
            << "the reward covers no fighter, plate or bar";
        backdrop.setVisible(true);
    }
    click("wtLevelReward");
    EXPECT_TRUE(isOpen<TipSeniorPetShowView>()) << "a card of the third step has the senior tip";
}

TEST_F(StageScreen, AnAwakeningStageWithoutARowKeepsTheStageTitle) {
    play(FightSetup::petAwaken(77));
    EXPECT_EQ(textOf("labelTitle"), centred("第77关"));
    // The missing row is reported once, and the title falls back on the bare stage number.
    EXPECT_EQ(takeErrors().size(), 1U);
}

}  // namespace
