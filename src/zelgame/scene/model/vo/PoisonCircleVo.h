// The circle of a battle map outside which players are hurt.
#pragma once

#include "platform/engine/math/Geometry.h"
#include "zelgame/scene/model/consts/MapConsts.h"

/// In map pixels.
struct PoisonCircleData {
    /// The single circle.
    engine::Vec2 center{};
    double radius = 0;
    /// The two circles: what it shrinks to, and its present edge.
    engine::Vec2 innerCenter{};
    double innerRadius = 0;
    engine::Vec2 outterCenter{};
    double outterRadius = 20000;
    MapConsts::PoisonCircelState curCircleState = MapConsts::PoisonCircelState::WaitNextShrink;
    bool openInnerAndOutterCircle = false;
    bool showEnterCircleTips = false;
};

class PoisonCircleVo {
public:
    struct Containment {
        bool isInside = false;
        /// Inside, or just outside.
        bool isNear = false;

        bool operator==(const Containment&) const = default;
    };

    PoisonCircleVo();

    void parseServerData(const PoisonCircleData& data);
    const PoisonCircleData& getData() const { return _data; }
    engine::Vec2 getInnerCenterPos() const { return _data.innerCenter; }
    engine::Vec2 getOutterCenterPos() const { return _data.outterCenter; }
    double getInnerRadius() const { return _data.innerRadius; }
    double getOutterRadius() const { return _data.outterRadius; }
    bool getIsOpenInnerAndOutterCircle() const { return _data.openInnerAndOutterCircle; }

    Containment isPointInCircle(engine::Vec2 point) const;
    Containment isPointInOutterCircle(engine::Vec2 point) const;
    /// Whether the circle's edge can be on a screen centred at the point.
    bool checkOpenCircleScopeDetection(engine::Vec2 point) const;
    /// From 100 at the start of a shrink to 0 at its end.
    int getCircleOverlapPercent() const;

    /// Fires EnterPoisonArea and LeavePoisonArea. The scene model calls it every frame.
    void refreshMainPlayerPos(engine::Vec2 position);
    bool getIsInPoisonArea() const { return _isInPoisonArea; }

private:
    PoisonCircleData _data;
    double _preOutterCircleRadius = 0;
    bool _isInPoisonArea = false;
    double _stageDiagonal;
};
