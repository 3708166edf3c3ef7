/*
 * Checks that closing the awakening shop brings back the material window that stood before it,
 * over the bag and for the same companion and item. The test opens bag, material window and shop
 * in that order, closes the shop, then compares places in the list of opened windows.
 */
#include <algorithm>
#include <string_view>

#include "core/mvc/BaseView.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/pet/view/awaken/PetAwakenMeterialCombine.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/view/PetAwakingShopView.h"

namespace {

constexpr int DIADEM = 12010004;

class AwakeningShopClosing : public WithPets {};

TEST_F(AwakeningShopClosing, TheMaterialWindowComesBackOnTopOfTheBagForTheSameCompanionAndItem) {
    openAllFunctions();
    receive(SC_PET_LIST{{pet("a", FIGHTING)}});
    game().ui().open("BagView");
    game().ui().open<PetAwakenMeterialCombine>(pets().getPetInfoByIndex(1), DIADEM);
    step();
    ASSERT_TRUE(ShopController::get().openPetAwakenShop());
    step();
    game().ui().close<PetAwakingShopView>();
    step();
    ASSERT_TRUE(isOpen<PetAwakenMeterialCombine>());
    EXPECT_TRUE(game().ui().isOpened("BagView")) << "the bag opens again at its awakening tab";
    const auto shown = game().ui().getOpenedUIs();
    // Gives a window's index in that list, or the list's length for an absent name; that is why
    // both are checked as open first.
    const auto placeOf = [&](std::string_view name) {
        return std::ranges::find(shown, name, [](const Ptr<BaseView>& view) { return view->getName(); }) -
               shown.begin();
    };
    EXPECT_GT(placeOf("PetAwakenMeterialCombine"), placeOf("BagView")) << "opened after the bag, over it";
    const auto combine = game().ui().findView<PetAwakenMeterialCombine>();
    EXPECT_EQ(combine->getRoot(), DIADEM);
    EXPECT_EQ(combine->getPet(), pets().getPetInfoByIndex(1));
}

}  // namespace
