// The controller of the bag, the warehouse and the worn equipment.
#pragma once

#include <string>
#include <vector>

#include "core/mvc/BaseController.h"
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

    void openEnter() override;
    /// A BagDefine::BagTab.
    void openEnter(int tab);
    void openChooseAward(const Shared<PropsVo>& gift);
    /// Shows the gift's rewards without letting the player choose.
    void checkChooseAwardInfo(const Shared<PropsVo>& gift);
    /// A BloodPool's type.
    void openBagDrugUseView(int type);
    // From a derived position to the currency bar, when that is open.
    void goldFlyToTop(engine::Vec2 start, int count);
    void bindGoldFlyToTop(engine::Vec2 start, int count);

private:
    void addAllGlobalEventHandler() override;
    void onBagItemExp(const Event::BagItemExp& event);
};
