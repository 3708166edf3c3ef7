// The awakening's inner windows over the wire: a piece composed from its tip, directly and with what its branches
// lack; a tenth awakening with its stage popup, the achievement it reaches and the attribute tip; and the pet dan tips
// that the server's preview fills.
#include <algorithm>
#include <string>

#include "core/managers/ConfigManager.h"
#include "live/support/Playing.h"
#include "protocol/PetProtocol.h"
#include "schema/pet_growth.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/view/awaken/PetAwakenAchivementView.h"
#include "zelgame/pet/view/awaken/PetAwakenMeterialCombine.h"
#include "zelgame/pet/view/awaken/PetAwakenPopups.h"
#include "zelgame/pet/view/awaken/PetAwakenView.h"
#include "zelgame/pet/view/reborn/PetBreakView.h"
#include "zelgame/pet/view/reborn/RebornPopups.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/view/pet/TipAwakenEquipView.h"
#include "zelgame/tip/view/rewards/GetItemView.h"

namespace {

class PetGrowthWindows : public AgainstServer {
protected:
    /// Two feathers and three bells make the crown; the diadem is a crown and a charm of two bells and two jades.
    static constexpr int FEATHER = 12010001;
    static constexpr int BELL = 12010002;
    static constexpr int FEATHER_CROWN = 12010003;
    static constexpr int DIADEM = 12010004;
    static constexpr int JADE = 12010006;
    static constexpr int STAGE_LEVELS = 10;
    /// One for each GM command that gives something, and a few over.
    static constexpr int MOST_GAIN_WINDOWS = 6;

    PetGrowthWindows() : AgainstServer(Link::Sockets) {}

    static Pet fighter() { return PetModel::get().getPetInfoByIndex(1); }
    static std::int64_t held(int tid) { return BagModel::get().getCntByItemTId(tid); }

    void fightingPet(const char* kind) {
        gm("level 80");
        gm(kind);
        gm("petout 1");
        advanceUntil([] { return fighter() && fighter()->getState() == PetConst::PetState::Fight; });
    }

    /// The window of what the GM commands gave, which would take the next taps.
    void closeGains() {
        for (int shown = 0; shown < MOST_GAIN_WINDOWS; ++shown) {
            advance(std::chrono::milliseconds(300));
            if (const auto gains = game().ui().findView<GetItemView>()) gains->close();
        }
    }

    /// Wears what the next awakening lists and awakens from the page.
    void awakenOnce() {
        const int level = fighter()->awakenLv;
        for (const int tid : conf(table::pet_awaken_base_cfg).find(level + 1)->equip_list) {
            const auto piece = BagModel::get().getItemByTid(tid);
            ASSERT_TRUE(piece) << tid;
            PetController::get().reqPutOnEquip(fighter()->getId(), piece->getId());
            advanceUntil([tid] { return fighter()->awakenEquipList.contains(tid); });
        }
        click("btnAwaken");
        advanceUntil([level] { return fighter()->awakenLv == level + 1; });
        // The page holds its input while the gathering and the level-up play.
        advance(std::chrono::seconds(4));
    }
};

TEST_F(PetGrowthWindows, APieceIsComposedFromItsTipAndAnAutoComposeMakesWhatItsBranchesLack) {
    fightingPet("pet 101");
    gm("item 12010001 4");
    gm("item 12010002 8");
    gm("item 12010006 2");
    advanceUntil([] { return held(JADE) == 2; });
    closeGains();

    TipController::get().showPetAwakenTips(FEATHER_CROWN, fighter());
    advanceUntil([] { return static_cast<bool>(game().ui().findView<TipAwakenEquipView>()); });
    click("btnCombine");
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetAwakenMeterialCombine>()); });
    click("btnCompose");
    // The root made, the view hands the player back to its tip.
    advanceUntil([] { return held(FEATHER_CROWN) == 1; });
    advanceUntil([] { return !game().ui().findView<PetAwakenMeterialCombine>(); });
    EXPECT_TRUE(game().ui().findView<TipAwakenEquipView>());
    EXPECT_EQ(held(FEATHER), 2);
    EXPECT_EQ(held(BELL), 5);
    close<TipAwakenEquipView>();
    closeGains();

    // The diadem wants the crown held and a charm that is not: auto makes the charm from its own recipe.
    TipController::get().showPetAwakenTips(DIADEM, fighter());
    advanceUntil([] { return static_cast<bool>(game().ui().findView<TipAwakenEquipView>()); });
    click("btnCombine");
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetAwakenMeterialCombine>()); });
    click("btnCompose");
    advance(std::chrono::seconds(1));
    EXPECT_EQ(held(DIADEM), 0) << "the charm is missing for a direct compose";
    click("btnAuto");
    advanceUntil([] { return held(DIADEM) == 1; });
    EXPECT_EQ(held(FEATHER_CROWN), 0);
    EXPECT_EQ(held(BELL), 3);
    EXPECT_EQ(held(JADE), 0);
}

TEST_F(PetGrowthWindows, ATenthAwakeningOpensItsStagePopupAndReachesTheFirstAchievement) {
    fightingPet("pet 101");
    gm("growthmaterial");
    closeGains();
    PetController::get().openPetAwaken(2);
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetAwakenView>()); });
    for (int level = 1; level < STAGE_LEVELS; ++level) {
        SCOPED_TRACE(level);
        awakenOnce();
        EXPECT_FALSE(game().ui().findView<PetAwakenSuccessView>());
    }
    awakenOnce();
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetAwakenSuccessView>()); });
    inspect<PetAwakenSuccessView>("over-the-wire");
    close<PetAwakenSuccessView>();

    advanceUntil([] { return MainPlayData::get().targetAwakenLv == 1; });
    click("btnAchieve");
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetAwakenAchivementView>()); });
    EXPECT_FALSE(isVisible("current/labNone")) << "the first stage's attributes are the current ones";
    EXPECT_TRUE(isVisible("current/line1"));
    close<PetAwakenAchivementView>();

    click("btnAttr");
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetAwakeAttrTipsView>()); });
    EXPECT_NE(textOf("labPower"), "0");
}

TEST_F(PetGrowthWindows, ThePetDanTipsOfAnOwnPetDrawWhatTheServerPreviews) {
    fightingPet("pet 104");
    gm("growthmaterial");
    reincarnateFightingPetOnce();
    click("btnUse");
    advanceUntil([] { return PetModel::get().getPetDanUseNum(fighter()->getId()) == 1; });

    click("petItemIcon");
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetBreakTipsView>()); });
    // The dan used adds a share of every attribute, attack first.
    advanceUntil([this] { return !textOf("attr1/labValue").empty() && textOf("attr1/labValue") != "0"; });
    EXPECT_NE(textOf("two/labPlayer"), "0");
    // The use's gain popup sparkles over the screen for its two seconds; the picture is of the tips once it has gone.
    advance(std::chrono::seconds(3));
    inspect<PetBreakTipsView>("over-the-wire");
}

}  // namespace
