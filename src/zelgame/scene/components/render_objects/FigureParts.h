// The layers that a figure is drawn from: body, hair, weapon, wings, mount and shadow, or a body that is an effect.
#pragma once

#include "zelgame/scene/components/render_objects/base/EffectAnimationRo.h"
#include "zelgame/scene/components/render_objects/base/ModelAnimationRo.h"
#include "zelgame/scene/components/render_objects/base/SplitModelAnimationRo.h"
#include "zelgame/scene/components/render_objects/base/SpriteRo.h"
#include "zelgame/scene/model/consts/DynamicZOrderConsts.h"
#include "zelgame/scene/model/consts/RenderObjectConsts.h"

/// A part that takes its place among the others anew with each pose.
class LayeredPartRo : public SplitModelAnimationRo {
public:
    void playAnimation(Actions action, Directions direction, bool repeats = true, Callback<> onEnd = {},
                       bool force = false) override;
    void refreshZorder(Actions action, Directions direction) override;

protected:
    LayeredPartRo(int modelId, DynamicZOrderConsts::Type layer, std::optional<int> zOrder, Callback<> onDownloaded);
    std::optional<int> fixedZOrder() const override { return _fixedZOrder; }

private:
    DynamicZOrderConsts::Type _layer;
    std::optional<int> _fixedZOrder;
};

class BodyRo : public LayeredPartRo {
public:
    /// As the part `ConvoyPet` it is drawn just behind a master who faces away, and else just in front.
    explicit BodyRo(int modelId, Callback<> onDownloaded = {}, Parts bodyPart = Parts::Body);

    void refreshZorder(Actions action, Directions direction) override;
    /// Leaves the draw order alone.
    void playInUI(Actions action, Directions direction, bool repeats = true, Callback<> onEnd = {}, bool force = true);

private:
    Parts _bodyPart;
};

class HairRo : public LayeredPartRo {
public:
    explicit HairRo(int modelId, Callback<> onDownloaded = {});
};

class WeaponRo : public LayeredPartRo {
public:
    explicit WeaponRo(int modelId, Callback<> onDownloaded = {});
};

class WingRo : public LayeredPartRo {
public:
    enum Side { WingDirLeft = 0, WingDirRight = 1 };

    WingRo(int modelId, Side side, Callback<> onDownloaded = {});

    /// Also shows or hides the wing, whatever was set before.
    void playAnimation(Actions action, Directions direction, bool repeats = true, Callback<> onEnd = {},
                       bool force = false) override;
    bool getShowWing(Actions action) const;
    void updateOrder(bool isFront);
};

/// Half of a mount. It is asked for its rider's actions and plays its own.
class HorseRo : public LayeredPartRo {
public:
    void playAnimation(Actions action, Directions direction, bool repeats = true, Callback<> onEnd = {},
                       bool force = false) override;
    Actions getActionName(Actions asked) const;

    void setTotalTime(Actions action, Directions drawn, double seconds) override;
    void resetTotalTime(Actions action, Directions drawn, double delayFactor = 1) override;

protected:
    HorseRo(int modelId, DynamicZOrderConsts::Type layer, int zOrder, Callback<> onDownloaded);
};

class HorseBackRo : public HorseRo {
public:
    explicit HorseBackRo(int modelId, Callback<> onDownloaded = {});
};

class HorseFrontRo : public HorseRo {
public:
    explicit HorseFrontRo(int modelId, Callback<> onDownloaded = {});

    /// A tank's can be faded out, but not in again.
    void setOpacity(int opacity) override;
};

/// A mount to stand on. Unless it has directions it plays only once, and is neither mirrored nor scaled.
class HorseStandRo : public ModelAnimationRo {
public:
    explicit HorseStandRo(int modelId, Callback<> onDownloaded = {});

    void playAnimation(Actions action, Directions direction, bool repeats = true, Callback<> onEnd = {},
                       bool force = false) override;
    /// Lets the next play through.
    void setPlayDirty() { _isPlayed = false; }
    bool notFlip() const override;
    void setHeight(float) override {}

private:
    std::optional<int> fixedZOrder() const override { return RenderObjectConsts::ZOrders::HorseBack; }

    bool _isPlayed = false;
};

/// A shadow that moves with the body and stays on the ground.
class ShadowBodyRo : public SplitModelAnimationRo {
public:
    explicit ShadowBodyRo(int modelId, Callback<> onDownloaded = {});
    void setHeight(float) override {}

private:
    std::optional<int> fixedZOrder() const override { return RenderObjectConsts::ZOrders::Shadow; }
};

class ShadowRo : public SpriteRo {
public:
    ShadowRo();

private:
    std::optional<int> fixedZOrder() const override { return RenderObjectConsts::ZOrders::Shadow; }
};

/// The body of something without a model. It plays by itself, repeating as its row says.
class EffectBodyRo : public EffectAnimationRo {
public:
    explicit EffectBodyRo(int effectId, Callback<> onLoaded = {});
    void setDir(Directions direction);

private:
    std::optional<int> fixedZOrder() const override { return RenderObjectConsts::ZOrders::Body; }
};
