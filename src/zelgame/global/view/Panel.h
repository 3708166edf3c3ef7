// The body of an older window: it makes its nodes from a skin, at once or spread over frames, and loads its sprite
// sheets; its ready callbacks run once both are done.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Owner.h"
#include "zelgame/global/view/OlderObject.h"

namespace Event {
struct Frame;
}

namespace older {

class Panel : public Object {
public:
    static constexpr double PANEL_UPDATE_TICK = 0.1;
    /// Between the last step and the ready callbacks.
    static constexpr double READY_DELAY = 0.01;

    /// Nodes at once. The sheets are ".plist" files, each beside its ".png" picture.
    Panel(const SkinList& skin, std::vector<std::string> sheets);
    /// Call once the object is owned by a `Shared`, so that its callbacks may end with it.
    void build(const std::function<void(Panel&)>& init = {});
    /// The nodes under the window's own come on the frames after, as many a frame as the frame's time allows.
    void buildStepwise(const std::function<void(Panel&)>& init = {});

    /// The weight of nodes made on a frame of that length.
    static int frameBudget(double delay);

    virtual void resReadyCallback() {}
    virtual void allNodeCreatedCallback() {}
    virtual void onTick() {}
    virtual void onFrame(const ::Event::Frame& frame);
    virtual void onPanelOpen() {}
    virtual void addToStageCallback() {}
    virtual void removeFromStageCallback() {}

    const SkinList& getSkinList() const { return _skinList; }
    bool isAllNodeCreated() const { return _isAllNodeCreated; }
    bool isResReady() const { return _isReady; }
    int getResIndex() const { return _resIndex; }
    int getResMaxNum() const { return _resMaxNum; }

    void openTimeTick();
    void closeTimeTick();
    /// `maxCount` 0 calls `onFrame` without end.
    void openFrameEvent(int maxCount = 0);
    void closeFrameEvent();
    void delayCall(Callback<> call, double seconds);

    /// Centres the panel in its parent's content, spreads its children over the growth, then opens it.
    void initLayout();
    /// A shrink moves nothing.
    void adjustContent(float width, float height);

    std::string uiEffectName;

private:
    void loadSheets();
    void countSheet();
    void createStep(double delay);
    void finishCreation();
    void maybeReady();
    Ptr<Object> nodeAt(int index) const;

    /// Holds the listener of the stepwise creation, apart from that of `onFrame`.
    Owner _stepOwner;
    SkinList _skinList;
    std::vector<std::string> _sheets;
    int _resIndex = 0;
    int _resMaxNum = 0;
    std::vector<Ptr<Object>> _nodeList;
    int _stepIndex = 2;
    bool _isAllNodeCreated = false;
    bool _isStepwise = false;
    bool _isReady = false;
    int _maxZOrder = 0;
    TimerId _updatePanelTimer{};
    bool _frameEventOpened = false;
    int _frameCount = 0;
    int _frameMaxCount = 0;
};

}  // namespace older
