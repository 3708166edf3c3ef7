// The glow of inner power: three lights that circle a figure, and pulse now and then.
#pragma once

#include <vector>

#include "zelgame/scene/components/render_objects/base/EffectAnimationRo.h"

class NeikungRo : public BaseRo {
public:
    static constexpr double RadiusMin = 70;
    static constexpr double RadiusMax = 80;
    /// Pixels an update.
    static constexpr double RadiusOffset = 0.05;
    static constexpr int EffectCount = 3;
    /// Degrees a second.
    static constexpr double AngleSpeed = 80;
    static constexpr double GlowInterval = 10;
    static constexpr int GlowCounts = 3;
    /// The rise of one pulse, and its fall.
    static constexpr double GlowHalfTime = 1;
    static constexpr auto GlowColor = engine::Color::rgb(255, 255, 0);

    explicit NeikungRo(int effectId);

    /// The near half of the orbit is drawn in the one, the far half in the other.
    void setParentNodes(Ptr<engine::Node> front, Ptr<engine::Node> back);
    void setMountOffset(float pixels) { _mountOffset = pixels; }
    /// The holder calls it every frame.
    void update(double seconds);
    void setVisible(bool visible) override;

private:
    void onDestroy() override { _effects.clear(); }
    void orbit(double seconds);
    void glow(double seconds);
    void paint(engine::Effect look, const engine::Color& color, int opacity);

    std::vector<Shared<EffectAnimationRo>> _effects;
    Weak<engine::Node> _frontParent;
    Weak<engine::Node> _backParent;
    double _currentTime = 0;
    double _currentRadius = RadiusMin;
    double _currentOffset = RadiusOffset;
    double _growCurrentTime = 0;
    float _mountOffset = 0;
    bool _growing = false;
};
