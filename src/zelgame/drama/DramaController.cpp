/*
 * Starts story groups when their moments come and clears the story state when the player leaves
 * for the login screen. Events are turned into a group and trigger by the model, which runs them;
 * events inside a dungeon go through DramaWatch. Groups form chains: ExitDrama looks up the group
 * that follows the ended one and starts it on the next frame. Character creation takes two steps,
 * a pending flag and then the first scene frame, where the story is either played or replayed
 * unseen.
 */
#include "zelgame/drama/DramaController.h"

#include "core/CoreEvents.h"
#include "core/GameHooks.h"
#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "core/ui/UI.h"
#include "protocol/DupProtocol.h"
#include "zelgame/drama/DramaAPI.h"
#include "zelgame/drama/DramaEvents.h"
#include "zelgame/drama/DramaWatch.h"
#include "zelgame/drama/model/DramaModel.h"
#include "zelgame/drama/model/vo/DramaGroupVo.h"
#include "zelgame/drama/view/DramaSkipView.h"
#include "zelgame/dramaDialog/DramaDialogEvents.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/TaskEvents.h"

DramaController::DramaController() : _watch(std::make_unique<DramaWatch>()) {}

// Defined here because the header just declares DramaWatch, and unique_ptr needs the complete type
// to delete it.
DramaController::~DramaController() = default;

void DramaController::init() {
    Controller::init();
    GameHooks& hooks = game().hooks();
    // The hooks let other code ask about the creation story and set the skip button without going
    // through this class; both are registered with this controller as owner.
    hooks.isCreatePlayerDramaTriggered = {this, [this] { return isCreatePlayerDramaTriggered(); }};
    hooks.setSkipVisible = {this, [this](bool isVisible) { setSkipVisible(isVisible); }};
}

void DramaController::addAllGlobalEventHandler() {
    addGlobalEventHandler(&DramaController::onEnterGameEnd);
    addGlobalEventHandler(&DramaController::onTriggerDramaForce);
    addGlobalEventHandler<Event::SkipDrama>([] { getModel().skipCurrentDrama(); });
    addGlobalEventHandler(&DramaController::onEnterDup);
    addGlobalEventHandler<Event::ExitDup>([this] { _watch->exitDup(); });
    addGlobalEventHandler(&DramaController::onTaskAccept);
    addGlobalEventHandler<Event::CreatePlayerSuccess>(&DramaController::onCreatePlayerSuccess);
    addGlobalEventHandler<Event::EnterGameSceneInstantFrame>(&DramaController::onEnterGameSceneInstantFrame);
    addGlobalEventHandler(&DramaController::onExitDrama);
}

// Queries and switches.

bool DramaController::isStoryUnderWay() const {
    return _isInDrama || getModel().isAnyGroupRunning();
}

bool DramaController::hasBeginDramaForDup(int dupId) const {
    return getModel().getBeginDramaByDupId(dupId).has_value();
}

bool DramaController::hasDramaForDup(int dupId) const {
    return getModel().hasDramaByDupId(dupId);
}

bool DramaController::hasCreatePlayerDrama() const {
    return getModel().getCreatePlayerDrama().has_value();
}

void DramaController::disableDrama(std::optional<bool> flag) {
    getModel().disableDrama(flag);
}

bool DramaController::isDramaDisabled() const {
    return getModel().isDramaDisabled();
}

// The wish is stored even when no skip view is open, so getSkipVisible() can tell it later; an
// open view is changed at once.
void DramaController::setSkipVisible(bool isVisible) {
    _isSkipVisible = isVisible;
    if (const auto view = game().ui().findView<DramaSkipView>()) view->setSkipVisible(isVisible);
}

void DramaController::openSkip() {
    game().ui().open<DramaSkipView>();
}

void DramaController::closeSkip() {
    game().ui().close<DramaSkipView>();
}

// Requests.

void DramaController::reqDramaStart() {
    sendNetMsg(CS_DUP_TYRO_STORY_START{});
}

void DramaController::reqDramaEnd() {
    sendNetMsg(CS_DUP_TYRO_STORY_END{});
}

void DramaController::createTempPet(int pet, int x, int y) {
    sendNetMsg(CS_CREATE_PET_EXTRA{.pet = pet, .x = x, .y = y});
}

void DramaController::deleteTempPet() {
    sendNetMsg(CS_DROP_PET_EXTRA{});
}

void DramaController::storyAward(int award) {
    sendNetMsg(CS_DUP_TYRO_STORY_AWARD{.award = award});
}

// Triggers.

void DramaController::onEnterGameEnd(const Event::EnterGameEnd& event) {
    if (event.isRelogin) skipAfterGap();
}

void DramaController::reconnect() {
    skipAfterGap();
}

void DramaController::skipAfterGap() {
    // Without a story there is nothing to end, and the auto-fighting of a player who is not in one
    // must not be stopped.
    if (!_isInDrama) return;
    // The server ended them all with the connection.
    getModel().skipAllRunning();
    // The skip's leaving step would start the fight again; the player takes it up himself.
    OnHookController::get().stopOnHook();
}

