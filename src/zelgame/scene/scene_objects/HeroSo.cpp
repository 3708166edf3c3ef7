/*
 * Builds a player's figure from the looks that a subclass supplies, and keeps its touch box and
 * title up to date. createFigure() makes all parts on a fresh render object; afterwards each
 * update method renews its own kind of part and does nothing while there is no render object.
 * Models can arrive later than the call that asked for them, so callbacks then place the mount
 * again, measure the touch box and tell the subclass.
 */
#include "zelgame/scene/scene_objects/HeroSo.h"

#include "core/base/EventBus.h"
#include "schema/frame.h"
#include "zelgame/scene/model/vo/ActorVo.h"
#include "zelgame/scene/model/vo/PlayerFigure.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/TapUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/SettingEvents.h"
#include "zelgame/setting/model/SettingModel.h"

namespace {

/// How much wider a rider is to the touch.
constexpr double MOUNT_TOUCH_WIDTH = 40;

bool areOtherTitlesMasked() {
    return static_cast<bool>(SettingController::getModel().getValue(SettingDefine::MaskTitle));
}

}  // namespace

void HeroSo::init() {
    ActorSo::init();
    listenToBuffs();
    EventBus::get().addEventListener<Event::SettingUpdate>(this, [this](const Event::SettingUpdate& setting) {
        // The event comes for other settings too, and only this one affects the figure.
        if (setting.id == SettingDefine::MaskTitle) checkTitleVisible();
    });
}

void HeroSo::createRenderObject(const SceneLayers& layers) {
    ActorSo::createRenderObject(layers);
    if (layers.front) getRo()->setFrontParent(layers.front);
    if (layers.back) getRo()->setBackParent(layers.back);
}

void HeroSo::destroyRenderObject() {
    // A repeated call ends here. Otherwise the state is told first, while the render object and
    // its parts still exist.
    if (!getRo()) return;
    triggerStateDestroyRo();
    ActorSo::destroyRenderObject();
}

// Needs an existing render object, which it uses without a check. The name plate gets no text or
// bar here; that is left to the subclass.
void HeroSo::createFigure() {
    createBodyRenderObject();
    const int shadowId = getLooks().getShadowBodyModelID();
    FigureUtil::showPart<Parts::ShadowBody>(*getRo(), shadowId, FigureUtil::offsetOf(shadowId));
    updateRideRenderObject();
    updateWingRenderObject();
    updateWeaponRenderObject();
    updateHairRenderObject();
    createSwordLightRenderObject();
    getRo()->createParts<Parts::Title>(BattleConsts::OBJ_TYPE_HERO);
}

void HeroSo::createBodyRenderObject() {
    const auto ro = getRo();
    if (!ro) return;
    ro->removeParts(Parts::Body);
    // A box of the default size takes the taps until the body has loaded and updateCheckRect() can
    // measure it. It also stays if the looks give no body.
    ro->setCheckRect(FigureUtil::centeredOn(getBodyOffset(), FigureUtil::DEFAULT_BOX.size()));
    if (const auto body = FigureUtil::showPart<Parts::Body>(*ro, getLooks().getBodyModelId(), getBodyOffset())) {
        body->addLoadedCallback({this, &HeroSo::updateCheckRect}, Actions::RideStand);
    }
}

void HeroSo::updateRideRenderObject() {
    if (!getRo()) return;
    FigureUtil::showHorse(*getRo(), getLooks().getRideModelId(), getBodyOffset(),
                          {this, &HeroSo::onDownloadRideComplete});
}

void HeroSo::onDownloadRideComplete() {
    if (!getRo()) return;
    // The offsets are read again on arrival and not taken from the request, so they fit the looks
    // as they are now. Both halves share this callback, so it can run twice for one mount, and the
    // offset is set outright to allow for that.
    const engine::Vec2 offset = getBodyOffset() + FigureUtil::offsetOf(getLooks().getRideModelId());
    for (const Parts id : {Parts::HorseBack, Parts::HorseFront}) {
        if (const auto half = getRo()->getParts(id)) half->setOffset(offset);
    }
    onPartDownloaded();
}

void HeroSo::updateWingRenderObject() {
    if (!getRo() || !areWingsShown()) return;
    FigureUtil::showWings(*getRo(), getLooks().getWingModelLeftId(), getLooks().getWingModelRightId(), getBodyOffset(),
                          {this, &HeroSo::onPartDownloaded});
}

