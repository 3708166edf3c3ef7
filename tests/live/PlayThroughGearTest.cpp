// The gear's road from the HUD: a sword put on from the bag, strengthened and socketed, and the mount advanced.
#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "live/support/PlayThrough.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/equipGem/EquipGemController.h"
#include "zelgame/equipGem/model/EquipGemModel.h"
#include "zelgame/mount/MountController.h"

namespace {

constexpr int GEAR_SWORD = 26010002;
constexpr int GEAR_STONE = 2030001;
constexpr int ATTACK_GEM = 35010001;
constexpr int MOUNT_STONE = 2010001;
constexpr int MOUNT = 1;
// The same slot number is used to look up the worn sword, its strengthening level and its gem
// hole.
constexpr int WEAPON_SLOT = 1;

}  // namespace

TEST_F(PlayThrough, ASwordIsPutOnStrengthenedAndSocketedAndTheMountAdvances) {
    // What the field and the shops give, and the level at which the smithy and the mount open.
    gm("level 60");
    gm("copper 1000000");
    gm(fmt::format("item {} 1", GEAR_SWORD));
    gm(fmt::format("item {} 99", GEAR_STONE));
    gm(fmt::format("item {} 3", ATTACK_GEM));
    gm(fmt::format("item {} 80", MOUNT_STONE));
    playWhatComes();

    tapHud("btnBag");
    waitFor("BagView");
    // The cell to tap is the sword's index in this list, so a sword at index 3 is clicked as
    // gd_bag/3.
    const ItemList shown = BagModel::get().getItemByTab(BagModel::BAG, BagDefine::BagTab::ALL);
    const auto sword = std::ranges::find(shown, GEAR_SWORD, [](const Item& item) { return item->itemTid; });
    // This has to stop the test, because a missing sword would give an index one past the last
    // item.
    ASSERT_NE(sword, shown.end());
    click(fmt::format("gd_bag/{}", sword - shown.begin()));
    click("wtEquipUse/btn_use");
    awaitThat("the sword on", [] { return BagModel::get().getPlayerEquipOnBodyByPos(WEAPON_SLOT) != nullptr; });
    backToHud();

    tapHud("btnForge");
    waitFor("EquipIntensifyView");
    // Tapping ends as soon as the slot reaches level 1, or after ten attempts; the check after the
    // loop tells the two apart.
    for (int attempt = 0; attempt < 10 && BagModel::get().getStrengLevelByPos(WEAPON_SLOT) < 1; ++attempt) {
        click("streng");
        advance(1s);
    }
    EXPECT_GE(BagModel::get().getStrengLevelByPos(WEAPON_SLOT), 1);
    backToHud();

    inlayFromTheGemTab(1);
    // The hole may still be null while waiting, so it is tested before its gem is read.
    awaitThat("the gem in", [] {
        const auto hole = EquipGemController::getModel().getHoleVo(WEAPON_SLOT, 1);
        return hole && hole->getGemTid() >= ATTACK_GEM;
    });

    tapTab("MountContent");
    // The step is read before the tap, since the wait below needs the old value to compare with.
    const int step = MountController::get().getConsumeStep(MOUNT);
    click("oneKeyGrow");
    awaitThat("the mount's next step", [&] { return MountController::get().getConsumeStep(MOUNT) > step; });
    advance(1s);
    backToHud();
}
