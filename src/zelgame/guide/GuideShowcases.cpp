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
    if (game().ui().isOpened<NewSkillView>()) return _waitingSkills.push_back(event.skillId);
    game().ui().open<NewSkillView>(event.skillId);
}

void GuideShowcases::onNewSkillShown() {
    // The return to login closes the window too, and opens nothing of the game.
    if (_waitingSkills.empty() || GameData::get().loginStatus == GameConsts::LOGIN_STATUS_OFFLINE) return;
    const int skillId = _waitingSkills.front();
    _waitingSkills.pop_front();
    game().ui().open<NewSkillView>(skillId);
}

void GuideShowcases::forgetWaitingSkills() {
    _waitingSkills.clear();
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
