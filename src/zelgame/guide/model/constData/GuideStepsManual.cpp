// The guides of the manual, the skill box and the first companion's popup.
#include "texts/common.h"
#include "texts/guide.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guide/model/constData/GuideStepRecord.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/petSkillBox/PetSkillBoxController.h"

namespace {

using namespace GuideActs;
namespace Id = GuideDefine::GUIDE_ID;
namespace Dir = GuideDefine::GUIDE_ARROW_DIR;

PetController& pets() {
    return PetController::get();
}

// For steps whose tap needs no call to a feature. It sets no arrow position, so the direction has
// to be LEFT or RIGHT; TOP and BOTTOM would also need the bubble's end.
GuideStepRecord passing(int text, int dir) {
    return {.guideStr = text, .arrowDir = dir, .callBack = {record, nextStep}};
}

// The last step of both the talent guide and the skill experience guide. Since the manual closes
// the one with the step of the other, the two have to stay the same, which this shared builder
// ensures. The over marker names neither guide, so the recorded result is equal too.
GuideStepRecord closingManual() {
    return {.guideStr = text::GuideCloseWindow,
            .arrowDir = Dir::BOTTOM,
            .arrowPos = Dir::RIGHT,
            .callBack = {over, stateOff, call([] { pets().closePetMenualView(); }), end}};
}

}  // namespace

// The last step of the skill box guide does not use the over marker. It records the guide's own id
// with the over number as its step, that is guide 22, step 999, where the marker would record 999
// for both. Anything that compares the guide id therefore still sees this guide after the step.
void GuideStepConfig::addManualGuides(GuideStepTable& table) {
    // No action sets the guide state, which showing a step does.
    table[Id::PET_SKILL_BOX] = {
        {.guideStr = text::GuideOpenSkillBoxWindow,
         .arrowDir = Dir::BOTTOM,
         .arrowPos = Dir::RIGHT,
         .callBack = {record, call([] { PetSkillBoxController::get().openEnter(); })}},
        passing(text::GuideOpenSkillBox, Dir::RIGHT),
        passing(text::GuideConfirmGain, Dir::RIGHT),
        passing(text::GuideUseSkillBox, Dir::LEFT),
        {.guideStr = text::GuideChooseBoxSkill, .arrowDir = Dir::LEFT, .callBack = {record, call([] {
                                                                                        pets().getGuideSelectSkill();
                                                                                    })}},
        passing(text::GuideLearnBoxSkill, Dir::LEFT),
        {.guideStr = text::GuideCloseWindow,
         .arrowDir = Dir::BOTTOM,
         .arrowPos = Dir::RIGHT,
         .callBack = {recordAs(Id::PET_SKILL_BOX, Id::OVER_GUIDE), stateOff, call([] { pets().closePetView(); }), end}},
    };
    // The manual closes it with the closing step of the skill experience guide.
    table[Id::PET_TALENT] = {
        {.guideStr = text::GuideOpenManual,
         .arrowDir = Dir::RIGHT,
         .callBack = {record, call([] { pets().openManualView(GuideDefine::GuidePetLatenId); }), nextStep}},
        {.guideStr = text::GuideTapToRaise,
         .arrowDir = Dir::RIGHT,
         .callBack = {record, call([] { pets().guidePetLatenUP(); }), nextStep}},
        closingManual(),
    };
    // Step 2 asks the model for the companion being collected when the tap runs, not when the
    // table is built, so the manual opens at the current one. Steps 1 and 4 have no text and only
    // record themselves and pass on.
    table[Id::PET_SKILL_EXP] = {
        {.callBack = {record, nextStep}},
        {.guideStr = text::GuideCollectPet,
         .arrowDir = Dir::RIGHT,
         .callBack = {record, call([] { pets().openManualView(PetController::getModel().getNowCollectingPetTid()); }),
                      nextStep}},
        {.guideStr = text::GuideTakeSkillExp,
         .arrowDir = Dir::RIGHT,
         .callBack = {record, call([] { pets().guideGetPetSkillExp(); }), nextStep}},
        {.callBack = {record, nextStep}},
        closingManual(),
    };
    // The tap on step 1 only records the step; it neither fires GuideNextStep nor calls a feature.
    // Step 2, which has no text, ends the guide from wherever it is run.
    table[Id::GET_FIRST_PET] = {
        {.guideStr = text::GuideFirstPetGet, .arrowDir = Dir::RIGHT, .isGray = false, .callBack = {record}},
        {.callBack = {over, stateOff, end}},
    };
}
