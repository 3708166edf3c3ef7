/*
 * Drives the bond button of the HUD's menu with server messages: pets that allow an activation
 * light its red dot, all effects activated put it out, and training material in the bag lights it
 * again. Each message builds on what the earlier ones left, so their order matters.
 */
#include <chrono>

#include "core/ui/UIUtil.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/hud/HudInField.h"

using namespace std::chrono_literals;

namespace {

class FettersHud : public HudInField {};

TEST_F(FettersHud, TheMenuButtonShowsABondToActivateAndThenOneToTrain) {
    click("btnSwitch");
    advance(0.5s);
    const Ptr<const zel::Widget> button = &widget("btnFetters");
    EXPECT_FALSE(UIUtil::isRedDocVisible(button));

    receive(SC_PET_PIC_LIST{{{.tid = 211}, {.tid = 212}, {.tid = 213}, {.tid = 214}}});
    EXPECT_TRUE(UIUtil::isRedDocVisible(button)) << "bond 1002's first effect can be activated";
    receive(SC_FETTER_DATA{{{1002, {1, 2, 3}}, {1001, {}}}});
    receive(SC_FETTER_TRAIN_PANEL{{{.id = 1002}}});
    EXPECT_FALSE(UIUtil::isRedDocVisible(button)) << "complete, with nothing to train with";

    // Nothing else changes here, so the dot can come from this stack alone.
    receive(SC_BAG_UPDATE{.bag_kind = BagDefine::BagType::BAG,
                          .updates = {{.id = 1, .tid = 2500001, .count = 99, .pos = 1}}});
    EXPECT_TRUE(UIUtil::isRedDocVisible(button)) << "the training material came";
}

}  // namespace
