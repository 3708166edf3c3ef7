/*
 * Presents a mount or a wing and flies its picture to the HUD once the player takes it. The active
 * method fills the window through refreshView, whose false result for a missing row closes it
 * again. Taking a wing starts flyEffect at once; taking a mount first puts the player on it and
 * starts a wait, which ends by MountUpEnd or by running out, and both ends lead to flyEffect.
 * _mountUpWait holds that wait's timer id, zero when none is pending, and so keeps the two ends
 * from both starting a flight.
 */
#include "zelgame/guide/view/NewMountView.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "core/utils/Utility.h"
#include "platform/base/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "schema/mount_model.h"
#include "schema/wing_model.h"
#include "texts/common.h"
#include "texts/guide.h"
#include "zelgame/common/Spinning.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/GuideShowcases.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/mount/model/constData/MountDefine.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/scene/MainPlayerEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"

namespace {

namespace Kind = MountDefine::MOUNT_TYPE;
constexpr double MOUNT_LIGHT_SECONDS = 5;
constexpr double FLY_AFTER_MOUNTING = 0.2;
/// A mount-up that does not come (no mount, not standing, already mounted, a lost connection) gives way to the flight.
constexpr double MOUNT_UP_PATIENCE = 1.5;
// Shown for whichever wing is presented, as updateWing takes no fight value from the row.
constexpr int WING_FIGHT = 2500;
// Feeds both the name picture's file name and the class label, so the two agree.
constexpr int FIRST_CLASS = 1;

}  // namespace

void NewMountView::bindAllEvents() {
    bindEvent(_ui.Panel.btnReceive, &NewMountView::onReceiveClick);
    bindEvent(_ui.img3, &NewMountView::onBgClick);
}

void NewMountView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::MountUpEnd>(&NewMountView::onMountUpEnd);
}

void NewMountView::active(int type, int id) {
    _type = type;
    _id = id;
    _isReceiving = false;
    _ui.Panel->setVisible(true);
    if (!refreshView()) {
        log_error("{} {} has no row", type == Kind::TYPE_ZQ ? "mount" : "wing", id);
        return close();
    }
    spinForever(_ui.Panel.wtBg.Picturebox_5, MOUNT_LIGHT_SECONDS);
}

// TYPE_ZQ looks the id up among the mounts, another type among the wings. On a missing row it
// returns before the glow and the name are touched.
bool NewMountView::refreshView() {
    _ui.Panel.wtBg.showBody->setScale(1);
    if (!(_type == Kind::TYPE_ZQ ? updateMount() : updateWing())) return false;
    if (!std::exchange(_hasGlow, true)) UIUtil::addEffect(_ui.Panel.btnReceive, ShowcaseLook::BUTTON_GLOW);
    updateName();
    return true;
}

bool NewMountView::updateMount() {
    const auto mount = ConfigManager::getMount(_id);
    if (!mount) return false;
    const auto body = _ui.Panel.wtBg.showBody.get();
    _figure = mount->show_id;
    // A second figure means that the first plays once and gives way to it. With show_id 10 and
    // show_id2 11, effect 10 runs and removes itself, then 11 is added and _figure moves from 10
    // to 11, so that deactive removes the one on display at that moment.
    if (mount->show_id2 > 0) {
        const int next = mount->show_id2;
        UIUtil::addEffect(body, mount->show_id,
                          {.once = true, .remove = true, .onDone = {whileOpen(), [this, body, next] {
                                                                        _figure = next;
                                                                        UIUtil::addEffect(body, next);
                                                                    }}});
    } else {
        UIUtil::addEffect(body, mount->show_id);
    }
    _ui.Panel.labMountInfo->setText(lang(text::NewMountInfo));
    return true;
}

bool NewMountView::updateWing() {
    const auto wing = ConfigManager::getWing(_id);
    if (!wing) return false;
    _ui.Panel.wtBg.wtFight.blab1->setText(WING_FIGHT);
    // Zero makes deactive skip removeEffect; for a wing it relies on destroying the child "wing"
    // instead.
    _figure = 0;
    UIUtil::addWingEffect(_ui.Panel.wtBg.showBody, wing->show_id, wing->show_add_id, engine::Vec2{},
                          {static_cast<float>(wing->show_offset_x), static_cast<float>(wing->show_offset_y)});
    _ui.Panel.labMountInfo->setText(lang(text::NewWingInfo));
    return true;
}

