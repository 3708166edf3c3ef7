// Where the main player hands over to its appearance.
#include "core/base/EventBus.h"
#include "core/utils/Lang.h"
#include "texts/sceneObjects.h"
#include "zelgame/scene/MainPlayerEvents.h"
#include "zelgame/scene/scene_objects/MainPlayerAppearance.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/tip/TipController.h"

// The appearance picks the layers before the base class builds anything, and hears of the result
// only when PlayerSo has finished, so its own additions find the figure and title in place.
void MainPlayerSo::createRenderObject(const SceneLayers& layers) {
    PlayerSo::createRenderObject(appearance().chooseLayers(layers));
    appearance().onRenderObjectCreated();
}

// PlayerSo takes its parts down before the appearance is told, so the appearance cannot count on
// them here.
void MainPlayerSo::destroyRenderObject() {
    PlayerSo::destroyRenderObject();
    appearance().onRenderObjectDestroyed();
}

void MainPlayerSo::updateTitleRenderObject() {
    PlayerSo::updateTitleRenderObject();
    appearance().showOwnTitleData();
}

// PlayerSo's version, which rebuilds the whole figure on the area war map, is deliberately not
// called: the appearance decides what changes.
void MainPlayerSo::updateTank(bool animate) {
    appearance().updateTank(animate);
}

void MainPlayerSo::updateMoveSceneEffect(MoveType kind) {
    appearance().updateMoveSceneEffect(kind);
}

void MainPlayerSo::showSwimAreaJumpEffect() {
    appearance().showSwimAreaJumpEffect();
}

void MainPlayerSo::doShowGhost() {
    appearance().doShowGhost();
}

void MainPlayerSo::onEnterHide() {
    PlayerSo::onEnterHide();
    fireGlobalEvent(Event::MainPlayerEnterHideArea{});
    TipController::get().showMsgOnNode(lang(text::EnteredHidingPlace));
}

void MainPlayerSo::onLeaveHide() {
    PlayerSo::onLeaveHide();
    fireGlobalEvent(Event::MainPlayerLeaveHideArea{});
    TipController::get().showMsgOnNode(lang(text::LeftHidingPlace));
    // A target that is still inside a hiding area is dropped as the player steps out; one in the
    // open stays selected.
    if (const auto target = getTarget(); target && target->getIsInHideArea()) resetTargetID();
}

void MainPlayerSo::doCloaking() {
    PlayerSo::doCloaking();
    TipController::get().showMsgOnNode(lang(text::CloakBegan));
}

void MainPlayerSo::removeCloaking() {
    PlayerSo::removeCloaking();
    // The base class may leave the player cloaked, and then no end is announced.
    if (!isCloakingState()) TipController::get().showMsgOnNode(lang(text::CloakEnded));
}
