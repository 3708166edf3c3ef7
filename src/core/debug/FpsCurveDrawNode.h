// Draws the frame rate of the last few seconds as a curve.
#pragma once

#include <vector>

#include "platform/engine/scene/DrawNode.h"

class FpsCurveDrawNode : public engine::DrawNode {
public:
    /// The rates at the bottom and the top edge.
    FpsCurveDrawNode(float lowest, float highest);

protected:
    void update(double) override;

private:
    float _lowest;
    float _highest;
    /// As shares of the height, the oldest first.
    std::vector<float> _samples;
};
