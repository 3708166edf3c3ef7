/*
 * Shows an NPC and follows the status and talk events of its value object. Creation builds the
 * body, then the title, and applies visibility last; later status changes fade both and refresh
 * the mark. The body's size is known only after loading, so a default box serves until then. A tap
 * does not select the NPC but sends the player walking to it.
 */
#include "zelgame/scene/scene_objects/NpcSo.h"

#include "core/Audio.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/vo/PlacedVos.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/TapUtil.h"

namespace {

constexpr engine::Vec2 NPC_BODY_POSITION{0, BattleConsts::DEFAULT_MODEL_BOUNDINGBOX_HEIGHT / 2};
constexpr double NPC_APPEAR_TIME = 0.4;
constexpr double NPC_HIDE_TIME = 1;
constexpr double NPC_RETURN_TIME = 0.01;
constexpr double NPC_TALK_TIME = 2;

}  // namespace

NpcSo::NpcSo(Shared<NPCVo> vo) : BaseSo(std::move(vo)) {}

Ptr<NPCVo> NpcSo::getVo() const {
    return voAs<NPCVo>();
}

void NpcSo::init() {
    BaseSo::init();
    getVo()->addEventListener<ObjectEvent::NPCStatusChange>(this, [this] {
        // Both calls read the value object afresh, so the event itself needs to carry nothing.
        updateVisibleByAction();
        upadteQuestionMarkImg();
    });
    getVo()->addEventListener<ObjectEvent::NPCTalk>(
        this, [this](const ObjectEvent::NPCTalk& talk) { showDialogInTime(talk.msg, NPC_TALK_TIME); });
}

void NpcSo::createRenderObject(const SceneLayers& layers) {
    BaseSo::createRenderObject(layers);
    createBodyRenderObject();
    createTitleRenderObject();
    if (getVo()->getNeedFadeIn()) {
        // An action, as an NPC gets no updates.
        getRo()->getNode()->setOpacity(0);
        fadeIn(NPC_APPEAR_TIME);
    }
    // Comes after the body and title exist, and also settles the case of an NPC that is to fade in
    // but is not visible.
    setVisible(getVo()->getIsVisible());
}

void NpcSo::createBodyRenderObject() {
    // A provisional box, which remains if no body can be made; otherwise the load callback
    // replaces it.
    getRo()->setCheckRect(FigureUtil::DEFAULT_BOX);
    const auto body = getRo()->createParts<Parts::EffectBody>(getVo()->getConfig()->typeeffid);
    if (!body) return;
    body->setPosition(NPC_BODY_POSITION);
    body->setDir(getVo()->getInitDir());
    const auto fitCheckRect = [this, body] {
        getRo()->setCheckRect(
            FigureUtil::centeredOn(NPC_BODY_POSITION, FigureUtil::touchSizeOf(body->getBoundingBox())));
        if (const auto title = FigureUtil::titleOf(*this)) title->updatePosition();
    };
    // The body owns this callback, since the callback measures it through a captured pointer and
    // must not outlive it.
    body->addLoadedCallback({*body, fitCheckRect});
}

void NpcSo::createTitleRenderObject() {
    const auto title = FigureUtil::createNameBoard(*this, BattleConsts::OBJ_TYPE_NPC, getVo()->getName());
    // Has to follow the creation of the name board, because it looks the title up and does nothing
    // without one.
    upadteQuestionMarkImg();
    if (const int titleId = getVo()->getConfig()->title; titleId > 0) title->updateTitle(titleId);
}

void NpcSo::updateVisibleByAction() {
    const auto title = FigureUtil::titleOf(*this);
    // Without a title there is no figure to fade yet; createRenderObject reads the visibility when
    // it builds one.
    if (!title) return;
    if (!getVo()->getIsVisible()) {
        fadeOut(NPC_HIDE_TIME);
        return title->fadeOut(NPC_HIDE_TIME);
    }
    // It may have come into view hidden, or have lost its name plate to an earlier fade.
    setVisible(true);
    fadeIn(NPC_RETURN_TIME);
    // A fade-out of 1 second may still be running on the plate. Left alone, it would go on dimming
    // the plate after the opacity is set back.
    title->getNode()->stopAllActions();
    title->setOpacity(engine::OPAQUE);
}

void NpcSo::upadteQuestionMarkImg() {
    if (const auto title = FigureUtil::titleOf(*this)) title->updateNpcQuestionMarkImg(getVo()->getStatus());
}

engine::Rect NpcSo::getLocalBoundingBox() const {
    return FigureUtil::touchBoxOf(*this);
}

void NpcSo::onTouch(const Event::TouchEvent& event) {
    // The visibility is passed as the condition for taking taps, so a hidden NPC does not react.
    if (TapUtil::followTap(*this, event, Parts::EffectBody, getVo()->getIsVisible())) {
        TapUtil::tellSteered();
        SceneController::get().playerGotoNpc(0, getVo()->getConfigId());
    }
}

void NpcSo::say() const {
    const std::vector<std::string>& voices = getVo()->getConfig()->talkaudios;
    // Only the first voice is used. The test for an empty list is needed, as front() on an empty
    // vector is undefined.
    if (!voices.empty()) Audio::get().playVoiceEffect(voices.front());
}
