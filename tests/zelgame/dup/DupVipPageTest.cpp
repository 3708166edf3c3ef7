/*
 * Checks the page of the VIP dungeons from the server's list to the requests its buttons send.
 * panel() delivers the state and reset price of each vault, openPage() shows the page, and the
 * cards are then read and clicked by their cell paths. The list comes before the page is opened,
 * and a later panel() updates the page in place. Gold is shared state in MainPlayData and is set
 * before the reset that is to be judged by it.
 */
#include <gtest/gtest.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/Widget.h"
#include "protocol/DupProtocol.h"
#include "support/InGame.h"
#include "support/PictureLook.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"
#include "zelgame/dup/view/dupView/DupView.h"
#include "zelgame/dup/view/dupView/DupVipView.h"
#include "zelgame/global/MainPlayData.h"

namespace {

// The sample's VIP dungeons: 3101 (VIP 1, level 20), 3102 (VIP 3, level 25), 3103 (VIP 6, level 30) and 3104
// (VIP 9, level 35); the player is at level 30.
class DupVipPage : public InGame {
protected:
    static constexpr int BRONZE = 3101, SILVER = 3102, GOLD = 3103, TOP = 3104;
    // The states as the server sends them. The pages of a card's button area are numbered
    // differently: states 0, 1, 2, 3 and 4 show pages 3, 0, 2, 1 and 4, so the two must not be
    // compared directly.
    enum State { NotReached = 0, Enterable = 1, Spent = 2, Sweepable = 3, SpentAfterReset = 4 };

    // The base has to set the game up first; the functions are then opened so that none of them
    // keeps the page shut.
    void SetUp() override {
        InGame::SetUp();
        openAllFunctions();
    }

