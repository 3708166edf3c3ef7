// The gems' tips and the weapon looks from the HUD: a gem raised and taken off through its tip, the three windows of
// the gems' sums and tiers, the gems beside the worn sword's tip in the smithy, and a reached weapon look put on.
#include <algorithm>

#include <fmt/format.h>

#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "live/support/PlayThrough.h"
#include "texts/forging.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/equipGem/EquipGemController.h"
#include "zelgame/equipGem/model/EquipGemModel.h"
#include "zelgame/forging/view/WeaponModels.h"
#include "zelgame/global/MainPlayData.h"

namespace {

constexpr int TIPS_SWORD = 26010002;
constexpr int TIPS_ATTACK_GEM = 35010001;
constexpr int TIPS_ATTACK_GEM_2 = 35010002;
constexpr int TIPS_WEAPON_SLOT = 1;
constexpr int TIPS_ATTACK_HOLE = 1;
/// The suit that every slot has reached, whose weapon look is the second.
constexpr int TIPS_SUIT = 3;
constexpr int TIPS_REACHED_LOOK = 2;

int gemInTheSwordsFirstHole() {
    const auto hole = EquipGemController::getModel().getHoleVo(TIPS_WEAPON_SLOT, TIPS_ATTACK_HOLE);
    return hole ? hole->getGemTid() : -1;
}

}  // namespace

TEST_F(PlayThrough, AGemIsRaisedAndTakenOffThroughItsTipAndAReachedWeaponLookIsPutOn) {
    // The level at which the gems open, three gems of the first level and a suit of +3 on every slot.
    gm("level 60");
    gm(fmt::format("item {} 1", TIPS_SWORD));
    gm(fmt::format("item {} 3", TIPS_ATTACK_GEM));
    gm(fmt::format("strengthall {}", TIPS_SUIT));
    playWhatComes();
    tapBagItem(TIPS_SWORD);
    click("wtEquipUse/btn_use");
    awaitThat("the sword on", [] { return BagModel::get().getPlayerEquipOnBodyByPos(TIPS_WEAPON_SLOT) != nullptr; });
    backToHud();

    inlayFromTheGemTab(TIPS_ATTACK_HOLE);
    awaitThat("the gem in", [] { return gemInTheSwordsFirstHole() == TIPS_ATTACK_GEM; });
    // Two more of its level raise it, from the tip of the hole.
    click("wt1");
    waitFor("EquipGemLevupTips");
    // The inlay's 宝石已镶嵌 passes first: it would stand over the tip's values in the picture.
    letMessagesPass();
    inspect("EquipGemLevupTips", "live");
    click("panel/right");
    awaitThat("the gem raised", [] { return gemInTheSwordsFirstHole() == TIPS_ATTACK_GEM_2; });
    EXPECT_EQ(BagModel::get().getCntByItemTId(TIPS_ATTACK_GEM), 0);
    click("panel/left");
    awaitThat("the gem off", [] { return gemInTheSwordsFirstHole() == 0; });
    EXPECT_FALSE(game().ui().isOpened("EquipGemLevupTips")) << "the tip closes with the hole";
    EXPECT_EQ(BagModel::get().getCntByItemTId(TIPS_ATTACK_GEM_2), 1);
    click("wt1");
    advance(1s);
    click("ware");
    awaitThat("the gem in again", [] { return gemInTheSwordsFirstHole() == TIPS_ATTACK_GEM_2; });
    game().ui().close("EquipGemLevupTips");

    for (const auto& [button, window] : {std::pair{"btnAttributeTotal", "EquipGemAttrTotalTips"},
                                         {"wtLevelEnhance", "EquipGemLvlEffectTips"},
                                         {"btnCollection", "EquipGemAchieveTips"}}) {
        click(button);
        waitFor(window);
        letMessagesPass();
        inspect(window, "live");
        click("btn_close");
        advance(0.5s);
    }
    backToHud();

    // The worn sword's tip in the smithy lists its gem beside it.
    tapHud("btnForge");
    waitFor("EquipIntensifyView");
    click("equip");
    waitFor("EquipGemTips");
    inspect("EquipGemTips", "live");
    game().ui().close("EquipGemTips");
    game().ui().close("TipEquipView");
    advance(0.5s);

    // The look of the suit reached is put on from the show window, which opens on the next one.
    click("model");
    waitFor("EquipStrengShowView");
    EXPECT_TRUE(showsText(lang(text::WeaponOpensAt, TIPS_REACHED_LOOK + 1)));
    click("showArea/left");
    inspect("EquipStrengShowView", "live");
    click("changeFigure");
    awaitThat("the look on", [] { return MainPlayData::get().weapon == WeaponModels::modelIdOf(TIPS_REACHED_LOOK); });
    EXPECT_TRUE(showsText(lang(text::WeaponLookChanged)));
    click("btnMore");
    waitFor("ChangeAppearanceView");
    backToHud();
}
