#include "zelgame/minimap/view/MapCanvas.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/base/Numbers.h"
#include "schema/scene.h"
#include "zelgame/scene/model/map/MapGrid.h"
#include "zelgame/scene/utils/MapUtil.h"
#include "zelgame/scene/utils/ResUtil.h"

MapCanvas::MapCanvas(Ptr<zel::Picturebox> image, const SceneRow& scene) : _image(image) {
    const int pictureId = ResUtil::getMapPictureId(scene);
    image->setPictureName(fmt::format("map/{0}/{0}.jpg", pictureId));
    const auto grid = MapUtil::getMapConfigData(pictureId)->config;
    _scale = {ratioOr(getSize().width, grid->width), ratioOr(getSize().height, grid->height)};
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
    _image->addChild(copy);
    copy->setOrder(pattern->getOrder());
    MapMark mark(copy);
    place(mark, point);
    return mark;
}
