/*
 * Plays the bond windows through a running client, then sends training requests straight to the
 * server to see them refused. The first test is one chain in which each step needs the one before:
 * three effects activated, three levels trained, one break made, and only then the shield and the
 * totals compared. After most clicks it waits on the client's FettersModel, so that the next click
 * meets the new state. The second test opens no window and reads the server's replies through a
 * RawPlayer.
 */
#include <algorithm>

#include "devserver/topics/bag/Bag.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "schema/fetters.h"
#include "zelgame/fetters/FettersController.h"
#include "zelgame/fetters/model/FettersDefine.h"
#include "zelgame/fetters/model/FettersModel.h"
#include "zelgame/fetters/view/FettersTotalAttrView.h"
#include "zelgame/fetters/view/FettersUpgradeView.h"
#include "zelgame/fetters/view/FettersView.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"

namespace {

// Activated and trained in the first test, but left without effects in the second, where it is the
// bond that is not complete.
constexpr int FOUR_PET_BOND = 1002;

class FettersPlay : public AgainstServer {
protected:
    // Static, so that the captureless lambdas given to advanceUntil can call it.
    static FettersModel& model() { return FettersController::getModel(); }
};

TEST_F(FettersPlay, ABondIsActivatedEffectByEffectThenTrainedThroughALevelAndABreak) {
    gm("level 80");
    gm("fetterkit");
    // All four pets have to count as active before the window is opened, as the effects of this
    // bond are activated next.
    advanceUntil([] { return model().getPetActiveNum(FOUR_PET_BOND) == 4; });
    click("btnSwitch");
    advance(std::chrono::seconds(1));
    click("btnFetters");
    advanceUntil([] { return static_cast<bool>(game().ui().findView<FettersView>()); });
    advance(std::chrono::milliseconds(500));

    // The window opens at the first bond that can be activated: 1001, which needs both its pets.
    for (int effect = 1; effect <= 3; ++effect) {
        // Checked anew in each round, so the loop does not rely on the selection staying where it
        // was after an activation.
        if (game().ui().findView<FettersView>()->getSelectIndex() != 2) {
            click("lvCards/card2/face");
            advance(std::chrono::milliseconds(300));
        }
        click("detailsItem2/scLower/btnActive");
        // Waits for the exact count, 1, 2 and then 3, so a click that activates nothing cannot
        // pass for the next effect.
        advanceUntil([effect] { return model().getActiveNum(FOUR_PET_BOND) == effect; });
        advance(std::chrono::milliseconds(300));
    }
    EXPECT_EQ(model().getFettersActiveState(FOUR_PET_BOND), FettersDefine::Complete);

    click("detailsItem2/scLower/btnTrain");
    advanceUntil([] { return static_cast<bool>(game().ui().findView<FettersUpgradeView>()); });
    advance(std::chrono::milliseconds(500));
    // Three levels bring the bond to its first break; the state checked after the loop decides
    // which button comes next.
    for (int level = 1; level <= 3; ++level) {
        click("scPage/wtUpgrade/btnUpgrade");
        advanceUntil([level] { return model().getFetterUpgradeLel(FOUR_PET_BOND) == level; });
        advance(std::chrono::milliseconds(300));
    }
    EXPECT_EQ(model().getFettersUpgradeState(FOUR_PET_BOND), FettersDefine::Break);
    click("scPage/wtBreak/btnBreak");
    advanceUntil([] { return model().getFetterBreakLvl(FOUR_PET_BOND) == 1; });
    // The break hands the bond back to levelling, and its three levels still count in the total
    // read further down.
    EXPECT_EQ(model().getFettersUpgradeState(FOUR_PET_BOND), FettersDefine::Upgrade);
    EXPECT_GT(model().getFetterUpgradeFight(FOUR_PET_BOND).current, 0);

    // The break's shield percentage is the player's, and raises the shield that the levels give.
    const auto made = model().getFettersBreakCfgVo(FOUR_PET_BOND, 1);
    const auto rate = std::ranges::find(made->attrs, AttributeConsts::PLAYER_SHIELD_RATE, &AttrEntry::type);
    ASSERT_NE(rate, made->attrs.end());
    advance(std::chrono::milliseconds(300));
    EXPECT_EQ(MainPlayData::get().getShieldPro(), rate->value);

    // The player holds the shield that the bond's attributes name, full.
    const auto attrs = model().getFetterUpgradeAndBreakTotalAttr();
    // The iterator points into attrs, a named copy or reference that lives to the end of the test,
    // where the value is compared once more.
    const auto shield = std::ranges::find(attrs, AttributeConsts::PLAYER_SHIELD, &AttrEntry::type);
    ASSERT_NE(shield, attrs.end());
    EXPECT_GT(shield->value, 0);
    // The maximum can reach the client later than the model's change, so the comparison waits
    // until it is no longer zero.
    advanceUntil([] { return MainPlayData::get().shield_max != 0; });
    EXPECT_EQ(MainPlayData::get().shield_max, shield->value);
    EXPECT_EQ(MainPlayData::get().shield, shield->value);

    // The training window's view button sums what every bond gives.
    advance(std::chrono::seconds(3));  // till the gains have floated off
    click("scPage/wtUpgrade/btnView");
    advanceUntil([] { return static_cast<bool>(game().ui().findView<FettersTotalAttrView>()); });
    advance(std::chrono::milliseconds(300));
    inspect<FettersTotalAttrView>("one-bond");
    EXPECT_EQ(textOf("labActiveNum"), "1");
    // Three levels of the only active bond; the break adds none to the sum.
    EXPECT_EQ(textOf("labTotalLevel"), "3");
    // With a single bond active, the sum over all bonds has to equal this bond's own shield.
    EXPECT_EQ(textOf("wtShield/value"), std::to_string(shield->value));
}

// The window shows no result but success, so a training that the server turns down says why.
TEST_F(FettersPlay, ATrainingTheServerTurnsDownSaysWhy) {
    constexpr int TWO_PET_BOND = 1001;
    RawPlayer player(server, "羁绊");
    player.gm("level 80");
    player.gm("fetterkit");
    // One effect is enough for this bond to count as complete: its two cases below are refused for
    // other reasons.
    player.send(CS_FETTER_ACTIVE{.fetters_id = TWO_PET_BOND});
    dev::Bag::items(player.character()).clear();  // no training material left
    // Each refusal is told twice: result is the code in the training's own reply, text the message
    // id in the system error.
    struct Case {
        const char* what;
        int bond;
        bool isBreak;
        int result;
        int text;
    };
    const Case cases[] = {
        {"a bond not complete", FOUR_PET_BOND, false, 1, 36004},  // 激活全部羁绊效果后开启培养
        {"no break due", TWO_PET_BOND, true, 2, 1},
        {"no material", TWO_PET_BOND, false, 3, 36005},  // 升级材料不足
    };
    for (const Case& c : cases) {
        // Drops what came before, so that the single error counted below belongs to this case.
        player.forget();
        if (c.isBreak) {
            player.send(CS_FETTER_TRAIN_BREAK{c.bond});
        } else {
            player.send(CS_FETTER_TRAIN_UPGRADE{c.bond});
        }
        const auto errors = player.received<SC_SYS_ERROR>();
        ASSERT_EQ(errors.size(), 1U) << c.what;
        EXPECT_EQ(errors.front().text_id, c.text) << c.what;
        const int result = c.isBreak ? player.received<SC_FETTER_TRAIN_BREAK>().at(0).result
                                     : player.received<SC_FETTER_TRAIN_UPGRADE>().at(0).result;
        EXPECT_EQ(result, c.result) << c.what;
    }
}

}  // namespace
