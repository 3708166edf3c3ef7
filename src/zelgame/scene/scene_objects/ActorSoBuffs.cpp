// How hiding places, cloaks and other buffs show on an actor.
#include "core/managers/ConfigManager.h"
#include "schema/buff_data.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/components/render_objects/BuffRo.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/vo/BuffVo.h"
#include "zelgame/scene/model/vo/PetVo.h"
#include "zelgame/scene/model/vo/PlayerVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"

namespace {

constexpr int CLOAKING_BUFF_ID = 2401;
constexpr int SHARE_DAMAGE_BUFF_ID = 700;
constexpr int SHARE_DAMAGE_LINK_EFFECT = 31061;

// Null without a render object as well as without a buff part, so callers need just one test.
Ptr<BuffRo> buffPartOf(const ActorSo& so) {
    return so.getRo() ? so.getRo()->getParts<Parts::Buff>() : nullptr;
}

// Both the effect type and the sub type must match; an id that has no row counts as no stun.
bool isStun(int buffId) {
    const auto row = ConfigManager::getBuffData(buffId);
    return row && row->fid == BattleConsts::BUFF_TYPE_CONTROLLER && row->sub_type == StateConsts::Dozzy;
}

}  // namespace

void ActorSo::refreshTransparent() {
    const auto ro = getRo();
    if (!ro) return;
    // The opacity is worked out from all three causes each time, not switched by the one that
    // changed. An actor that leaves a translucent area while still cloaked therefore stays faint.
    const bool isFaint = getIsInAlphaArea() || getIsInHideArea() || isCloakingState();
    ro->getNode()->setOpacity(isFaint ? BattleConsts::ROLE_TRANSLUCENCE_VALUE : engine::OPAQUE);
}

void ActorSo::refreshInHideView() {
    refreshTransparent();
    refreshVisible();
}

void ActorSo::onEnterHide() {
    // The main player skips this refresh, but the event below goes out for him too.
    if (!isMainPlayerType()) refreshInHideView();
    getVo()->dispatchEvent(ObjectEvent::EnterHideArea{});
}

void ActorSo::onLeaveHide() {
    if (!isMainPlayerType()) refreshInHideView();
}

bool ActorSo::getIsInHideVisible() const {
    // The main player's pet is judged by its own place; for all others it counts whether the main
    // player himself is in a hiding place.
    return isMainPetType() ? getIsInHideArea() : MainPlayerStateUtil::getPlayerIsInHideArea();
}

bool ActorSo::isCloakingState() const {
    return static_cast<bool>(getVo()->getBuffVo(CLOAKING_BUFF_ID));
}

bool ActorSo::getIsCloakingVisible() const {
    return MainPlayerStateUtil::getPlayerIsCloaking();
}

void ActorSo::doCloaking() {
    refreshInHideView();
    getVo()->dispatchEvent(ObjectEvent::InCloakingBuff{});
    // The link would give a cloaked actor away, so it is taken down although the damage is still
    // shared; `removeCloaking` puts it back.
    if (!isMainPlayerType() && isShareDamageState()) removeShareDamage();
}

void ActorSo::removeCloaking() {
    refreshInHideView();
    // `doShareDamage` refuses while the cloaking buff is on the value object, so the link returns
    // only if that buff has been taken off before this call.
    if (!isMainPlayerType() && isShareDamageState()) doShareDamage();
}

void ActorSo::refreshCloakingState() {
    if (isCloakingState()) doCloaking();
}

bool ActorSo::isShareDamageState() const {
    return static_cast<bool>(getVo()->getBuffVo(SHARE_DAMAGE_BUFF_ID));
}

void ActorSo::doShareDamage() {
    if (!isCloakingState()) linkWithPartner(true);
}

void ActorSo::removeShareDamage() {
    linkWithPartner(false);
}

// Works from either end: a pet finds its master and a player finds his pet, and both come to the
// same order of ids. For pet 7 of master 3 the pair is (7, 3) whichever of them is asked, so a
// link made through one can be removed through the other.
void ActorSo::linkWithPartner(bool isLinked) {
    const auto pet = getVo().as<BasePetVo>();
    const auto player = getVo().as<PlayerVo>();
    // Other kinds of actor have no partner, and nothing happens.
    if (!pet && !player) return;
    const std::string petId = pet ? getId() : player->getPetId();
    const std::string masterId = pet ? pet->getMasterId() : getId();
    if (isLinked) {
        SceneController::get().linkTwoActor(petId, masterId, SHARE_DAMAGE_LINK_EFFECT);
    } else {
        SceneController::get().removeLink(petId, masterId, SHARE_DAMAGE_LINK_EFFECT);
    }
}

// Brings only the buffs that come and go from now on; those already on the value object are shown
// by `initBuff`.
void ActorSo::listenToBuffs() {
    const auto vo = getVo();
    vo->addEventListener<ObjectEvent::AddBuff>(this,
                                               [this](const ObjectEvent::AddBuff& added) { onAddBuff(*added.buff); });
    vo->addEventListener<ObjectEvent::RemoveBuff>(
        this, [this](const ObjectEvent::RemoveBuff& removed) { onRemoveBuff(removed.buffId); });
}

void ActorSo::initBuff() {
    // A copy, since a buff's effect may command the actor.
    for (const auto& buff : std::vector(getVo()->getBuffList())) onAddBuff(*buff);
}

void ActorSo::onAddBuff(const BuffVo& buff) {
    // Without a render object nothing is shown or remembered here, since the value object keeps
    // the buff list for `initBuff` to go through later.
    if (!getRo()) return;
    // The buff part is made with the first buff that needs it, and later buffs share it.
    if (!buffPartOf(*this)) getRo()->createParts<Parts::Buff>(*this);
    buffPartOf(*this)->addBuffEffect(buff.buffId, static_cast<double>(buff.activeTime));
}

void ActorSo::onRemoveBuff(int buffId) {
    // As long as the buff part exists, ending the effect is left to it alone, and the stun test
    // below is not reached.
    if (const auto part = buffPartOf(*this)) return part->removeBuffEffect(buffId);
    // The buff part that stunned the actor went with its render object, and the actor would stay stunned for good.
    if (isDizzyState() && isStun(buffId)) stopDizzy();
}

void ActorSo::setAllBuffVisible(bool visible) {
    if (const auto ro = getRo()) ro->setPartVisible(Parts::Buff, visible);
}
