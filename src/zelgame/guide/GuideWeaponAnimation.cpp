/*
 * Plays the weapon guide as a chain of timed actions on the main player. The real weapon is hidden
 * while a sprite of it falls beside the body; then the arms change is announced and the catch
 * animation starts, and its end brings the gleam, which ends the step. `_isShowing` is set before
 * anything that can end the show, and whichever of `finish()` and `stop()` comes first clears it,
 * so the other does nothing.
 */
#include "zelgame/guide/GuideWeaponAnimation.h"

#include <utility>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "platform/engine/action/Action.h"
#include "platform/engine/action/Easing.h"
#include "platform/engine/scene/Sprite.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideMask.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/model/consts/RenderObjectConsts.h"
#include "zelgame/scene/model/consts/StateConsts.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/model/vo/ObjectEvents.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"

namespace {

const std::string ARM_PICTURE = "icons/guide/arm.png";
const std::string GLEAM_PICTURE = "icons/guide/armLight.png";
constexpr engine::Vec2 ARM_START{300, 200};
constexpr float FALL_TURNS_DEGREES = 1440;
constexpr double FALL_SECONDS = 0.5;
constexpr engine::Vec2 FALL_RISE{-50, 170};
// 1008 degrees are 2.8 turns, after the 4 whole turns of the fall.
constexpr float CATCH_TURNS_DEGREES = 1008;
constexpr double CATCH_SECONDS = 0.4;
// With the rise, this takes the sprite from (300, 200) through (250, 370) to (200, 260) in the
// body node's space.
constexpr engine::Vec2 CATCH_DROP{-50, -110};
constexpr float EASE_RATE = 3.5F;
// Counted from the catch's start, like `CATCH_SECONDS`, and equal to it: the real weapon appears
// at 0.9 seconds, just as the sprite is removed. A shorter time would show two weapons, a longer
// one none for a moment.
constexpr double WEAPON_SHOWN_AFTER = 0.4;
constexpr float GLEAM_DEGREES = 90;
constexpr double GLEAM_SECONDS = 0.3;
constexpr double GLEAM_PAUSE = 0.1;
/// Longer than the fall, the catch and the gleam together.
constexpr double LONGEST_SHOW_SECONDS = 4;

Ptr<MainPlayerSo> mainPlayer() {
    return SceneController::getMainPlayerSo();
}

Ptr<engine::Node> bodyNode() {
    const auto player = mainPlayer();
    const auto ro = player ? player->getRo() : nullptr;
    return ro ? ro->getPartsNode(Parts::Body) : nullptr;
}

}  // namespace

// Looked up afresh on each call, since the player or the node may be gone when a delayed step
// runs; the result is then null, which callers must test.
Ptr<engine::Node> GuideWeaponAnimation::getArm() const {
    const auto player = mainPlayer();
    const auto ro = player ? player->getRo() : nullptr;
    return ro ? ro->getPartsNode(Parts::Weapon) : nullptr;
}

// The point is in the weapon node's space and depends on the facing. The show turns the player to
// the left, which gives (200, 360); without a player it is (300, 300).
engine::Vec2 GuideWeaponAnimation::getArmLightPos() const {
    const auto player = mainPlayer();
    const Directions facing = player ? player->getDirStateConst() : Directions::None;
    if (facing == Directions::Left) return {200, 360};
    if (facing == Directions::LeftUp) return {270, 290};
    return {300, 300};
}

void GuideWeaponAnimation::onGetArmGuide() {
    GuideController& guide = GuideController::get();
    guide.stopRunTask();
    if (const auto arm = getArm()) arm->setVisible(false);
    guide.createMaskLayer(true, false);
    _isShowing = true;
    game().timer().delayCallback(LONGEST_SHOW_SECONDS, {*this, [this] { finish(); }});
    const auto player = mainPlayer();
    const auto body = bodyNode();
    // Without a player or a body there is nothing to drop the weapon beside, so the show goes
    // straight to the gleam, or ends at once if there is no weapon node either.
    if (!player || !body) return addLightToArm();
    player->setDirState(Directions::Left, true);

    const auto sprite = body->add<engine::Sprite>(ARM_PICTURE);
    sprite->setAnchorPoint(0.5F, 0.5F);
    sprite->setPosition(ARM_START);
    sprite->setScaleY(-1);
    using namespace engine::action;
    const auto takeWeapon = [this] {
        const auto player = mainPlayer();
        if (!player) return addLightToArm();
        player->getVo()->dispatchEvent(ObjectEvent::ArmsChange{});
        game().timer().delayCallback(WEAPON_SHOWN_AFTER, {*this, [this] {
                                                              if (const auto arm = getArm()) arm->setVisible(true);
                                                          }});
        player->playBodyPartStateAnimation(Actions::SkillStart2, false, {*this, [this] { addLightToArm(); }});
        // Hidden again after the arms change and the start of the animation, so that it acts on
        // the weapon node present by then.
        if (const auto arm = getArm()) arm->setVisible(false);
    };
    sprite->runAction(sequence({
        spawn({rotateBy(FALL_SECONDS, FALL_TURNS_DEGREES),
               moveBy(FALL_SECONDS, FALL_RISE).eased(engine::easing::powerOut(EASE_RATE))}),
        call({*this, takeWeapon}),
        spawn({rotateBy(CATCH_SECONDS, CATCH_TURNS_DEGREES),
               moveBy(CATCH_SECONDS, CATCH_DROP).eased(engine::easing::powerIn(EASE_RATE))}),
        removeSelf(),
    }));
}

void GuideWeaponAnimation::addLightToArm() {
    const auto arm = getArm();
    if (!arm) return finish();
    const auto gleam = arm->add<engine::Sprite>(GLEAM_PICTURE);
    gleam->setPosition(getArmLightPos());
    using namespace engine::action;
    // The step ends 0.4 seconds after the gleam begins: 0.3 of turning and fading, then a pause of
    // 0.1.
    gleam->runAction(sequence({spawn({rotateBy(GLEAM_SECONDS, GLEAM_DEGREES), fadeOut(GLEAM_SECONDS)}),
                               delay(GLEAM_PAUSE), call({*this, [this] { finish(); }}), removeSelf()}));
}

// Unlike `finish()`, this reports no step end to the controller and leaves the player's animation
// as it is.
void GuideWeaponAnimation::stop() {
    if (!std::exchange(_isShowing, false)) return;
    dropCallbacks();
    if (const auto arm = getArm()) arm->setVisible(true);
}

void GuideWeaponAnimation::finish() {
    if (!std::exchange(_isShowing, false)) return;
    // The clock may end the show before the catch has brought the weapon back, so it is made
    // visible here too, before the controller moves on.
    if (const auto arm = getArm()) arm->setVisible(true);
    if (const auto player = mainPlayer()) player->playBodyPartStateAnimation(Actions::Stand, false);
    GuideController::get().onGuideOneStepEnd();
}
