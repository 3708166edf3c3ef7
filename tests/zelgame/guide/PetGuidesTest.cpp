// The companion window's guides, from their starts to the window's closing step.
#include "core/utils/Lang.h"
#include "protocol/TaskProtocol.h"
#include "texts/guide.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/pet/view/fit/PetFitView.h"

namespace {

using namespace std::chrono_literals;
namespace Id = GuideDefine::GUIDE_ID;

class PetGuides : public WithPets {
protected:
    static constexpr int FIT_TASK = 20008;

    static GuideController& guide() { return GuideController::get(); }

    static PetRecord companion(std::string id, int state = FREE, int slot = 0) {
        PetRecord record = pet(std::move(id), state, 3, 10, slot);
        record.dress = 4100;
        return record;
    }

    void handIn(int taskId) {
        receive(SC_TASK_SUBMIT{.result = 0, .task_id = taskId});
        step();
    }

    void waitForTheClosingStep() {
        advance(31s);
        ASSERT_TRUE(showsText(lang(text::GuideCloseWindow)));
        click("guideBtn");
        advance(1s);
    }
};

TEST_F(PetGuides, HandingInTheFitTaskFitsTheFreeCompanionAndTheWindowClosesTheGuide) {
    MainPlayData::get().level = 25;
    openAllFunctions();
    receive(SC_PET_LIST{{companion("a", FIGHTING), companion("b")}});
    handIn(FIT_TASK);
    ASSERT_TRUE(isVisible("guideBtn"));
    EXPECT_TRUE(showsText(lang(text::GuideOpenPetFit)));
    click("guideBtn");
    advance(1s);
    ASSERT_TRUE(isOpen<PetFitView>());
    EXPECT_TRUE(guide().checkGuideById(Id::PET_COMB_GUIDE, 1));
    EXPECT_TRUE(showsText(lang(text::GuideTapToFit)));
    click("guideBtn");
    step();
    EXPECT_EQ(lastSent<CS_PET_COMBI>().pet_id, "b");
    EXPECT_TRUE(guide().checkGuideById(Id::PET_COMB_GUIDE, 2));

    waitForTheClosingStep();
    EXPECT_FALSE(isOpen<PetViewMaster>());
    EXPECT_FALSE(guide().getGuideState());
}

TEST_F(PetGuides, TheFitGuideWaitsForACompanionToFit) {
    MainPlayData::get().level = 25;
    openAllFunctions();
    receive(SC_PET_LIST{{companion("a", FIGHTING), companion("b", FITTED, 1)}});
    handIn(FIT_TASK);
    EXPECT_FALSE(isVisible("guideBtn"));
    EXPECT_FALSE(guide().getGuideState());
}

}  // namespace
