// A render object that plays the actions of a model of the table `frame`, in eight directions.
#pragma once

#include <map>
#include <optional>

#include "zelgame/scene/components/render_objects/base/AnimationRo.h"
#include "zelgame/scene/model/consts/StateConsts.h"

struct ModelInfo;

class ModelRo : public AnimationRo {
public:
    /// What plays already goes on, unless forced. The completion of a single play runs once: also after a turn, and
    /// when there is nothing to show. It is dropped when another action or another completion takes its place.
    virtual void playAnimation(Actions action, Directions direction, bool repeats = true, Callback<> onEnd = {},
                               bool force = false);
    /// The next play is not skipped as one that is playing already.
    void resetNowData() { _request = {}; }
    void stopAnimation() override;
    void resetAnimation() { stopAnimation(); }
    Actions getAction() const { return _request.action; }
    Directions getDirection() const { return _request.direction; }
    /// Takes its place among the parts of a figure for that pose, without playing it.
    virtual void refreshZorder(Actions, Directions) {}

    static DrawnDirection getFlipX(Directions direction) { return DrawnDirection::of(direction); }
    void setAnimationFlip(bool flipped) override;
    /// Holds for every action, from the next play on.
    void setScale(float scale) override { _scale = scale; }
    void setAnimationScale(Actions action, float scale) { _animationScale[action] = scale; }

    // These take drawn directions. The times are shared by all who show the model.

    /// Empty before it has loaded.
    virtual Ptr<engine::AnimationData> getAnimationByActionAndDir(Actions action, Directions drawn) = 0;
    double getTotalTime(Actions action, Directions drawn);
    virtual void setTotalTime(Actions action, Directions drawn, double seconds);
    virtual void resetTotalTime(Actions action, Directions drawn, double delayFactor = 1);

    /// Starts loading what the action needs.
    virtual void initAnimationByAction(Actions) {}
    Shared<engine::AnimationSet> getAnimationSet() const;
    /// The id asked for, also while its replacement is drawn.
    int getRealConfigId() const { return _realId; }
    Ptr<ModelRo> asModel() override { return this; }

protected:
    /// The derived class calls `rebuild` when it is not destroyed. `onDownloaded` follows the change from the
    /// replacement to the model itself.
    ModelRo(int modelId, bool isFront, Callback<> onDownloaded);

    const ModelInfo& model() const { return *_model; }
    /// Lets go of the animations held so far and counts those of `model()`.
    virtual void rebuild() = 0;
    /// True for a play that is put off.
    virtual bool holdBack(Actions, Directions, bool /*repeats*/) { return false; }
    virtual void dropHeldBack() {}
    /// Switches the node to the set with the action, and gives the index of its first direction there.
    virtual int switchToAction(Actions action) = 0;
    void onPackArrived() override;

private:
    struct Request {
        Actions action = Actions::None;
        Directions direction = Directions::None;
        bool repeats = false;
    };

    void start(const Request& request);
    void finishPlay();
    void applyScale();

    int _realId;
    bool _isFront;
    Ptr<const ModelInfo> _model;
    Request _request;
    Callback<> _onEnd;
    Callback<> _onDownloaded;
    std::optional<float> _scale;
    std::map<Actions, float> _animationScale;
    float _currentScale = 1;
    bool _isFlipped = false;
};
