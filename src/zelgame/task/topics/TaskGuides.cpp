/*
 * Reads a task's guide row and starts the voice, story picture or tutorial that it asks for; a
 * task without a row is passed over. The lists in the row are read by position from 1, and
 * `elementOr` stands in for entries left off at the end. Tutorials go through `checkActGuide`,
 * which starts them at a HUD button or without one, once the pets, mounts or boss times they need
 * allow it. While the window of gained items is open, the task's id waits in the shared state
 * until that window hides.
 */
#include "zelgame/task/topics/TaskGuides.h"

#include <optional>
#include <utility>

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/mvc/BaseView.h"
#include "core/ui/UI.h"
#include "platform/base/Numbers.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/funcOpen/model/constData/FuncOpenDefine.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guide/view/StoryGuideView.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/model/constData/MountDefine.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/task/topics/TaskAccess.h"

namespace {

// Positions in the guide row's lists.
enum StoryElement { STORY_STATE = 1, STORY_DELAY = 3, STORY_HOLDS_BACK = 7 };
// Counted from 1 like the story positions, so the button is the second entry and the pet the
// third.
enum TutorialElement { TUTORIAL_ID = 1, TUTORIAL_BUTTON, TUTORIAL_PET };

// Pets the player must own before the `Pet_Fushen` guide starts.
constexpr int PETS_TO_FIT = 3;
constexpr int STORY_PETS_TAB = 1;

// A short list is not an error: position 3 of a list with one entry gives the fallback.
int elementOr(const std::vector<int>& list, int position, int fallback = 0) {
    const auto element = findNth(list, position);
    return element ? *element : fallback;
}

/// The kind whose first stage the guide presents or teaches to leave; none for the other guides.
std::optional<int> firstStageKindOf(int guideId) {
    namespace Id = GuideDefine::GUIDE_ID;
    namespace Kind = MountDefine::MOUNT_TYPE;
    switch (guideId) {
        case FuncId::Role_Mount:
        case Id::MOUNT_GAIN_GUIDE: return Kind::TYPE_ZQ;
        case FuncId::Role_Wing:
        case Id::WING_GAIN: return Kind::TYPE_XY;
        default: return std::nullopt;
    }
}

// A mount or wings past their first stage have been presented and advanced already: showing the first stage as new
// would hand the player a lower one than he rides.
bool isAdvancedAlready(int guideId) {
    const auto kind = firstStageKindOf(guideId);
    // Tests whether a kind was found, not its value. At step 1 the guide is still shown; from step
    // 2 on it is dropped.
    return kind && MountController::get().getConsumeStep(*kind) > 1;
}

/// False only while the gift of the pet being collected cannot be claimed.
bool checkHasFlyShoesGet() {
    PetModel& pets = PetController::getModel();
    const auto collectedTid = pets.getNowCollectingPetTid();
    for (const Pet& entry : pets.getDataByTab(STORY_PETS_TAB).entries) {
        if (entry->getType() == collectedTid) return entry->getGiftAwardIsCanGet();
    }
    // The collected pet is not listed in this tab, so no gift holds the guide back.
    return true;
}

// A missing pet entry counts as 1 and never lacks anything. With an entry of 2, a player with one
// pet lacks the second, and one with two does not.
bool lacksSecondPet(const TaskGuideRow& guide) {
    return elementOr(guide.function_open, TUTORIAL_PET, 1) > 1 && PetController::getModel().getPetCount() < 2;
}

/// What a guide of the companions asks of them to start; asked again when it waited for its turn, as another guide
/// (the merge's, say) may have taken the companion that it was to lead to.
bool (*companionsCheckOf(int guideId))() {
    namespace Id = GuideDefine::GUIDE_ID;
    // The lambdas capture nothing, so they convert to plain function pointers; null means that the
    // guide asks nothing of the companions.
    switch (guideId) {
        case Id::PET_COMB_GUIDE: return [] { return PetController::get().isAnyPetCanBeCombine(); };
        case Id::PET_MERGRE: return [] { return PetController::getModel().checkHasCanMergePet(); };
        default: return nullptr;
    }
}

bool canGuideAtButton(int guideId, const TaskGuideRow& guide) {
    namespace Id = GuideDefine::GUIDE_ID;
    // A guide with a companions' check is decided by it alone and does not reach the switch.
    if (const auto check = companionsCheckOf(guideId)) return check();
    switch (guideId) {
        case Id::PET_LVUP_GUIDE: return !lacksSecondPet(guide);
        case Id::BOSS_FAMILY: return BossFamilyController::getModel().getTimes() > 0;
        default: return true;
    }
}

// Without a target the guide starts tied to no button. The voice belongs to the tutorial, so one
// refused here stays silent too.
void startTutorial(int guideId, const TaskGuideRow& guide, Ptr<zel::Widget> target = {}) {
    if (guideId == GuideDefine::GUIDE_ID::PET_SKILL_EXP && !checkHasFlyShoesGet()) return;
    GuideController::get().startGuide(target, guideId, 1, companionsCheckOf(guideId));
    if (!guide.funcOpenAudio.empty()) game().audio().playVoiceEffect(std::to_string(guide.funcOpenAudio.front()));
}

void startTutorialAtButton(int guideId, const TaskGuideRow& guide, int buttonId) {
    // The menu is shown before the button is looked for in its opened panel. An unknown button or
    // a panel that is not open starts nothing.
    HudController::get().showFuncMenu();
    const auto button = FuncOpenDefine::FuncBtnInfo(buttonId);
    const auto panel = button ? game().ui().getOpenedUI(button->viewName) : nullptr;
    if (panel && canGuideAtButton(guideId, guide))
        startTutorial(guideId, guide, panel->getChildByPath(button->btnName));
}

}  // namespace

