// An effect that plays once, rests, and plays again.
#pragma once

#include <optional>

#include "zelgame/scene/components/render_objects/base/EffectAnimationRo.h"

struct RomoVo {
    int modelId = 0;
    /// The seconds between two plays.
    double cycleTime = 0;

    int getModelID() const { return modelId; }
    double getCycleTime() const { return cycleTime; }
};

class RomoRo : public EffectAnimationRo {
public:
    explicit RomoRo(const RomoVo& romoVo, Callback<> onLoaded = {});

    /// The holder calls it every frame.
    void update(double seconds);
    /// Hides it at once, but shows it only from its next play.
    void setVisible(bool visible) override;
    bool isVisible() const override { return _visible; }
    bool notFlip() const override { return true; }

private:
    std::optional<int> fixedZOrder() const override;
    void play();
    void rest();

    RomoVo _romoVo;
    bool _visible = true;
    /// Since the last play ended; none while one runs.
    std::optional<double> _delayTime;
};
