// What the kinds of scene object share when they build and measure their figures.
#pragma once

#include <string_view>

#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/scene_objects/BaseSo.h"

class ActorSo;
struct MountPlacement;
struct TouchBox;

namespace FigureUtil {

/// Twice the default model box, round the origin.
constexpr engine::Rect DEFAULT_BOX{
    -BattleConsts::DEFAULT_MODEL_BOUNDINGBOX_WIDTH, -BattleConsts::DEFAULT_MODEL_BOUNDINGBOX_HEIGHT,
    2 * BattleConsts::DEFAULT_MODEL_BOUNDINGBOX_WIDTH, 2 * BattleConsts::DEFAULT_MODEL_BOUNDINGBOX_HEIGHT};

/// Empty while the object is out of view, too.
template <Parts Id>
Ptr<PartClass<Id>> partOf(const BaseSo& so) {
    const Ptr<RenderObjectsComponent> ro = so.getRo();
    return ro ? ro->getParts<Id>() : nullptr;
}

inline Ptr<TitleRo> titleOf(const BaseSo& so) {
    return partOf<Parts::Title>(so);
}

/// Builds or replaces a part; a model of 0 removes it. The further arguments are those of the part's class.
template <Parts Id, class... Args>
Ptr<PartClass<Id>> showPart(RenderObjectsComponent& ro, int modelId, engine::Vec2 offset, Args&&... args) {
    if (modelId == 0) {
        ro.removeParts(Id);
        return nullptr;
    }
    const auto part = ro.replaceParts<Id>(modelId, std::forward<Args>(args)...);
    if (part) part->setOffset(offset);
    return part;
}

/// Both halves of a mount, and both wings, for a body that is drawn at the offset.
void showHorse(RenderObjectsComponent& ro, int modelId, engine::Vec2 bodyOffset, const Callback<>& onDownloaded = {});
void showWings(RenderObjectsComponent& ro, int leftId, int rightId, engine::Vec2 bodyOffset,
               const Callback<>& onDownloaded = {});
/// Puts a rider's parts at their heights above the ground.
void liftRider(RenderObjectsComponent& ro, const MountPlacement& placement);
/// Where a rider's parts are when its mount is that high.
MountPlacement ridingAt(double height);

// These two give zero for a model without a row.
engine::Vec2 offsetOf(int modelId);
engine::Vec2 firePointOf(int modelId, Directions direction);

constexpr engine::Rect centeredOn(engine::Vec2 center, engine::Size size) {
    return {center - size.center(), size};
}
/// A row's box, whose x is its middle.
engine::Rect standingBox(const TouchBox& box);
/// The size of a drawing's box with a little room round it; the default size without one.
engine::Size touchSizeOf(std::optional<engine::Rect> drawn);
engine::Size touchSizeOf(BodyRo& body, Actions action);
/// What takes taps, or the default box while the object is out of view.
engine::Rect touchBoxOf(const BaseSo& so);

/// A name plate with the name on a dark ground.
Ptr<TitleRo> createNameBoard(const BaseSo& so, BattleConsts::TitleType kind, const std::string& name);

/// Leaves a fading picture of the part where it is now.
void createPartShadow(const ActorSo& actor, Parts part, int opacity);

// These two do nothing without a name plate. Without an image the HP bar keeps its colour.
void showHp(const ActorSo& actor, std::string_view image = {});
void showShield(const ActorSo& actor);
/// The colour of another player's bar, and of its pet's: friend or foe.
std::string_view hpBarImageOf(const ActorSo& player);

}  // namespace FigureUtil
