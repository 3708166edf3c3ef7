/*
 * Merges a second pet into the first through the merge view, and checks that one pet is left, with
 * the first one's id and quality 4.
 */
#include "live/support/Playing.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/view/merge/PetMergeResultViews.h"
#include "zelgame/pet/view/merge/PetMergeView.h"

namespace {

class PetMerging : public AgainstServer {};

TEST_F(PetMerging, TwoPetsBecomeOneWithTheBetterQualityAndTheResultShows) {
    gm("pet 101");
    gm("pet 104");
    advanceUntil([] { return PetModel::get().getPetCount() == 2; });
    // Both are taken before the merge, because afterwards only one pet remains and the id has to
    // be compared with the earlier one.
    const Pet spare = PetModel::get().getPetInfoByIndex(2);
    const std::string mainId = PetModel::get().getPetInfoByIndex(1)->getId();
    gm("level 20");
    advanceUntil([] { return FuncOpenController::get().isFuncOpen(FuncId::Pet_Combine); });
    PetController::get().openPetMergeView(spare);
    // The attribute text shows that the view is filled, so the merge button is clicked only then.
    advanceUntil([this] { return showsText("攻击"); });
    click("btnMerge");
    advanceUntil([] { return PetModel::get().getPetCount() == 1; });
    click("effectLayer");
    advanceUntil([] { return game().ui().isOpened<PetMergeResultView>(); });
    EXPECT_EQ(PetModel::get().getPetInfoByIndex(1)->getId(), mainId);
    EXPECT_EQ(PetModel::get().getPetInfoByIndex(1)->getQuality(), 4);
}

}  // namespace
