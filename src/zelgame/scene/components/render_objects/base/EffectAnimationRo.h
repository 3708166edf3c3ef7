// Plays one effect of the table `effect`: a spark, an aura, a missile, or the body of something without a model.
#pragma once

#include <optional>

#include "zelgame/scene/components/render_objects/base/AnimationRo.h"

struct EffectRow;

class EffectAnimationRo : public AnimationRo {
public:
    /// `onLoaded` runs at once, inside this call, when the file is in memory. `onDownloaded` follows the change from
    /// the replacement to the effect itself.
    explicit EffectAnimationRo(int effectId, Callback<> onLoaded = {}, Callback<> onDownloaded = {});

    /// With `autoRemove` the effect ends itself after `onEnd`, and while it is attached it needs no holder: it lasts
    /// as long as its parent. A single play ends even when the file cannot be read.
    void playAnimation(Directions direction = Directions::Up, bool repeats = false, Callback<> onEnd = {},
                       bool autoRemove = false);
    void removeSelf() { destroy(); }

    /// The id asked for.
    int getRealId() const { return _realId; }
    /// The id that is drawn.
    int getAnimationCacheID() const;
    /// The row of the effect that is drawn.
    Ptr<const EffectRow> getConfig() const { return _config; }

    bool isLoaded() const { return _set && _set->isLoaded(); }
    /// In place of the one given before.
    void setLoadCallback(Callback<> onLoaded);
    void addLoadedCallback(Callback<> onLoaded);

    /// Off at first: a direction that faces left then plays its twin unmirrored.
    void setIsCanFlipX(bool canFlip) { _canFlipX = canFlip; }
    DrawnDirection getFlipX(Directions direction) const;
    void setAnimationFlip(bool flipped) override;

    // These take drawn directions. The times are shared by all effects of the id.
    Ptr<engine::AnimationData> getAnimationDataByDir(Directions drawn) const;
    double getTotalTime(Directions drawn = Directions::Up) const;
    void setTotalTime(Directions drawn, double seconds);
    void resetTotalTime(Directions drawn);
    std::optional<engine::Rect> getBoundingBox() const;

    void setAlphaBlendFunc(engine::BlendMode blend);
    void setAlphaAdd();
    void setAlphaNormal();
    void setAnchorPoint(float x, float y);
    void setParent(Ptr<engine::Node> parent, std::optional<int> zOrder = {}) override;
    void setReservedForRemove(bool reserved) override;

protected:
    void onPackArrived() override;
    void onDestroy() override;

private:
    class EffectNode;

    struct Play {
        Directions direction = Directions::None;
        bool repeats = false;
        bool autoRemove = false;
    };

    void build(int effectId);
    void onSetLoaded();
    void start();
    void finishPlay();
    void settleOwnership(bool isAttached);
    bool hasDirections() const;
    engine::Vec2 rowScale() const;

    int _realId;
    Ptr<const EffectRow> _config;
    Shared<engine::AnimationSet> _set;
    Play _play;
    Callback<> _onLoaded;
    Callback<> _onDownloaded;
    Callback<> _onEnd;
    bool _canFlipX = false;
};