    // The last number of an entry is the price of a reset in gold, which the card shows and the
    // question repeats.
    void panel(std::vector<DupVipState> list) { receive(SC_DUP_VIP_PANEL{.list = std::move(list)}); }
    void openPage() {
        open<DupView>(DupDefine::VipType);
        step();
    }
    int pageOf(std::string_view cellPath) {
        return widget<zel::StateContainer>(std::string(cellPath) + "/StateContainer_80").getState();
    }
};

// Each vault is guarded by a boss of its own, the one its run names: a figure that stands tall in its card, under the
// vault's name and within the card's edges, as a guard of a treasure should; not one of the small fry beside it.
TEST_F(DupVipPage, EachVaultShowsItsGuardStandingTallUnderItsName) {
    constexpr float SHORTEST = 150;
    panel({{BRONZE, Enterable, 20}, {SILVER, Enterable, 60}, {GOLD, Enterable, 120}, {TOP, NotReached, 180}});
    openPage();
    for (int cell = 0; cell < 4; ++cell) {
        const std::string path = "PagedGridView_84/" + std::to_string(cell);
        const engine::Rect card = widget(path).getDerivedRect();
        // Measures what is drawn of the guard and not its widget's frame, which could be large
        // enough around a small or empty picture.
        const engine::Rect guard = PictureLook::drawnArea(game().director(), widget(path + "/monster"));
        ASSERT_FALSE(guard.isEmpty()) << path;
        EXPECT_GE(guard.height, SHORTEST) << path;
        EXPECT_LE(guard.top(), widget(path + "/imgBossName").getDerivedRect().y) << path << ": over the vault's name";
        EXPECT_GE(guard.x, card.x) << path;
        EXPECT_LE(guard.right(), card.right()) << path;
    }
}

TEST_F(DupVipPage, EachCardShowsItsVipLooksAndStateAndOnlyEnterableOrSweepableOnesCallThePlayer) {
    panel({{BRONZE, Sweepable, 20}, {SILVER, Spent, 60}, {GOLD, Enterable, 120}, {TOP, NotReached, 180}});
    openPage();
    inspect<DupView>("vip");
    EXPECT_NEAR(textFrameOf("Label_80").x, widget("pgAward/0").getDerivedRect().x, 2)
        << "the awards' caption stands over the start of their row";
    // Positions count from 1 and cells from 0, so position 1 is cell 0, and a click on cell 2
    // later gives position 3.
    EXPECT_EQ(view<DupVipView>().getSelectedPosition(), 1);
    EXPECT_EQ(pageOf("PagedGridView_84/0"), 1) << "sweep";
    EXPECT_EQ(pageOf("PagedGridView_84/1"), 2) << "reset";
    EXPECT_EQ(pageOf("PagedGridView_84/2"), 0) << "challenge";
    EXPECT_EQ(pageOf("PagedGridView_84/3"), 3) << "not reached";
    EXPECT_EQ(widget<zel::StatePicture>("PagedGridView_84/2/bg").getState(), 2) << "the VIP 6 look";
    EXPECT_EQ(textOf("PagedGridView_84/1/lab2"), "60");
    EXPECT_NEAR(widget("PagedGridView_84/1/btnReset").getScreenCenter().y,
                widget("PagedGridView_84/0/btnSweep").getScreenCenter().y, 1)
        << "the reset stands at the height of the other cards' buttons";
    EXPECT_TRUE(DupMainController::getModel().getDupVo(DupDefine::VipType)->isDupCanChallenge());

    // Resets are still to be had in this list, yet nothing can be entered or swept, and that alone
    // decides whether the page calls the player.
    panel({{BRONZE, Spent, 20}, {SILVER, SpentAfterReset, 60}, {GOLD, Spent, 120}, {TOP, NotReached, 180}});
    EXPECT_EQ(pageOf("PagedGridView_84/1"), 4);
    EXPECT_FALSE(DupMainController::getModel().getDupVo(DupDefine::VipType)->isDupCanChallenge());
}

TEST_F(DupVipPage, AChallengeNeedsTheLevelAndASweepAsksTheServer) {
    // The server calls all but the first enterable, so the refusal of the last rests on the level
    // alone: it needs 35 and the player has 30. The third needs exactly 30 and is let through,
    // which fixes the limit as inclusive.
    panel({{BRONZE, Sweepable, 20}, {SILVER, Enterable, 60}, {GOLD, Enterable, 120}, {TOP, Enterable, 180}});
    openPage();
    click("PagedGridView_84/3/challenge");
    EXPECT_TRUE(showsText("该功能35级开启"));
    EXPECT_TRUE(sent<CS_DUP_APPLY>().empty());
    click("PagedGridView_84/2/challenge");
    EXPECT_EQ(lastSent<CS_DUP_APPLY>().dup_id, GOLD);
    click("PagedGridView_84/0/btnSweep");
    EXPECT_EQ(lastSent<CS_DUP_SWEEP>().dup_id, BRONZE);
}

TEST_F(DupVipPage, AResetShortOfGoldOffersTheRechargeAndAfterTheTickIsSentAtOnce) {
    panel({{BRONZE, Spent, 20}, {SILVER, Spent, 60}, {GOLD, Enterable, 120}, {TOP, NotReached, 180}});
    // Less than the 20 that the first reset costs, so the shortage is noticed before the question
    // and no request goes out.
    MainPlayData::get().gold = 10;
    openPage();
    click("PagedGridView_84/0/btnReset");
    EXPECT_TRUE(showsText("元宝不足"));
    EXPECT_TRUE(sent<CS_DUP_VIP_RESET>().empty());
    click("btn_cancel");

    MainPlayData::get().gold = 1000;
    click("PagedGridView_84/0/btnReset");
    EXPECT_TRUE(showsText("是否花费20元宝重置该副本"));
    // The tick has to be set before the confirmation, which takes it along; the next reset is then
    // sent without asking, although it costs 60 and not 20.
    click("checkBox");
    click("btn_sure");
    EXPECT_EQ(lastSent<CS_DUP_VIP_RESET>().dup_id, BRONZE);
    click("PagedGridView_84/1/btnReset");
    EXPECT_EQ(lastSent<CS_DUP_VIP_RESET>().dup_id, SILVER) << "no second question";
}

TEST_F(DupVipPage, ACardChosenShowsItsAwardsAndReopeningChoosesTheFirstAgain) {
    panel({{BRONZE, Enterable, 20}, {SILVER, Enterable, 60}, {GOLD, Enterable, 120}, {TOP, NotReached, 180}});
    openPage();
    click("PagedGridView_84/2");
    EXPECT_EQ(view<DupVipView>().getSelectedPosition(), 3);
    EXPECT_TRUE(isVisible("PagedGridView_84/2/imgChoice"));
    EXPECT_FALSE(isVisible("PagedGridView_84/0/imgChoice"));
    // The page has to be closed for good before it is opened again, hence the step between; the
    // third card's choice must not outlive it.
    game().ui().close("DupView");
    step();
    openPage();
    EXPECT_EQ(view<DupVipView>().getSelectedPosition(), 1);
    EXPECT_TRUE(isVisible("PagedGridView_84/0/imgChoice"));
}

}  // namespace
