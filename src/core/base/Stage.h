// The sizes of the screen, the switch between scenes, and a small frame clock that runs on request.
#pragma once

#include <string_view>

#include "core/base/EventDispatcher.h"
#include "core/base/TimerTable.h"
#include "platform/base/Callback.h"
#include "platform/engine/math/Geometry.h"

class Scene;
struct Config;

namespace engine {
class Director;
}

namespace Event {

/// Dispatched by the stage to its own listeners, every frame while its clock runs.
struct Frame {
    /// The frame's delta in seconds.
    double delay = 0;
};

}  // namespace Event

class Stage : public EventDispatcher {
public:
    enum Orientation {
        SCREEN_ORIENTATION_PORTRAIT,
        SCREEN_ORIENTATION_REVERSE_PORTRAIT,
        SCREEN_ORIENTATION_LANDSCAPE,
        SCREEN_ORIENTATION_REVERSE_LANDSCAPE,
    };
    static constexpr int ENDLESS = -1;

    static Stage& get();
    /// The size that the window opens with.
    static engine::Size windowSizeFor(const Config& config);

    Stage(const Config& config, engine::Director& director);

    /// The window's size.
    float width = 0;
    float height = 0;
    engine::Size designSize;
    /// The design size, stretched along one axis to the window's proportions.
    engine::Size adjustDesignSize;
    /// The largest scale at which the design size fits into the window.
    float getFitScale() const;

    /// Works out the four sizes below, which only older windows use, and starts the clock.
    void init();
    float scale = 1;
    float bridgeWidth = 1280;
    float bridgeHeight = 720;
    float scaleFactor = 1;

    void runWithScene(Scene& scene);
    void replaceScene(Scene& scene);
    Ptr<Scene> getCurrentScene() const;

    /// Called at most once a frame. Throws unless the interval is above 0 and the count above 0 or ENDLESS.
    TimerId addTimer(Callback<> callback, double interval, int maxTimes);
    void delTimer(TimerId id) { _timers.remove(id); }
    void openTimer();
    /// Also drops every timer and sets the clock back to 0.
    void closeTimer();

    /// Something on the screen has changed between frames. Every frame is drawn, so nothing needs doing.
    void setDirty(std::string_view /*reason*/) {}
    /// Switches drawing on or off, except during the first seconds in the foreground.
    void setRefresh(bool enabled);
    void enterForeground();

private:
    struct StageTimer {
        Callback<> callback;
        double interval;
        int maxTimes;
        double nextCall;
    };

    void resize(engine::Size size);
    void onFrame(double delta);

    engine::Director& _director;
    Weak<Scene> _currentScene;
    TimerTable<StageTimer> _timers;
    TimerId _lastTimerId = 0;
    double _timerNow = 0;
    TimerId _clockEntry = 0;
    TimerId _overrideEnd = 0;
    bool _wantsRefresh = true;
};
