// The light on the ground round the main player: one quarter picture, drawn four times.
#pragma once

#include <array>

#include "zelgame/scene/components/render_objects/base/SpriteRo.h"

/// Hidden until its picture has loaded.
class TorchRo : public BaseRo {
public:
    TorchRo();

    /// The light's strength.
    void setOpacity(int strength) override;

private:
    static constexpr int Z_ORDER = 8000;

    std::optional<int> fixedZOrder() const override { return Z_ORDER; }
    void onQuarterLoaded();

    std::array<SpriteRo, 4> _quarters;
    std::size_t _loadCount = 0;
};