void HeroSo::updateWeaponRenderObject() {
    showInHand(getLooks().getWeaponModelId());
}

void HeroSo::showInHand(int modelId) {
    if (!getRo()) return;
    // The wrapper type is spelled out because the arguments are forwarded through a template,
    // which cannot deduce a type from bare braces.
    FigureUtil::showPart<Parts::Weapon>(*getRo(), modelId, getBodyOffset(),
                                        Callback<>{this, &HeroSo::onPartDownloaded});
}

void HeroSo::updateHairRenderObject() {
    if (!getRo()) return;
    FigureUtil::showPart<Parts::Hair>(*getRo(), getLooks().getHairModelId(), getBodyOffset(),
                                      Callback<>{this, &HeroSo::onPartDownloaded});
}

void HeroSo::createSwordLightRenderObject() {
    if (!getRo()) return;
    const auto type = getIsStandAttack() ? KnifeLightType::PlayerStand : KnifeLightType::Player;
    if (const auto light = getRo()->replaceParts<Parts::SwordLight>(type)) light->setOffset(getBodyOffset());
}

void HeroSo::updateRenderPartPositionByMount(const MountPlacement& placement) {
    if (getRo()) FigureUtil::liftRider(*getRo(), placement);
}

engine::Rect HeroSo::getLocalBoundingBox() const {
    return FigureUtil::touchBoxOf(*this);
}

// Chooses the box that takes taps. A box in the body's frame row comes first, and a width of 0
// there means that none is given; then the drawing is measured in the pose for standing or riding.
// Without a body the present box stays.
void HeroSo::updateCheckRect() {
    const auto body = FigureUtil::partOf<Parts::Body>(*this);
    if (!body) return;
    const bool isRiding = getIsRideUp();
    const auto row = ConfigManager::getResFrameConfig(getLooks().getBodyModelId());
    engine::Rect box;
    if (row && row->boundingbox.width != 0) {
        const TouchBox& given = row->boundingbox;
        // The row's box is relative to the body's position, which liftRider() changes, so this has
        // to run again after the rider's height changes.
        box = {engine::Vec2(given.x, given.y) + body->getPosition(), {given.width, given.height}};
    } else {
        const engine::Size size = FigureUtil::touchSizeOf(*body, isRiding ? Actions::RideStand : Actions::Stand);
        box = FigureUtil::centeredOn(getBodyOffset(), size);
    }
    if (isRiding) {
        // Widened evenly to both sides and stretched upwards by the mount's height. A box with x
        // -30, width 60 and height 100 on a mount of height 80 becomes x -50, width 100 and height
        // 180.
        box = {box.x - MOUNT_TOUCH_WIDTH / 2, box.y, box.width + MOUNT_TOUCH_WIDTH,
               box.height + static_cast<float>(getLooks().getRideUpHeight())};
    }
    getRo()->setCheckRect(box);
}

void HeroSo::onTitleChange() {
    const auto title = FigureUtil::titleOf(*this);
    // The setting masks only other players' titles, never the main player's. While a title is
    // forbidden the plate is left as it is; taking down one that already shows is the work of
    // checkTitleVisible().
    if (!title || MapTypeUtil::isInNoShowTitleMap() || (!isMainPlayerType() && areOtherTitlesMasked())) return;
    const std::vector<int>& titles = getVo()->getTitleList();
    // The last entry counts: a list of 12 and 40 shows 40, while an empty list, or one that ends
    // in 0, clears the title.
    if (!titles.empty() && titles.back() > 0) {
        title->updateTitle(titles.back());
    } else {
        title->removeTitle();
    }
}

void HeroSo::checkTitleVisible() {
    const auto title = FigureUtil::titleOf(*this);
    if (!title || isMainPlayerType()) return;
    if (areOtherTitlesMasked()) {
        title->removeTitle();
    } else {
        // Unmasking goes through onTitleChange(), so a map that shows no titles still shows none.
        onTitleChange();
    }
}

void HeroSo::onTouch(const Event::TouchEvent& event) {
    if (TapUtil::followTap(*this, event, Parts::Body, checkCanTouchCondition())) TapUtil::attackOrSelect(*this);
}
