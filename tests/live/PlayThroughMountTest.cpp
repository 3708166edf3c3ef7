// The mount beyond its growth: an appearance card from the bag brings a figure, which is put on from the HUD's
// appearance window, and a step-jump item from the bag raises the mount's step once the player agrees.
#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "live/support/PlayThrough.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/changeAppearance/ChangeAppearanceController.h"
#include "zelgame/changeAppearance/model/AppearanceRow.h"
#include "zelgame/changeAppearance/model/ChangeAppearanceModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/mount/MountController.h"

namespace {

constexpr int RIDDEN_MOUNT = 1;
/// The card of the figure "追云天马", and that figure.
constexpr int FIGURE_CARD = 30010002;
constexpr int CARD_FIGURE = 10014;
/// The step-jump item that raises a mount at its third step.
constexpr int THIRD_STEP_JUMP = 1050003;
constexpr int JUMPED_STEP = 3;
/// The first step's material, and enough of it for three attempts, which cannot raise the step.
constexpr int FIRST_STEP_STONE = 2010001;
constexpr int STONES_AN_ATTEMPT = 2;
constexpr int THREE_ATTEMPTS = 3 * STONES_AN_ATTEMPT;

/// The position, from 0, of the figure in the appearance window's list of act figures, which runs by model.
int figurePlace(int modelId) {
    std::vector<int> figures;
    for (const AppearanceRow& row : ChangeAppearanceController::getModel().getActModelData(RIDDEN_MOUNT)) {
        if (row.isActFigure()) figures.push_back(row.modelId);
    }
    std::ranges::sort(figures);
    return static_cast<int>(std::ranges::find(figures, modelId) - figures.begin());
}

}  // namespace

class PlayThroughMount : public PlayThrough {
protected:
    void useFromTheBag(int tid) {
        tapBagItem(tid);
        click("wtUse/btn_use");
        advance(0.5s);
    }
};

TEST_F(PlayThroughMount, AFiguresCardFromTheBagIsRiddenFromTheAppearanceWindowAndAStepJumpRaisesTheMount) {
    gm("level 60");
    // The mount grown to its third step before, and the card and the item that activities gave.
    gm(fmt::format("mountstep {} {}", RIDDEN_MOUNT, JUMPED_STEP));
    gm(fmt::format("item {} 1", FIGURE_CARD));
    gm(fmt::format("item {} 1", THIRD_STEP_JUMP));
    awaitThat("the mount's step", [] { return MountController::get().getConsumeStep(RIDDEN_MOUNT) == JUMPED_STEP; });
    playWhatComes();

    useFromTheBag(FIGURE_CARD);
    awaitThat("the figure", [] {
        return static_cast<bool>(
            ChangeAppearanceController::getModel().getActFigureInfoByModelId(RIDDEN_MOUNT, CARD_FIGURE));
    });
    backToHud();

    tapHud("btnTransform");
    waitFor("ChangeAppearanceView");
    advance(0.5s);
    click("scActivity/btnNormal");
    click(fmt::format("dressList/{}", figurePlace(CARD_FIGURE)));
    advance(1s);
    click("btnTrans");
    awaitThat("the figure ridden", [] { return MainPlayData::get().ride == CARD_FIGURE; });
    backToHud();

    // The question's second button, "use it now", uses the item.
    useFromTheBag(THIRD_STEP_JUMP);
    waitFor("TipDialogView");
    EXPECT_EQ(textOf("btn_cancel"), "立即使用");
    click("btn_cancel");
    awaitThat("the jumped step", [] { return MountController::get().getConsumeStep(RIDDEN_MOUNT) == JUMPED_STEP + 1; });
    backToHud();
}

// A step-jump item that fits the mount's step is offered as it comes, and its prompt uses it and leads to the mount
// tab; one that the mount has outgrown is exchanged for step material from its own window.
TEST_F(PlayThroughMount, AFittingStepJumpIsOfferedAsItComesAndAnOutgrownOneIsExchanged) {
    constexpr int EXCHANGED_STONES = 10;
    gm("level 60");
    gm(fmt::format("mountstep {} {}", RIDDEN_MOUNT, JUMPED_STEP));
    awaitThat("the mount's step", [] { return MountController::get().getConsumeStep(RIDDEN_MOUNT) == JUMPED_STEP; });
    playWhatComes();

    // Before a first recharge, the first try at the step that the first recharge's item would jump points to it.
    tapHud("btnChar");
    waitFor("CharacterView");
    tapTab("MountContent");
    click("grow");
    waitFor("FlyUpItemUseTipsView");
    EXPECT_EQ(textOf("lbBtnTxt"), "前往查看");
    click("btnGoAndCheck");
    waitFor("ChargeGiftView");
    backToHud();

    gm(fmt::format("item {} 2", THIRD_STEP_JUMP));
    waitFor("FlyUpItemUseTipsView");
    EXPECT_EQ(textOf("lbBtnTxt"), "立即使用");
    click("btnGoAndCheck");
    awaitThat("the jumped step", [] { return MountController::get().getConsumeStep(RIDDEN_MOUNT) == JUMPED_STEP + 1; });
    waitFor("MountContent");
    backToHud();

    const std::int64_t stones = BagModel::get().getCntByItemTId(FIRST_STEP_STONE);
    useFromTheBag(THIRD_STEP_JUMP);
    waitFor("FlyUpItemExchangeView");
    click("btn_Exchange");
    awaitThat("the stones",
              [stones] { return BagModel::get().getCntByItemTId(FIRST_STEP_STONE) == stones + EXCHANGED_STONES; });
    EXPECT_EQ(BagModel::get().getCntByItemTId(THIRD_STEP_JUMP), 0);
    EXPECT_EQ(MountController::get().getConsumeStep(RIDDEN_MOUNT), JUMPED_STEP + 1);
    backToHud();
}

TEST_F(PlayThroughMount, WhatComesWaitsForTheMountGuidesGrowthUnderItsMaskAndLeavesByItsClosingStep) {
    gm("level 12");
    gm(fmt::format("mountstep {} 1", RIDDEN_MOUNT));
    gm(fmt::format("item {} {}", FIRST_STEP_STONE, THREE_ATTEMPTS));
    playWhatComes();
    // The next level opens mount advancement, whose guide leads from the HUD to the one-key growth.
    gm("level 13");
    tapGuide();
    tapGuide();
    playWhatComes();
    // The player cannot touch the window while it grows: the road waited, and the growth used every stone.
    EXPECT_LT(BagModel::get().getCntByItemTId(FIRST_STEP_STONE), STONES_AN_ATTEMPT);
    EXPECT_EQ(MountController::get().getConsumeStep(RIDDEN_MOUNT), 1);
    EXPECT_FALSE(game().ui().isOpened("CharacterView"));
    EXPECT_FALSE(GuideController::get().getGuideState());
}
