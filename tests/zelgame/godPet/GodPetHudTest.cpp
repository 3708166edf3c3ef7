/*
 * Follows the red dot on the HUD's god pet button as server messages change what the player holds.
 * The dot needs both a pet that can start and the material for the first level; taking the
 * material away clears it, and the button still opens the main window.
 */
#include <chrono>

#include "core/ui/UIUtil.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/godPet/view/GodPetMainView.h"
#include "zelgame/hud/HudInField.h"

using namespace std::chrono_literals;

namespace {

class GodPetHud : public HudInField {};

TEST_F(GodPetHud, TheMenuButtonShowsWhetherAGodPetCanGoOnAndOpensTheGodPets) {
    click("btnSwitch");
    advance(0.5s);
    const Ptr<const zel::Widget> button = &widget("btnGodPet");
    EXPECT_FALSE(UIUtil::isRedDocVisible(button));

    receive(SC_PET_LIST{{{.id = "a", .tid = 101, .name = "青鸾", .level = 60, .star = 5, .state = 1}}});
    receive(SC_BAG_DATA{BagDefine::BagType::BAG, 100, {{.id = 1, .tid = 2440001, .count = 10, .pos = 1}}});
    receive(SC_GOD_PETS{});
    EXPECT_TRUE(UIUtil::isRedDocVisible(button)) << "an orange pet and the first level's cost";

    // The update leaves out the count, so the stack of 10 falls to zero and the cost is no longer
    // met.
    receive(SC_BAG_UPDATE{.bag_kind = BagDefine::BagType::BAG, .updates = {{.id = 1, .tid = 2440001, .pos = 1}}});
    EXPECT_FALSE(UIUtil::isRedDocVisible(button));
    click("btnGodPet");
    EXPECT_TRUE(isOpen<GodPetMainView>());
}

}  // namespace
