// The drawing of a fighter: its body, the light of an armed pet's weapon, and the actions they play.
#pragma once

#include "core/utils/Directions.h"
#include "platform/base/Callback.h"
#include "platform/base/Owner.h"
#include "platform/ui/Widget.h"
#include "zelgame/scene/model/consts/StateConsts.h"

class PFBaseVo;
class WindowModel;
class KnifeLightRo;

class FighterAnimation : public Owner {
public:
    /// Drawn when a body has no figure of its own, so that its hits and fall still show.
    static constexpr int PlaceholderModel = 4999;

    explicit FighterAnimation(const PFBaseVo& vo) : _vo(vo) {}
    FighterAnimation(const FighterAnimation&) = delete;
    FighterAnimation& operator=(const FighterAnimation&) = delete;
    ~FighterAnimation();

    /// Builds the body for the fighter's current model under the holder, in place of an earlier one.
    void create(Ptr<zel::Widget> holder);
    void remove();
    bool isDrawn() const;
    /// Whether the body has a figure that reports its plays' ends.
    bool isModelLoaded() const { return _isModelLoaded; }

    /// A factor above 1 holds every frame longer.
    void play(Actions action, bool repeats, Callback<> onEnd = {}, double delayFactor = 1);
    void idle();
    void setVisible(bool visible);
    void setOpacity(int opacity);
    /// Seconds of one play as the body's row gives it, else 1.
    double getConfigTotalTime(Actions action) const;
    /// The height at which lasting effects stand over the feet.
    float bodyHeight() const;
    int modelId() const { return _modelId; }

private:
    const PFBaseVo& _vo;
    Weak<WindowModel> _body;
    Shared<KnifeLightRo> _light;
    int _modelId = 0;
    bool _isModelLoaded = false;
};
