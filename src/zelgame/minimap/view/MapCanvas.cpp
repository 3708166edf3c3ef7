/*
 * Fits a map picture into its image widget and converts between map points and picture pixels. The
 * constructor settles the size and the two scales, on which all conversions and marks depend.
 * Marks are clones of a pattern widget, added as children of the image and handed out as MapMark
 * objects that remove them again.
 */
#include "zelgame/minimap/view/MapCanvas.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/ui/UIUtil.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "schema/scene.h"
#include "zelgame/scene/model/map/MapGrid.h"
#include "zelgame/scene/utils/MapUtil.h"
#include "zelgame/scene/utils/ResUtil.h"

namespace {

constexpr int PING_EFFECT = 70103;
/// Stands in for a picture of the map that is not there.
constexpr auto BLANK_GROUND = "map_ground.png";

/// The largest size of the map's shape that its frame holds.
engine::Size fitted(engine::Size map, engine::Size frame) {
    // The smaller ratio wins, so neither side overflows: a map of 4000 by 2000 in a frame of 1000
    // by 800 gets 0.25 and becomes 1000 by 500.
    const float scale = std::min(ratioOr(frame.width, map.width), ratioOr(frame.height, map.height));
    return {std::floor(map.width * scale), std::floor(map.height * scale)};
}

}  // namespace

void MapMark::ping() const {
    UIUtil::addEffect(get(), PING_EFFECT, {.once = true, .remove = true});
}

void MapMark::ping(double seconds) const {
    using namespace engine::action;
    // A running effect is removed first, so a repeated ping starts its time anew instead of
    // stacking a second effect.
    UIUtil::removeEffect(get(), PING_EFFECT);
    UIUtil::addEffect(get(), PING_EFFECT)->runAction(sequence({delay(seconds), removeSelf()}));
}

MapCanvas::MapCanvas(Ptr<zel::Picturebox> image, Ptr<zel::Widget> room, const SceneRow& scene,
                     const std::string& picture)
    : _image(image) {
    // The picture id, not the scene id, selects both the file and the grid: id 12 gives
    // map/12/12.jpg.
    const int pictureId = ResUtil::getMapPictureId(scene);
    const std::string path = picture.empty() ? fmt::format("map/{0}/{0}.jpg", pictureId) : picture;
    const auto grid = MapUtil::getMapConfigData(pictureId)->config;
    const engine::Size mapSize(static_cast<float>(grid->width), static_cast<float>(grid->height));
    if (game().files().isFileExist(path)) {
        image->setPictureName(path);
        image->sizeToPicture();
        _size = image->getPictureSize();
    } else {
        log_warn("The map {} has no picture {}", scene.id, path);
        image->setPictureName(BLANK_GROUND);
        _size = fitted(mapSize, room->getSize());
        image->setSize(_size);
    }
    // Pixels per map unit, each axis for itself: a picture 1000 wide for a map 4000 wide gives
    // 0.25, so map x 2000 lies at pixel 500, and toMap turns 500 back into 2000.
    _scale = {ratioOr(_size.width, mapSize.width), ratioOr(_size.height, mapSize.height)};
}

engine::Vec2 MapCanvas::toPixel(engine::Vec2 point) const {
    const engine::Vec2 exact = toImage(point);
    return {std::floor(exact.x), std::floor(exact.y)};
}

engine::Vec2 MapCanvas::toMap(engine::Vec2 touch) const {
    const engine::Vec2 local = _image->derivedToLocal(touch);
    return {ratioOr(local.x, _scale.x), ratioOr(local.y, _scale.y)};
}

MapMark MapCanvas::addMark(Ptr<const zel::Widget> pattern, engine::Vec2 point) const {
    const Shared<zel::Widget> copy = pattern->clone();
    // The returned mark holds only a weak reference and the shared one ends with this function, so
    // the copy must be a child of the image by then.
    _image->addChild(copy);
    copy->setOrder(pattern->getOrder());
    // The pattern itself may be hidden; its copy must not be.
    copy->setVisible(true);
    MapMark mark(copy);
    place(mark, point);
    return mark;
}
