/*
 * Builds, places and measures the drawn parts of scene objects on behalf of the classes that own
 * them. Nothing is stored here: the functions read config rows and the object's render object,
 * then return a value or set it on a part. Offsets come from the frame rows, riding heights from a
 * MountPlacement, and touch sizes from what is drawn.
 */
#include "zelgame/scene/scene_objects/FigureUtil.h"

#include <array>

#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "schema/fire_position.h"
#include "schema/frame.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/model/vo/ActorVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/subcontroller/TargetController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace FigureUtil {
namespace {

constexpr float TOUCH_MARGIN = 6;
constexpr double AFTER_IMAGE_TIME = 0.6;

// In the one map the camp alone decides: no camp or another camp than the main player's is a foe.
// Elsewhere the mode in which all fight all makes everyone a foe, and otherwise the target check
// decides.
bool isFoe(const ActorSo& player) {
    if (MapTypeUtil::isInHuaShan()) {
        const int camp = player.getVo()->getCamp();
        return camp == BattleConsts::CAMP_NIL || camp != MainPlayData::get().camp;
    }
    return MapTypeUtil::isInPeakCompetitionAllPKMode() ||
           TargetController::checkIsTargetCanAttack(&player, false, true);
}

}  // namespace

void showHorse(RenderObjectsComponent& ro, int modelId, engine::Vec2 bodyOffset, const Callback<>& onDownloaded) {
    // The mount's own offset is added to the body's: a body at (0, 10) and a row of (3, -4) put
    // both halves at (3, 6).
    const engine::Vec2 offset = bodyOffset + offsetOf(modelId);
    showPart<Parts::HorseBack>(ro, modelId, offset, onDownloaded);
    showPart<Parts::HorseFront>(ro, modelId, offset, onDownloaded);
}

void showWings(RenderObjectsComponent& ro, int leftId, int rightId, engine::Vec2 bodyOffset,
               const Callback<>& onDownloaded) {
    // Only the height of a wing's own offset counts. With the body at (2, 5) and a row of (7, 3),
    // the wing goes to (2, 8).
    const auto place = [&](int modelId) { return bodyOffset + engine::Vec2(0, offsetOf(modelId).y); };
    showPart<Parts::WingLeft>(ro, leftId, place(leftId), WingRo::WingDirLeft, onDownloaded);
    showPart<Parts::WingRight>(ro, rightId, place(rightId), WingRo::WingDirRight, onDownloaded);
}

void liftRider(RenderObjectsComponent& ro, const MountPlacement& placement) {
    const auto lift = [&](std::initializer_list<Parts> parts, double height) {
        for (const Parts id : parts) {
            // Heights are measured from the ground and not from the part's present place, so
            // repeated calls do not add up. With a standHeight of 80 and a titleY of 30 the name
            // plate goes to 110. Parts that the figure lacks are skipped.
            if (const auto part = ro.getParts(id)) part->setPosition(0, placement.standHeight + height);
        }
    };
    lift({Parts::Body, Parts::ConvoyPet, Parts::Hair, Parts::SwordLight}, placement.bodyY);
    lift({Parts::WingLeft, Parts::WingRight}, placement.wingY);
    lift({Parts::Weapon}, placement.weaponY);
    lift({Parts::Title}, placement.titleY);
}

MountPlacement ridingAt(double height) {
    // The fields left out, such as bodyY and weaponY, keep the defaults of MountPlacement.
    return {.standHeight = height,
            .wingY = StateConsts::WingOffsetY_RideUp,
            .titleY = StateConsts::TitleOffsetY_RideUp,
            .buffY = StateConsts::BuffOffsetY_RideUp};
}

engine::Vec2 offsetOf(int modelId) {
    const auto row = ConfigManager::getResFrameConfig(modelId);
    return row ? engine::Vec2(row->offsetX, row->offsetY) : engine::Vec2();
}

engine::Vec2 firePointOf(int modelId, Directions direction) {
    const auto row = ConfigManager::getFirePosition(modelId);
    if (!row) return {};
    // The order of this array ties a direction's number to a column of the row. It holds pointers,
    // so no column is copied.
    const std::array points{&row->dir_1, &row->dir_2, &row->dir_3, &row->dir_4,
                            &row->dir_5, &row->dir_6, &row->dir_7, &row->dir_8};
    const auto found = findNth(points, static_cast<int>(direction));
    // A column with fewer than two numbers counts as missing, which keeps both reads below within
    // range.
    if (!found || (*found)->size() < 2) return {};
    return {(*found)->at(0), (*found)->at(1)};
}