void NewMountView::updateName() {
    const auto names = _ui.Panel.wtBg.nameNode;
    names.imgDress->setVisible(false);
    names.mountName->setVisible(true);
    // With _type 2 this gives mountName_2_01.png, the class being padded to two digits.
    names.mountName->setPictureName(fmt::format("icons/mounts/mountName_{}_{:02d}.png", _type, FIRST_CLASS));
    names.mountName->sizeToPicture();
    names.blabClassNum->setVisible(true);
    names.blabClassNum->setText(
        utility::convertCNStrVertical(lang(text::StepN, Common::getChineseNum(FIRST_CLASS).value_or(""))));
}

void NewMountView::onReceiveClick() {
    // The button, the backdrop and receive() all come here, so a second tap during the mounting or
    // the flight is dropped. The flag is lowered again in active.
    if (std::exchange(_isReceiving, true)) return;
    _ui.Panel->setVisible(false);
    if (_type != Kind::TYPE_ZQ) return flyEffect();
    // The presented mount becomes the ride first, so that there is one to mount.
    if (const auto vo = SceneController::getMainPlayerVo()) vo->setRide(_id);
    SceneController::get().playerRideChange(true);
    if (const auto player = SceneController::getMainPlayerSo()) player->replayAnimation();
    // Whichever comes first starts the flight. If MountUpEnd arrives 0.6 seconds after this, the
    // wait is cancelled and the picture leaves at 0.8; if it does not arrive, the picture leaves
    // at 1.5.
    _mountUpWait = game().timer().delayCallback(MOUNT_UP_PATIENCE, {whileOpen(), [this] {
                                                                        _mountUpWait = 0;
                                                                        flyEffect();
                                                                    }});
}

void NewMountView::onMountUpEnd() {
    // The event is global and can come from a mounting that has nothing to do with this window, so
    // it counts only after a mount was taken and while the wait is pending. Once the wait has run
    // out, a late event finds zero here and starts no second flight.
    if (!_isReceiving || _type != Kind::TYPE_ZQ || !_mountUpWait) return;
    game().timer().stopDelayCallback(std::exchange(_mountUpWait, 0));
    game().timer().delayCallback(FLY_AFTER_MOUNTING, {whileOpen(), [this] { flyEffect(); }});
}

void NewMountView::flyEffect() {
    // The menu icons are asked for before the character node is looked up as the flight's target.
    fireGlobalEvent(Event::ChangeBottomRightState{HudDefine::ShowMenuIcon});
    const auto picture = _ui.Panel.wtBg.showBody->getOrCreateChild<zel::Picturebox>("xy");
    picture->setPictureName(_type == Kind::TYPE_XY ? "icons/guide/wing.png" : "icons/guide/ride.png");
    picture->sizeToPicture();
    // Runs after the flight, or directly when there is no target. A wing leaves the menu icons
    // showing, while a mount turns the corner back to the skill icons.
    const Callback<> landed{whileOpen(), [this] {
                                fireGlobalEvent(Event::ChangeBottomRightState{
                                    _type == Kind::TYPE_XY ? HudDefine::ShowMenuIcon : HudDefine::ShowSkillIcon});
                                close();
                            }};
    const auto target = HudController::get().getCharNode();
    if (!target) return landed();
    PropItem::moveTo(picture, target, landed, ShowcaseLook::FLIGHT_SCALE, ShowcaseLook::FLIGHT_SECONDS);
}

void NewMountView::deactive() {
    // Closing during the wait must stop it, or its callback would be left pending for a window
    // that is gone.
    if (_mountUpWait) game().timer().stopDelayCallback(std::exchange(_mountUpWait, 0));
    if (_figure) UIUtil::removeEffect(_ui.Panel.wtBg.showBody, _figure);
    _ui.Panel.wtBg.showBody->destroyChild("wing");
    stopSpinning(_ui.Panel.wtBg.Picturebox_5);
    // Sent whichever way the window closes, even without a flight, so a guide waiting on this step
    // is not left hanging.
    fireGlobalEvent(Event::GuideOneStepEnd{});
    _ui.Panel.wtBg.showBody->destroyChild("xy");
}
