// Hands a touch on the map to the object under it, or turns it into a walk.
#pragma once

#include <optional>

#include "core/base/TouchEvent.h"
#include "platform/engine/math/Geometry.h"

class SceneView;

class MapTouch {
public:
    void setEnableTouch(bool enabled) { _enableTouch = enabled; }
    void onTouchMap(const Event::TouchEvent& touch);

protected:
    explicit MapTouch(SceneView& view) : _view(view) {}

private:
    void onTouchBegan(const Event::TouchEvent& touch);
    void onTouchEnded(const Event::TouchEvent& touch);
    /// The touch is over without a tap.
    void letGoOfPressed(const Event::TouchEvent& touch);
    bool checkCanClickMove(std::optional<engine::Vec2> begin, engine::Vec2 end) const;
    void walkTo(engine::Vec2 windowPoint);

    SceneView& _view;
    bool _enableTouch = true;
    std::optional<engine::Vec2> _beginTouchPos;
    int _beginAoiId = 0;
    int _touchMoveCount = 0;
};