engine::Rect standingBox(const TouchBox& box) {
    // Only x has to be shifted: a row with x 10 and width 40 gives a box from -10 to 30, and y is
    // already the lower edge.
    return {box.x - box.width / 2.0, box.y, box.width, box.height};
}

engine::Size touchSizeOf(std::optional<engine::Rect> drawn) {
    // The margin is the total for both sides, so a 50 by 90 drawing gives 56 by 96, which is 3
    // more on each side once centred.
    return drawn ? engine::Size(drawn->width + TOUCH_MARGIN, drawn->height + TOUCH_MARGIN) : DEFAULT_BOX.size();
}

engine::Size touchSizeOf(BodyRo& body, Actions action) {
    // Measured facing down whichever way the figure looks, so that turning does not change the
    // size.
    const auto animation = body.getAnimationByActionAndDir(action, Directions::Down);
    return touchSizeOf(animation ? std::optional(animation->getBoundingBox()) : std::nullopt);
}

engine::Rect touchBoxOf(const BaseSo& so) {
    return so.getRo() ? so.getRo()->getCheckRect() : DEFAULT_BOX;
}

Ptr<TitleRo> createNameBoard(const BaseSo& so, BattleConsts::TitleType kind, const std::string& name) {
    const auto title = so.getRo()->createParts<Parts::Title>(kind);
    title->updateName(name);
    title->updateNameBgImg();
    return title;
}

// Puts a copy of the part's current animation on the figure's layer, not on the figure, so it
// stays behind when the figure moves on. Nothing is left for a part that is missing, hidden by
// itself or by a parent, not a model, or still without animation data.
void createPartShadow(const ActorSo& actor, Parts part, int opacity) {
    const auto ro = actor.getRo();
    const Ptr<engine::Node> layer = ro ? ro->getParent() : nullptr;
    const Ptr<BaseRo> piece = layer ? ro->getParts(part) : nullptr;
    const Ptr<ModelRo> model = piece && piece->getNode()->isVisibleInTree() ? piece->asModel() : nullptr;
    if (!model || !model->getCurrentAnimationData()) return;

    const engine::AnimationNode& source = *model->animation();
    const auto ghost = layer->add<engine::AnimationNode>();
    ghost->switchTo(source.getAnimationSet(), source.getAnimationIndex());
    ghost->setFlippedX(source.isFlippedX());
    ghost->setScale(source.getScaleX(), source.getScaleY());
    // The two nodes have different parents, so the source's origin goes through world space to
    // become a place on the layer.
    ghost->setPosition(layer->convertToNodeSpace(source.convertToWorldSpace({})));
    // One step below the figure, so that the picture does not cover it.
    ghost->setLocalZOrder(ro->getNode()->getLocalZOrder() - 1);
    ghost->setOpacity(opacity);
    // The last step removes the node, as nothing else here keeps track of it.
    ghost->runAction(
        engine::action::sequence({engine::action::fadeOut(AFTER_IMAGE_TIME), engine::action::removeSelf()}));
}

void showHp(const ActorSo& actor, std::string_view image) {
    const auto title = titleOf(actor);
    if (!title) return;
    const ActorVo& vo = *actor.getVo();
    title->updateHpBar(static_cast<double>(vo.getHp()), static_cast<double>(vo.getMaxHp()), image);
}

void showShield(const ActorSo& actor) {
    const auto title = titleOf(actor);
    if (!title) return;
    const ActorVo& vo = *actor.getVo();
    title->updateShieldBar(static_cast<double>(vo.getShield()), static_cast<double>(vo.getMaxShield()),
                           BattleConsts::HP_BAR_IMG_YELLOW);
}

// Also called with a pet's master, so that the pet's bar takes its master's colour.
std::string_view hpBarImageOf(const ActorSo& player) {
    return isFoe(player) ? BattleConsts::HP_BAR_IMG_RED : BattleConsts::HP_BAR_IMG_BLUE;
}

}  // namespace FigureUtil
