/*
 * Checks the rules for activated figures without opening a window: what a figure needs next, when
 * the red dot shows, how an update is classed and when using an item sends a request. The tests
 * feed in figure lists as server messages, each entry giving kind, figure, level and expiry, then
 * question the model or controller directly. The permanent figure carries an expiry of 0, the
 * time-limited one a time reckoned from now().
 */
#include "Mounting.h"
#include "protocol/ChangeAppearanceProtocol.h"
#include "protocol/PropsProtocol.h"
#include "schema/item_data.h"
#include "support/Heard.h"
#include "zelgame/changeAppearance/ChangeAppearanceController.h"
#include "zelgame/changeAppearance/ChangeAppearanceEvents.h"
#include "zelgame/changeAppearance/model/ChangeAppearanceModel.h"
#include "zelgame/mount/model/constData/MountDefine.h"
#include "zelgame/props/PropsController.h"

namespace {

class ActFigureRules : public Mounting {
protected:
    static constexpr int BLAZE = 10013;  // permanent, four levels, strengthened with its own item
    static constexpr int BLAZE_ITEM = 30010001;
    static constexpr int SEA_DRAGON = 10015;  // time-limited
    static constexpr int SEA_DRAGON_ITEM = 30010003;

    static ChangeAppearanceModel& looks() { return ChangeAppearanceController::getModel(); }
};

TEST_F(ActFigureRules, WhatAFigureNeedsNext) {
    EXPECT_EQ(looks().getNeedCntAndNumber(MOUNT, BLAZE).tid, BLAZE_ITEM) << "not owned: its item, once";
    EXPECT_EQ(looks().getNeedCntAndNumber(MOUNT, BLAZE).count, 1);
    // The sea dragon's expiry equals now(), the boundary case: it already counts as run out, with
    // no last second to spare.
    receive(SC_SEND_ACT_FIGURE_INFO{{{MOUNT, BLAZE, 2, 0}, {MOUNT, SEA_DRAGON, 1, now()}}});
    EXPECT_EQ(looks().getNeedCntAndNumber(MOUNT, BLAZE).count, 2) << "the cost of its level";
    EXPECT_TRUE(ChangeAppearanceModel::isRunOut(*looks().getActFigureInfoByModelId(MOUNT, SEA_DRAGON)));
    EXPECT_EQ(looks().getNeedCntAndNumber(MOUNT, SEA_DRAGON).tid, SEA_DRAGON_ITEM);
    EXPECT_EQ(looks().getNeedCntAndNumber(MOUNT, SEA_DRAGON).count, 1) << "its cost at the very second";
    EXPECT_EQ(looks().getPillBonus(MOUNT).inner, 8 + 4) << "run-out figures still raise the caps";
}

TEST_F(ActFigureRules, AFiguresItemIsNamedForTheFigureItActivates) {
    using namespace MountDefine::MOUNT_TYPE;
    for (const int type : {TYPE_ZQ, TYPE_XY, TYPE_SB}) {
        for (const AppearanceRow& figure : looks().getActModelData(type)) {
            const auto item = ConfigManager::getItemData(figure.item_id);
            // A figure whose item has no data is passed over, so the naming rule binds existing
            // items only.
            if (item) {
                EXPECT_EQ(item->name, "幻化·" + figure.name) << figure.modelId;
            }
        }
    }
}

TEST_F(ActFigureRules, TheRedDotWantsEnoughHeldAndALevelToGo) {
    EXPECT_FALSE(looks().judgeRedPoint(MOUNT));
    hold(BLAZE_ITEM, 1);
    EXPECT_TRUE(looks().judgeRedPoint(MOUNT));
    // The item is still held here, so only the level, 4 of 4, can put the dot out.
    receive(SC_SEND_ACT_FIGURE_INFO{{{MOUNT, BLAZE, 4, 0}}});
    EXPECT_TRUE(looks().judgeHasHighestLevel(MOUNT, BLAZE));
    EXPECT_FALSE(looks().judgeRedPoint(MOUNT)) << "at its highest level";
}

TEST_F(ActFigureRules, AnUpdateTellsNewAndRenewedFromStrengthened) {
    // The entry of kind 9 must give the one error, while the blaze beside it is still stored: its
    // level 2 below counts as a strengthening only because level 1 is known.
    receive(SC_SEND_ACT_FIGURE_INFO{{{MOUNT, BLAZE, 1, 0}, {9, 1, 1, 0}}});
    EXPECT_EQ(takeErrors().size(), 1U);
    Heard<Event::UpdateActFigure> updates;
    // The flag is false for the blaze, which goes from level 1 to 2, and true for the sea dragon,
    // which was not owned.
    const auto results = looks().updateActFigureInfo({{MOUNT, BLAZE, 2, 0}, {MOUNT, SEA_DRAGON, 1, now() + 60}});
    ASSERT_EQ(results.size(), 2U);
    EXPECT_FALSE(results[0].first);
    EXPECT_TRUE(results[1].first);
    EXPECT_TRUE(looks().updateActFigureInfo({{MOUNT, SEA_DRAGON, 1, now() + 120}}).front().first) << "a renewal";
}

TEST_F(ActFigureRules, UsingAnItemOfAnOwnedPermanentFigureConsumesNothing) {
    hold(BLAZE_ITEM, 1);
    hold(SEA_DRAGON_ITEM, 1);
    const auto use = [](int tid) {
        ChangeAppearanceController::get().useChangeAppeaProp(BagModel::get().getItemByTid(tid));
    };
    use(BLAZE_ITEM);
    EXPECT_EQ(sent<CS_USE_BY_ID>().size(), 1U);
    // The sea dragon has 60 seconds left, so its item is used below while the figure still runs.
    receive(SC_SEND_ACT_FIGURE_INFO{{{MOUNT, BLAZE, 1, 0}, {MOUNT, SEA_DRAGON, 1, now() + 60}}});
    use(BLAZE_ITEM);
    // The count runs on from the first use, so an unchanged 1 means the second sent nothing.
    EXPECT_EQ(sent<CS_USE_BY_ID>().size(), 1U);
    use(SEA_DRAGON_ITEM);
    EXPECT_EQ(sent<CS_USE_BY_ID>().size(), 2U) << "a time-limited figure's item is always used";
}

}  // namespace
