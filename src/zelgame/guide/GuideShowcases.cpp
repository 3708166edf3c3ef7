/*
 * Opens the windows that present a gain, and makes them wait in two separate lists. New skills
 * queue behind the open skill window and follow one per closing. Mounts, dresses and pets queue as
 * ready-made calls while a story window is open, and all open together once the last one closes.
 * `forgetWaiting` empties both lists.
 */
#include "zelgame/guide/GuideShowcases.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "core/CoreEvents.h"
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

/// The story's own windows, which a showcase waits for: the chapter's card, and the dialogs of taking up and handing in
/// a task, whose lines and awards it would cover.
constexpr std::array<std::string_view, 3> STORY_WINDOWS{"ChapterDescView", "TaskAcceptView", "TaskSubmitView"};

bool isStoryWindowOpen() {
    return std::ranges::any_of(STORY_WINDOWS, [](std::string_view name) { return game().ui().isOpened(name); });
}

}  // namespace

void GuideShowcases::onGetNewSkill(const Event::GetNewSkill& event) {
    if (isReview() || event.skillId <= 0) return;
    // With skills 5, 7 and 9 arriving in a row, 5 opens at once, 7 opens when 5 closes, and 9 when
    // 7 closes.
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

void GuideShowcases::forgetWaiting() {
    _waitingSkills.clear();
    _waitingCards.clear();
}

void GuideShowcases::onGetNewConsume(const Event::GetNewConsume& event) {
    if (isReview()) return;
    GuideController::get().stopRunTask();
    // Type and id are copied, since the call may run long after the event has gone.
    present([type = event.Type, id = event.id] { game().ui().open<NewMountView>(type, id); });
}

void GuideShowcases::onGetNewDress() {
    if (isReview()) return;
    GuideController::get().stopRunTask();
    present([] {
        // Read when the window opens, not when the dress arrives.
        const bool isMan = MainPlayData::get().sex == GameConsts::SEX_MAN;
        game().ui().open<NewDressView>(isMan ? GuideDefine::NewDressIdMan : GuideDefine::NewDressIDWoman);
    });
}

void GuideShowcases::onGetNewPet() {
    GuideController::get().stopRunTask();
    present([] { game().ui().open<NewPetView>(); });
}

void GuideShowcases::present(std::function<void()> open) {
    if (isStoryWindowOpen()) return _waitingCards.push_back(std::move(open));
    open();
}

void GuideShowcases::onWindowClosed(const Event::UIClose& event) {
    if (!event.view || std::ranges::find(STORY_WINDOWS, event.view->getName()) == STORY_WINDOWS.end()) return;
    // With two story windows open, closing one leaves the cards waiting for the other.
    if (isStoryWindowOpen()) return;
    // The list is emptied first, so a card that comes in while these open joins a fresh list
    // instead of changing the one being walked.
    for (auto waiting = std::exchange(_waitingCards, {}); !waiting.empty(); waiting.pop_front()) waiting.front()();
}

void GuideShowcases::receiveAll() {
    // Reaches only windows already open; cards still waiting stay in their list, and the skill
    // window is not among those asked.
    for (const char* name : {"NewMountView", "NewPetView", "NewDressView"}) {
        if (const auto view = game().ui().getOpenedUI(name).as<ShowcaseReceiver>()) view->receive();
    }
}
