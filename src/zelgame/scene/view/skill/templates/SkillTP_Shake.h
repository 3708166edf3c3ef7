// Shakes the scene through its layer's offset, so that the camera's own placing is left alone.
#pragma once

#include <vector>

#include "platform/base/Callback.h"
#include "zelgame/scene/view/skill/SkillEffectDefines.h"

class SkillTP_Shake {
public:
    /// Each of the shake's points takes three phases: out, across and back. Ignored while a shake runs.
    void play(Shake shake, double phaseTime, Callback<> onComplete = {});
    bool isPlaying() const { return _isPlaying; }

private:
    void update(double dt);

    Owner _updates;
    bool _isPlaying = false;
    std::vector<engine::Vec2> _shakePoints;
    double _shakeTime = 0;
    double _currentTime = 0;
    Callback<> _completeCallback;
};
