// The guides of the pet window: levels, fitting, love, equipment, skills and merging.
#include "texts/guide.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guide/model/constData/GuideStepRecord.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace GuideActs;
namespace Id = GuideDefine::GUIDE_ID;
namespace Dir = GuideDefine::GUIDE_ARROW_DIR;
namespace PetTab = PetConst::ViewTab;

void closePets() {
    PetController::get().closePetView();
}

// Fixes the arrow at the left; otherwise it builds the same step as pointing.
GuideStepRecord openingAt(int text, void (*open)()) {
    return {.guideStr = text, .arrowDir = Dir::LEFT, .callBack = {record, stateOn, call(open)}};
}

// Takes no arrow position, so it suits LEFT and RIGHT only. A step with its bubble above or below,
// such as step 2 of the level guide, is written out in full.
GuideStepRecord pointing(int text, int dir, void (*hook)()) {
    return {.guideStr = text, .arrowDir = dir, .callBack = {record, stateOn, call(hook)}};
}

// The position matters only when the direction is TOP or BOTTOM and may otherwise stay 0. The
// guide is marked over and ended before the window closes, and the guide state goes off last.
GuideStepRecord closingAt(int dir, int pos = 0) {
    return {.guideStr = text::GuideCloseWindow,
            .arrowDir = dir,
            .arrowPos = pos,
            .callBack = {over, GuideActs::end, call(closePets), stateOff}};
}

}  // namespace

void GuideStepConfig::addPetWindowGuides(GuideStepTable& table) {
    // Step 4 only shows the raised attributes: a tap anywhere passes it and also reaches what lies
    // under the mask, but then the step's own action does not run. Step 5 chooses the pet at index
    // 1, the second one, and does so before it records itself. The closing step also closes the
    // open tips, which the shared closing step does not do.
    table[Id::PET_LVUP_GUIDE] = {
        openingAt(text::GuideOpenPetWindow, [] { PetController::get().openEnter(); }),
        {.guideStr = text::GuideTapToRaise,
         .arrowDir = Dir::BOTTOM,
         .arrowPos = Dir::RIGHT,
         .callBack = {record, stateOn, call([] { PetController::get().guideShowExpView(); })}},
        pointing(text::GuideUseExpBook, Dir::LEFT, [] { PetController::get().guideUseBook(); }),
        {.guideStr = text::GuidePetAttributesUp,
         .arrowDir = Dir::LEFT,
         .NextStep = true,
         .SwallowTouche = true,
         .callBack = {record, stateOn, nextStep}},
        {.guideStr = text::GuideChooseSecondPet,
         .arrowDir = Dir::RIGHT,
         .callBack = {call([] { PetController::get().guideChoosePet(1); }), record, stateOn, nextStep}},
        {.guideStr = text::GuideCloseWindow,
         .arrowDir = Dir::BOTTOM,
         .arrowPos = Dir::RIGHT,
         .callBack = {over, end, call([] { TipController::get().closeAllTips(); }), call(closePets), stateOff}},
    };
    // The pet window closes it with its shared closing step.
    table[Id::PET_COMB_GUIDE] = {
        openingAt(text::GuideOpenPetFit, [] { PetController::get().openSubView(PetTab::Combine); }),
        {.guideStr = text::GuideTapToFit,
         .arrowDir = Dir::LEFT,
         .callBack = {record, stateOn, call([] { PetController::get().guideCombine(); }), nextStep}},
    };
    // Steps 1 to 3 fire no GuideNextStep, so the guide waits after each tap until it is moved on
    // from outside this list.
    table[Id::PET_LOVE_GUIDIE] = {
        openingAt(text::GuideOpenPetWindow, [] { PetController::get().openSubView(PetTab::Attr); }),
        pointing(text::GuideShowPetLove, Dir::LEFT, [] { PetController::get().guideShowLove(); }),
        pointing(text::GuideConfirmGain, Dir::LEFT, [] { PetController::get().guideUseLoveProp(); }),
        closingAt(Dir::LEFT),
    };
    // Step 1 has no text, so the pet window opens at its attribute tab without an arrow. The
    // closing step is not the shared one: it turns the guide state off before it ends the guide,
    // not after closing the window.
    table[Id::PET_EQUIT_GUIDE] = {
        {.callBack = {record, stateOn, call([] { PetController::get().openSubView(PetTab::Attr); })}},
        pointing(text::GuideChoosePetEquip, Dir::RIGHT, [] { PetController::get().guideChooseEquip1(); }),
        pointing(text::GuideWearPetEquip, Dir::LEFT, [] { PetController::get().guideWareEquip(); }),
        {.guideStr = text::GuideCloseWindow,
         .arrowDir = Dir::LEFT,
         .callBack = {over, stateOff, GuideActs::end, call(closePets)}},
    };
    // The third step raises the skill and then fires GuideNextStep; the first two leave the move
    // to the next step to code outside this list.
    table[Id::PET_SKILL] = {
        openingAt(text::GuideOpenPetWindow, [] { PetController::get().openEnter(); }),
        pointing(text::GuideChoosePetSkill, Dir::RIGHT, [] { PetController::get().guideSelectSKill(); }),
        {.guideStr = text::GuideTapToRaise,
         .arrowDir = Dir::LEFT,
         .callBack = {record, stateOn, call([] { PetController::get().guideSkillLvUp(); }), nextStep}},
    };
    // Step 1 opens the merge tab before it closes the view of the obtained pet. Step 2 calls no
    // feature: its action just records the step and passes on, so the adding itself is up to the
    // button it points at. Step 3 runs the merge before it fires GuideNextStep.
    table[Id::PET_MERGRE] = {
        {.guideStr = text::GuideOpenPetMerge,
         .arrowDir = Dir::LEFT,
         .callBack = {record, stateOn, call([] { PetController::get().openSubView(PetTab::Merge); }),
                      call([] { PetController::get().closePetObtaine(); }), nextStep}},
        {.guideStr = text::GuideQuickAddMerge, .arrowDir = Dir::LEFT, .callBack = {record, nextStep}},
        {.guideStr = text::GuideTapToMerge,
         .arrowDir = Dir::LEFT,
         .callBack = {record, call([] { PetController::get().guideMerge(); }), nextStep}},
    };
}
