/*
 * Carries out what other features want shown or hidden in the world. Effects, links and touch go
 * straight to SceneView and do nothing, or give null, while there is no view. Story actors take a
 * longer way: a record is added to SceneModel, and the object for it is then looked up in the view
 * by the same id. Hiding the scene works on two levels, the layer itself and flags in SceneModel.
 * The object's own state is small: the owner of its delayed calls and the one map label on show.
 */
#include "zelgame/scene/control/SceneServices.h"

#include "core/GameMode.h"
#include "core/GameScene.h"
#include "core/managers/TimerManager.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "schema/scene.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/components/render_objects/TitleRo.h"
#include "zelgame/scene/components/render_objects/base/EffectAnimationRo.h"
#include "zelgame/scene/control/SceneQueries.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/vo/DynamicNPCVo.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/model/vo/PetVo.h"
#include "zelgame/scene/model/vo/PlayerVo.h"
#include "zelgame/scene/scene_objects/DynamicNPCSo.h"
#include "zelgame/scene/scene_objects/MainPlayerAppearance.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/scene_objects/MonsterSo.h"
#include "zelgame/scene/scene_objects/NpcSo.h"
#include "zelgame/scene/scene_objects/PetSo.h"
#include "zelgame/scene/view/SceneView.h"

namespace {

constexpr int ARRIVAL_EFFECT_ID = 70105;
constexpr engine::Vec2 MAP_LABEL_POSITION{360, 390};

// Null when the object has no render object at present, so callers have to check before they touch
// the plate.
Ptr<TitleRo> namePlateOf(const BaseSo& object) {
    return object.getRo() ? object.getRo()->getParts<Parts::Title>() : nullptr;
}

// Text id 0 gives an empty name without a lookup in the texts.
std::string dynamicName(int textId) {
    return textId == 0 ? std::string() : lang(textId);
}

}  // namespace

// The full-screen check comes first, so it decides when both kinds of window are open. A big
// dialog sets only the skill flag and does not hide the layer; with neither open, both flags are
// cleared.
void SceneServices::refreshSceneLayerVisibleByUI() {
    if (game().ui().isFullScreenOpened()) return hideSceneLayer();
    if (game().ui().isBigDialogOpened()) return SceneModel::get().setSceneSkillHideFlag(true);
    showSceneLayer();
}

// Sets the flag as well as the layer, so that code which asks the model learns of the hiding too.
void SceneServices::hideSceneLayer() {
    SceneModel::get().setSceneHideFlag(true);
    game().scene().sceneLayer.setVisible(false);
}

// Clears the skill flag too, since a big dialog may have set it without hiding the layer.
void SceneServices::showSceneLayer() {
    SceneModel::get().setSceneHideFlag(false);
    SceneModel::get().setSceneSkillHideFlag(false);
    game().scene().sceneLayer.setVisible(true);
}

void SceneServices::setSceneEnableTouch(bool enabled) {
    if (const auto view = SceneView::instance()) view->setEnableTouch(enabled);
}

void SceneServices::showAllMonsters(bool visible) {
    MonsterSo::setInitVisible(visible);
    for (const auto monster : SceneQueries::getAllMonstersVo()) {
        // A monster's record can be there without an object in the view; such a monster is passed
        // over here.
        if (const auto object = SceneView::instance()->getObject(monster->getId())) object->setVisible(visible);
    }
}

void SceneServices::updateMainPlayerTitleRo() {
    if (const auto player = SceneQueries::getMainPlayerSo()) player->appearance().showOwnTitleData();
}

// Goes over the players in the view and leaves the main player as he is. The names are read again
// from the records, then guild and title are taken off the plate. Pets are done at the end, as
// their plates name their masters.
void SceneServices::updatePlayerFigureInPeakCompetitionAllPKMode() {
    const auto view = SceneView::instance();
    if (!view) return;
    for (const auto player : view->getAllPlayers()) {
        if (player->isMainPlayerType()) continue;
        if (const auto plate = namePlateOf(*player)) {
            plate->updateName(player->getVo()->getName());
            plate->removeGuildName();
            plate->removeTitle();
        }
        // Outside the plate check on purpose: a player without a plate still has to change his
        // figure.
        player->getVo()->changeNormalFigure();
    }
    updatePetFigureInPeakCompetitionAllPKMode();
}

// Also called alone, so it looks up the view itself. Pets have no figure to change here, so one
// without a plate is skipped altogether, like the main pet.
void SceneServices::updatePetFigureInPeakCompetitionAllPKMode() {
    const auto view = SceneView::instance();
    if (!view) return;
    for (const auto pet : view->getAllPets()) {
        const auto plate = namePlateOf(*pet);
        if (!plate || pet->isMainPetType()) continue;
        plate->updateName(pet->getVo()->getName());
        plate->updateMasterName(pet->getVo()->getMasterName());
    }
}

void SceneServices::linkTwoActor(const std::string& startActorId, const std::string& endActorId, int effectId) {
    if (const auto view = SceneView::instance()) view->linkTwoActor(startActorId, endActorId, effectId);
}

void SceneServices::removeLink(const std::string& startActorId, const std::string& endActorId, int effectId) {
    if (const auto view = SceneView::instance()) view->removeLink(startActorId, endActorId, effectId);
}