void DramaController::onTriggerDramaForce(const Event::TriggerDramaForce& event) {
    // An id of 0 stands for no group and is ignored.
    if (event.dramaId) getModel().execDramaGroupById(event.dramaId);
}

void DramaController::onEnterDup(const Event::EnterDup& event) {
    // The watch is set up before the opening group starts, so deaths, gatherings and pets that
    // come during that group are already noticed.
    _watch->enterDup(event.dupId);
    if (const auto begin = getModel().getBeginDramaByDupId(event.dupId))
        getModel().execDramaGroup(begin->group, begin->trigger);
}

void DramaController::onTaskAccept(const Event::TaskAccept& event) {
    const auto pair = getModel().getDramaByTaskId(event.taskId);
    if (!pair) return;
    // Started on the next frame, outside the handling of the event itself. The pair is copied into
    // the callback, because the local one is gone by then.
    game().timerManager().delayToNextFrame(
        {*this, [pair = *pair] { getModel().execDramaGroup(pair.group, pair.trigger); }});
}

void DramaController::onExitDrama(const Event::ExitDrama& event) {
    // Finds the group whose trigger names the ended one. The next-frame start lets every listener
    // of ExitDrama finish with the old group before the new one begins; started here, the new
    // group could have its state cleared by a listener that still runs.
    const auto pair = getModel().getDramaByDramaEndId(event.dramaId);
    if (!pair) return;
    game().timerManager().delayToNextFrame(
        {*this, [pair = *pair] { getModel().execDramaGroup(pair.group, pair.trigger); }});
}

// The creation story.

void DramaController::onCreatePlayerSuccess() {
    if (GameData::get().isExamineCreateView()) return;
    GameData::get().randomIsCreatePlayerDrama();
    _isCreationPending = true;
}

void DramaController::onEnterGameSceneInstantFrame() {
    // Reading and clearing the flag in one step makes this happen once per created character, not
    // at each later scene entry.
    if (std::exchange(_isCreationPending, false)) {
        const auto creation = getModel().getCreatePlayerDrama();
        // A choice that was not made counts as no, and leads to the replay.
        if (GameData::get().isShowCreatePlayerDrama.value_or(false)) {
            if (creation) getModel().execDramaGroup(creation->group, creation->trigger);
        } else {
            replayCreationStory();
        }
    }
    // Runs at every scene entry, pending or not, so an old choice cannot carry over to another
    // character.
    GameData::get().resetIsCreatePlayerDrama();
}

// Brings about what the creation story leaves behind without showing it, then reports its end when
// the scene has loaded, so that follow-up groups start as after a real run.
void DramaController::replayCreationStory() {
    const auto creation = getModel().getCreatePlayerDrama();
    if (creation) {
        // The trigger goes in first, because DramaAPI::skipByDisable() asks the group for its
        // active conditions to decide whether auto-fighting starts.
        creation->group->setActiveTrigger(creation->trigger);
        creation->group->skipByDisable();
        setIsInDrama(true);
    }
    // 0 stands for no creation story; the listener below then reports nothing and just removes
    // itself.
    const int creationId = creation ? creation->group->getID() : 0;
    // A fresh owner holds the listener, so destroying the owner is all it takes to drop it.
    _creationEnd = std::make_unique<Owner>();
    EventBus::get().addEventListener<Event::LoadGameSceneComplete>(_creationEnd.get(), [this, creationId] {
        if (creationId) {
            // With no follow-up to end it, the flag would hold every feature that waits for the story.
            if (!getModel().hasDramaByDramaEndId(creationId)) setIsInDrama(false);
            // Fired after the flag is settled, so listeners that ask isInDrama() see the final
            // value. onExitDrama() picks up the follow-up from here.
            fireGlobalEvent(Event::ExitDrama{creationId});
        }
        // The owner is released a frame later, since destroying it here would take away the
        // listener while its callback is still running.
        game().timerManager().delayToNextFrame({*this, [this] { _creationEnd.reset(); }});
    });
}

// Back to the login screen: nothing of the story may reach the next account's game.

void DramaController::backLogin() {
    // Groups stop before their effects and sounds are cleared, so no running command can add new
    // ones behind the clearing.
    getModel().stopAllSilently();
    getModel().destroyEffects();
    getModel().forgetSounds();
    DramaAPI::releaseMusic();
    _watch->reset();
    // Drops a replay's listener that still waits for a scene, which would otherwise report the old
    // account's story during the next game.
    _creationEnd.reset();
    _isInDrama = false;
    _isCreationPending = false;
    SceneController& scene = SceneController::get();
    // A group that was stopped midway does not get to its own closing commands, so touch, monsters
    // and the automatic walk to the task are put back by hand.
    scene.setSceneEnableTouch(true);
    scene.showAllMonsters(true);
    TaskController::get().setAutoGotoTaskTarget(true);
    fireGlobalEvent(Event::CloseDramaDialogView{});
    closeSkip();
}
