// The tutorial's state: the step recorded last, the step on screen, and the flag that a guide is busy.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/Owner.h"

namespace zel {
class Widget;
}

struct GuideStep {
    int guideId = 0;
    int guideIndex = 0;

    friend bool operator==(const GuideStep&, const GuideStep&) = default;
};

class GuideModel : public BaseModel {
public:
    GuideModel();

    GuideStep getCurGuideStep() const { return _current; }
    void setCurGuideStep(int guideId, int step) { _current = {guideId, step}; }
    GuideStep getDoingGuideStep() const { return _doing; }
    void setDoGuideStep(int guideId, int step) { _doing = {guideId, step}; }
    bool getGuideState() const { return _state; }
    void setGuideState(bool state) { _state = state; }
    /// True exactly while a guide runs and its step recorded last is that one.
    bool isCurrent(int guideId, int step) const { return _state && _current == GuideStep{guideId, step}; }

    /// 1 over the scale at which the design size fits the screen.
    float getInvUiScale() const { return _invUiScale; }
    /// The widget that received the latest arrow; empty once it is gone.
    Ptr<zel::Widget> getLastParentNode() const;
    void setLastParentNode(Ptr<zel::Widget> node);

    /// While off, every guide ends instead of showing a step. It stays off for the rest of the run.
    bool showGuide = true;

private:
    GuideStep _current;
    GuideStep _doing;
    bool _state = false;
    Weak<zel::Widget> _lastNode;
    float _invUiScale = 1;
};