// The result is null without a view, so a caller that keeps the effect must check it. The play
// settings are moved on, not copied.
Shared<EffectAnimationRo> SceneServices::showSceneEffectAnimation(int effectId, engine::Vec2 point, bool isInFront,
                                                                  SceneEffectPlay play) {
    const auto view = SceneView::instance();
    return view ? view->showSceneEffectAnimation(effectId, point, isInFront, std::move(play)) : nullptr;
}

Shared<EffectAnimationRo> SceneServices::showTopMostSceneEffect(int effectId, engine::Vec2 point,
                                                                SceneEffectPlay play) {
    const auto view = SceneView::instance();
    return view ? view->showTopMostSceneEffect(effectId, point, std::move(play)) : nullptr;
}

void SceneServices::showChangeMapCucurbitEffect(int effectId, engine::Vec2 point, Callback<> onEnd, bool autoDestroy) {
    if (const auto view = SceneView::instance())
        view->showChangeMapCucurbitEffect(effectId, point, std::move(onEnd), autoDestroy);
}

void SceneServices::showArrivalEffect(engine::Vec2 point, double delay) {
    // The call is tied to _delays, a member of this object, because the lambda captures this. The
    // point is captured by value, as the caller's is gone when the delay ends.
    game().timerManager().delayToTime(
        {_delays, [this, point] { showSceneEffectAnimation(ARRIVAL_EFFECT_ID, point, true); }}, delay);
}

void SceneServices::showEnterSceneLabelEffect(int mapId) {
    const auto scene = ConfigManager::getScene(mapId);
    // A map without a row or without a label image ends here, before the old label is touched.
    if (!scene || scene->des_image == 0) return;
    // There is one label at a time. Without this, entering a second map quickly would draw its
    // name over the first one.
    if (_labelEffect) _labelEffect->destroy();
    _labelEffect = makeRo<EffectAnimationRo>(scene->des_image);
    if (!_labelEffect) return;
    _labelEffect->setPosition(MAP_LABEL_POSITION);
    _labelEffect->setParent(game().scene().uiLayer.getNode(), -1);
    _labelEffect->playAnimation(Directions::Up, false, {}, true);
}

// Null when the NPC is not in the scene; nothing is marked and nothing is said then.
Ptr<NpcSo> SceneServices::setNpcChoosed(int npcId, bool say) {
    const auto npc = SceneQueries::getNpcSo(npcId);
    if (!npc) return nullptr;
    npc->setChoosed(true);
    if (say) npc->say();
    return npc;
}

// The actor's body is an effect, so effectId is filled in and frameId is left at its default;
// createDynamicNpcM does the reverse. The direction is set on the object and is not part of the
// record.
Ptr<DynamicNPCSo> SceneServices::createDynamicNpcE(const std::string& id, int effectId, engine::Vec2 point,
                                                   int nameTextId, Directions direction) {
    SceneModel::get().addDynamicNPC(
        {.dynamicStrId = id, .position = point, .name = dynamicName(nameTextId), .effectId = effectId});
    // Relies on the view having made its object by the time addDynamicNPC returns. Without a view
    // this is null, though the record has been added to the model.
    const auto npc = getDynamicNpc(id);
    if (npc) npc->setEffectBodyDir(direction);
    return npc;
}

Ptr<DynamicNPCSo> SceneServices::createDynamicNpcM(const std::string& id, int modelId, engine::Vec2 point,
                                                   int nameTextId, Directions direction) {
    SceneModel::get().addDynamicNPC(
        {.dynamicStrId = id, .position = point, .name = dynamicName(nameTextId), .frameId = modelId});
    const auto npc = getDynamicNpc(id);
    // A model body turns by its direction state, where an effect body uses setEffectBodyDir.
    if (npc) npc->setDirState(direction, true);
    return npc;
}

Ptr<DynamicNPCSo> SceneServices::getDynamicNpc(const std::string& id) const {
    const auto view = SceneView::instance();
    return view ? view->getDynamicNPC(id) : nullptr;
}

// Removal goes through the model, where the actor was added, and not through the view, so no
// record is left behind for an actor that is gone.
void SceneServices::removeDynamicNpc(const std::string& id) {
    SceneModel::get().removeDynamicNPC(id);
}

void SceneServices::removeAllDynamicNpc() {
    SceneModel::get().removeAllDynamicNPC();
}

Ptr<DynamicPetSo> SceneServices::createDynamicPet(const std::string& id, engine::Vec2 point,
                                                  const DynamicPetLook& look) {
    const auto view = SceneView::instance();
    // Checked before the record is added, unlike for dynamic NPCs: without a view no pet is added
    // at all.
    if (!view) return nullptr;
    SceneModel::get().addDynamicPet({.dynamic_id = id,
                                     .id = look.petId,
                                     .position = point,
                                     .pet_tid = look.petTid,
                                     .player_id = look.ownerId,
                                     .player_name = look.ownerName,
                                     .dress = look.dress,
                                     .pet_name = look.petName,
                                     .color = look.color,
                                     .initTopMost = look.isTopMost});
    return view->getDynamicPet(id);
}

void SceneServices::removeDynamicPet(const std::string& id) {
    SceneModel::get().removeDynamicPet(id);
}

void SceneServices::removeAllDynamicPet() {
    SceneModel::get().removeAllDynamicPet();
}
