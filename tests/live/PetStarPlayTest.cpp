#include "live/support/Playing.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetStarVo.h"
#include "zelgame/pet/view/star/PetStarDevView.h"
#include "zelgame/pet/view/star/PetStarPopups.h"
#include "zelgame/pet/view/star/PetStarView.h"

namespace {

class PetStarPlay : public AgainstServer {
protected:
    static int levelOf(int star) {
        const auto entry = PetModel::get().getPetStarVo().getStarInfoById(star);
        return entry ? entry->value : 0;
    }
};

TEST_F(PetStarPlay, TheFirstStarIsUnlockedRaisedInItsLevelUpViewAndBothOverviewsRead) {
    gm("level 80");
    gm("pet 101");
    gm("growthmaterial");
    PetController::get().openSubView(PetConst::ViewTab::PetStar);
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetStarView>()); });
    advanceUntil([] { return !game().ui().findView<PetStarView>()->motion().isRunning(); });

    click("wtStar01/click");
    advanceUntil([] { return levelOf(1) == 1; });
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetStarUnlockView>()); });
    advance(std::chrono::seconds(1));
    click("btnClose");
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetStarDevView>()); });

    click("btnLvUp");
    advanceUntil([] { return levelOf(1) == 2; });
    click("btnMore");
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetStarAttrAddView>()); });
    game().ui().close<PetStarAttrAddView>();

    click("btnBack");
    advanceUntil([] { return !game().ui().findView<PetStarDevView>(); });
    advanceUntil([] { return !game().ui().findView<PetStarView>()->motion().isRunning(); });
    click("btnCheck");
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetStarAttrView>()); });
    advanceUntil([] { return PetModel::get().getPetStarVo().getTotalPower() > 0; });
}

}  // namespace