void TaskGuides::checkNeedPlayAudio(int taskId) {
    const auto guide = ConfigManager::getTaskGuide(taskId);
    const auto record = task::model().getAcceptTask(taskId);
    // The second entry of `playAudio` is the task state in which the voice is due, the first the
    // voice itself. A record in any other state leaves the voice unplayed and unmarked, so it can
    // still come later.
    if (!guide || !record || guide->playAudio.size() < 2 || record->is_finish != nth(guide->playAudio, 2)) return;
    // `insert` reports true only for an id not yet in the set, which keeps a second call silent.
    if (task::state().audioList.insert(taskId).second)
        game().audio().playVoiceEffect(std::to_string(guide->playAudio.front()));
}

bool TaskGuides::checkShowGuideStory(int taskId, int taskState) {
    const auto guide = ConfigManager::getTaskGuide(taskId);
    if (!guide || TaskRecords::typeOf(taskId) != TaskKind::Main) return false;
    const std::vector<int>& story = guide->taskword2;
    if (story.empty() || nth(story, STORY_STATE) != taskState) return false;

    // The list is copied into the lambda, which may run only after the delay.
    const auto show = [story] { game().ui().open<StoryGuideView>(story); };
    if (const int delay = elementOr(story, STORY_DELAY); delay > 0) {
        task::after(delay, show);
    } else {
        show();
    }
    // Answered at once, even while a delayed picture has yet to open, so the caller can hold the
    // task back in time. A list with fewer than seven entries does not hold it.
    return elementOr(story, STORY_HOLDS_BACK) == 1;
}

void TaskGuides::checkActGuide(int taskId) {
    const auto guide = ConfigManager::getTaskGuide(taskId);
    if (!guide || guide->function_open.empty()) return;
    const int guideId = nth(guide->function_open, TUTORIAL_ID);
    if (isAdvancedAlready(guideId)) return;

    if (const int buttonId = elementOr(guide->function_open, TUTORIAL_BUTTON); buttonId > 0) {
        startTutorialAtButton(guideId, *guide, buttonId);
    } else if (guideId == FuncId::Pet_Fushen) {
        // This guide starts at its second step, and without the voice that `startTutorial` would
        // play.
        if (PetController::getModel().getPetCount() >= PETS_TO_FIT) GuideController::get().startGuide({}, guideId, 2);
    } else if (guideId != FuncId::Pet_Grow || !lacksSecondPet(*guide)) {
        startTutorial(guideId, *guide);
    }
}

void TaskGuides::checkActGuideAfterItems(int taskId) {
    if (!task::isGainedItemsOpen()) return checkActGuide(taskId);
    // One id waits at a time; a later hand-in replaces it.
    task::state().actGuideTaskId = taskId;
}

void TaskGuides::startWaitingActGuide(const BaseView& hidden) {
    if (!task::isGainedItems(hidden)) return;
    // Cleared before the tutorial starts, so that hiding the window again does not repeat it.
    if (const int taskId = std::exchange(task::state().actGuideTaskId, 0)) checkActGuide(taskId);
}

int TaskGuides::checkGuideStep() {
    const auto guide = ConfigManager::getTaskGuide(task::state().lastSubmitTaskID);
    return guide ? elementOr(guide->function_open, TUTORIAL_PET, 1) : 1;
}
