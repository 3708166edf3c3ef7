#include "zelgame/guide/GuideShowcases.h"

#include "core/GameConsts.h"
#include "core/GameMode.h"
#include "core/mvc/BaseView.h"
#include "core/ui/UI.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guide/view/NewDressView.h"
#include "zelgame/guide/view/NewMountView.h"
#include "zelgame/guide/view/NewPetView.h"
#include "zelgame/guide/view/NewSkillView.h"
#include "zelgame/skill/SkillEvents.h"

namespace {

bool isReview() {
    return GameData::get().isExamineCreateView();
}

}  // namespace

void GuideShowcases::onGetNewSkill(const Event::GetNewSkill& event) {
    if (isReview() || event.skillId <= 0) return;
    game().ui().open<NewSkillView>(event.skillId);
}

void GuideShowcases::onGetNewConsume(const Event::GetNewConsume& event) {
    if (isReview()) return;
    GuideController::get().stopRunTask();
    game().ui().open<NewMountView>(event.Type, event.id);
}

void GuideShowcases::onGetNewDress() {
    if (isReview()) return;
    GuideController::get().stopRunTask();
    const bool isMan = MainPlayData::get().sex == GameConsts::SEX_MAN;
    game().ui().open<NewDressView>(isMan ? GuideDefine::NewDressIdMan : GuideDefine::NewDressIDWoman);
}

void GuideShowcases::onGetNewPet() {
    GuideController::get().stopRunTask();
    game().ui().open<NewPetView>();
}

void GuideShowcases::receiveAll() {
    for (const char* name : {"NewMountView", "NewPetView", "NewDressView"}) {
        if (const auto view = game().ui().getOpenedUI(name).as<ShowcaseReceiver>()) view->receive();
    }
}
