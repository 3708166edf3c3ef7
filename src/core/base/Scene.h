// The display object of a whole screen. It follows one finger at a time and reports it on the event bus.
#pragma once

#include <optional>

#include "core/base/DisplayObject.h"

class Scene : public DisplayObject {
public:
    /// A touch that begins sooner after the last accepted one is dropped. In milliseconds.
    static constexpr int TOUCH_CD = 188;

    explicit Scene(engine::Size size);

    bool touch(const TouchEventData& record) override;
    /// Logs how many fingers are down whenever one comes or goes.
    void openTouches() { _logsTouches = true; }

    virtual void start() {}
    /// The stage has switched to this scene.
    virtual void preload() {}
    /// The stage is switching away from this scene.
    void clear() override {}

private:
    bool acceptsBegin(int touchId);
    void countFingers(Event::TouchPhase phase);

    std::optional<int> _touchId;
    std::optional<long long> _beginTick;
    int _fingerCount = 0;
    bool _logsTouches = false;
};
