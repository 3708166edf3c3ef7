// The companion window's guides, from their starts to the window's closing step.
#include "core/utils/Lang.h"
#include "protocol/TaskProtocol.h"
#include "support/Heard.h"
#include "texts/guide.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/pet/view/fit/PetFitView.h"
#include "zelgame/pet/view/obtain/PetObtainedSmallView.h"
#include "zelgame/task/model/TaskDefine.h"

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

TEST_F(PetGuides, TheFirstCompanionsPopupMarksItsGuideWhileTheSecondMainTaskRunsAndItsKeepButtonEndsIt) {
    // Not while any other main task runs.
    for (const int mainTask : {TaskDefine::BeginMainTaskId + 1, TaskDefine::BeginMainTaskId + 2}) {
        SCOPED_TRACE(mainTask);
        const bool isGuided = mainTask == TaskDefine::BeginMainTaskId + 1;
        receive(SC_TASK_INFO{.accept_tasks = {{.task_id = mainTask, .content = {{.event = TaskTarget::NpcDialog}}}}});
        PetRecord first = companion("first" + std::to_string(mainTask));
        first.tid = GuideDefine::NewPetId;
        receive(SC_PET_INFO{1, first});
        const Heard<Event::GuideStart> steps;
        receive(SC_PET_CARD_USE{.tid = first.tid, .pet_id = first.id, .first = 1});
        ASSERT_TRUE(isOpen<PetObtainedSmallView>());
        EXPECT_EQ(guide().checkGuideById(Id::GET_FIRST_PET, 1), isGuided);
        // The step is clear and has no arrow: the popup itself is what the player looks at.
        EXPECT_FALSE(isVisible("guideBtn"));
        advance(4s);
        click("btnGet");
        EXPECT_FALSE(isOpen<PetObtainedSmallView>());
        EXPECT_FALSE(guide().getGuideState());
        EXPECT_EQ(steps.size(), isGuided ? 2U : 0U);
    }
}

}  // namespace
