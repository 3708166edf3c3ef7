#include "zelgame/pet/topics/PetGuideHooks.h"

#include "platform/base/Numbers.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/view/PetSkillView.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/pet/view/PetViews.h"
#include "zelgame/pet/view/fit/PetFitView.h"
#include "zelgame/pet/view/manual/PetManualView.h"
#include "zelgame/pet/view/merge/PetMergeView.h"
#include "zelgame/pet/view/nature/PetNatureView.h"

void PetGuideHooks::guideChoosePet(int index) {
    if (const auto view = game().ui().findView<PetViewMaster>()) view->selectLeftTab(index);
}

void PetGuideHooks::guideShowExpView() {
    if (const auto view = game().ui().findView<PetNatureView>()) view->onAddExp();
}

void PetGuideHooks::guideUseBook() {
    if (const auto view = game().ui().findView<PetNatureView>())
        view->useExpBook(view->getPetVo()->getId(), nth(PetConst::ExpBook, 2), 1);
}

void PetGuideHooks::guideSelectSKill() {
    if (const auto view = game().ui().findView<PetNatureView>()) view->guideSelectSKill();
}

void PetGuideHooks::guideSkillLvUp() {
    if (const auto view = game().ui().findView<PetNatureView>()) view->guideSkillLvUp();
}

void PetGuideHooks::guideCombine() {
    if (const auto view = game().ui().findView<PetFitView>()) view->onCombineClick();
}

void PetGuideHooks::guideMerge() {
    if (const auto view = game().ui().findView<PetMergeView>()) view->onBtnMerge();
}

void PetGuideHooks::getGuideSelectSkill() {
    if (const auto view = game().ui().findView<PetSkillView>()) view->guideSelctSKill();
}

void PetGuideHooks::guidePetLatenUP() {
    if (const auto view = game().ui().findView<PetManualView>()) view->guideGiftUp();
}

void PetGuideHooks::guideGetPetSkillExp() {
    if (const auto view = game().ui().findView<PetManualView>()) view->guideGetPetSkillExp();
}
