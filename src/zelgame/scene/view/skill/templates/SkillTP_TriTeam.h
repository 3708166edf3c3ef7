// Lines of one effect, which start one after another.
#pragma once

#include <optional>
#include <vector>

#include "platform/base/Callback.h"
#include "zelgame/scene/components/render_objects/base/EffectAnimationRo.h"

class SkillTP_TriTeam : public BaseRo {
public:
    struct Line {
        double delay = 0;
        std::vector<engine::Vec2> points{};
    };

    struct Params {
        int effectID = 0;
        std::vector<Line> lines{};
        float effectScale = 1;
        /// With it the effects repeat and fade out over these seconds; without, they play once.
        std::optional<double> lastTime{};
        bool isRotated = false;
    };

    explicit SkillTP_TriTeam(const Params& params);

    void play(Callback<> onComplete = {});
    void reset();
    void setEffectRotation(float degrees);
    double getTotalTime() const;

private:
    struct ShownLine {
        double delay = 0;
        std::vector<Shared<EffectAnimationRo>> effects{};
        std::optional<double> playTime{};
    };

    void update(double dt);
    void startLine(ShownLine& line);

    std::vector<ShownLine> _lines;
    std::optional<double> _lastTime;
    double _currentTime = 0;
    Callback<> _completeCallback;
    Owner _updates;
};
