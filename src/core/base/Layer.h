// A layer of the root scene. Its node lies at position plus offset, so that the camera and a shake do not collide.
#pragma once

#include "core/base/DisplayObject.h"

/// Touches pass through it.
class Layer : public DisplayObject {
public:
    explicit Layer(const std::string& name);

    Vec2 getPosition() const override { return _position; }
    void setPosition(float x, float y) override;

    Vec2 getOffset() const { return _offset; }
    float getOffsetX() const { return _offset.x; }
    float getOffsetY() const { return _offset.y; }
    void setOffset(float x, float y);
    void setOffsetX(float x) { setOffset(x, _offset.y); }
    void setOffsetY(float y) { setOffset(_offset.x, y); }

private:
    Vec2 _position;
    Vec2 _offset;
};
