// The picture of a map, and the marks that stand on it at points of that map.
#pragma once

#include <utility>

#include "layout/MapPoisonCircle.h"
#include "platform/base/Owner.h"
#include "platform/ui/Picturebox.h"

struct SceneRow;

/// Takes its widget off the map when it goes.
class MapMark {
public:
    explicit MapMark(Ptr<zel::Widget> widget) : _widget(widget) {}
    MapMark(MapMark&& other) noexcept : _widget(std::exchange(other._widget, nullptr)) {}
    MapMark& operator=(MapMark&& other) noexcept {
        std::swap(_widget, other._widget);
        return *this;
    }
    ~MapMark() {
        if (_widget) _widget->destroy();
    }

    Ptr<zel::Widget> get() const { return _widget; }
    Ptr<zel::Widget> operator->() const { return _widget; }
    /// For a mark that is a picture.
    void setPicture(const std::string& name) const { get().as<zel::Picturebox>()->setPictureName(name); }
    /// Rings spread from it, once or for so long.
    void ping() const;
    void ping(double seconds) const;

private:
    Weak<zel::Widget> _widget;
};

/// What a map's layout has for the marks of the play modes.
struct PlayModeWidgets {
    layout::MapPoisonCircle poisonCircle;
    Ptr<zel::Widget> fireArea;
    /// The pattern of a mark.
    Ptr<zel::Widget> point;
    float goddessScale = 1;
    /// The radar is always there, so it decides when the other players show.
    bool leadsShowCycle = false;
};

class MapCanvas {
public:
    /// Shows a picture of the scene in the image, by default the large one. Without that picture, a plain ground of the
    /// map's shape fills as much of the room as it can.
    MapCanvas(Ptr<zel::Picturebox> image, Ptr<zel::Widget> room, const SceneRow& scene,
              const std::string& picture = {});

    engine::Size getSize() const { return _size; }
    /// Pixels of the picture to one of the map.
    engine::Vec2 getScale() const { return _scale; }
    engine::Vec2 toImage(engine::Vec2 point) const { return {point.x * _scale.x, point.y * _scale.y}; }
    /// On a whole pixel, where a mark is sharp.
    engine::Vec2 toPixel(engine::Vec2 point) const;
    /// From a derived position.
    engine::Vec2 toMap(engine::Vec2 touch) const;

    /// A copy of the pattern.
    MapMark addMark(Ptr<const zel::Widget> pattern, engine::Vec2 point = {}) const;
    void place(const MapMark& mark, engine::Vec2 point) const { mark->setPosition(toPixel(point)); }

private:
    Ptr<zel::Picturebox> _image;
    engine::Size _size;
    engine::Vec2 _scale;
};
