// The controller of the bag, the warehouse and the worn equipment.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"
#include "platform/engine/math/Geometry.h"
#include "zelgame/bag/topics/ItemUse.h"
#include "zelgame/bag/topics/SafetyLockRequests.h"

class BagModel;

namespace Event {
struct BagItemExp;
}

class BagController : public Controller<BagController, BagModel>, public ItemUse, public SafetyLockRequests {
public:
    void gameStartCallback() override;
    void backLogin() override;

    void openEnter() override { notYetBuilt(); }
    void openEnter(int /*tab*/) { notYetBuilt(); }
    void openChooseAward(const Shared<PropsVo>& /*gift*/) { notYetBuilt(); }
    void checkChooseAwardInfo(const Shared<PropsVo>& /*gift*/) { notYetBuilt(); }
    /// 1 for the player's drug bag, 2 for the pet's.
    void openBagDrugUseView(int /*type*/) { notYetBuilt(); }
    void goldFlyToTop(engine::Vec2 /*start*/, int /*count*/) { notYetBuilt(); }
    void bindGoldFlyToTop(engine::Vec2 /*start*/, int /*count*/) { notYetBuilt(); }

private:
    void addAllGlobalEventHandler() override;
    void onBagItemExp(const Event::BagItemExp& event);
};
