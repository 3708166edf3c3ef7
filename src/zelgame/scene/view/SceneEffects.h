// Effects that belong to no one object: those shown at a point, the click mark, and links between two actors.
#pragma once

#include <compare>
#include <map>
#include <string>

#include "core/utils/Directions.h"
#include "platform/base/Callback.h"
#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"

class EffectAnimationRo;
class SceneView;

struct SceneEffectPlay {
    Directions direction = Directions::Up;
    bool repeats = false;
    /// Runs at once when the effect is unknown.
    Callback<> onEnd{};
    /// Off, the effect lasts as long as the caller holds it.
    bool autoDestroy = true;
};

class SceneEffects {
public:
    /// These two give nothing for an unknown effect.
    Shared<EffectAnimationRo> showSceneEffectAnimation(int effectId, engine::Vec2 point, bool isInFront = false,
                                                       SceneEffectPlay play = {});
    Shared<EffectAnimationRo> showTopMostSceneEffect(int effectId, engine::Vec2 point, SceneEffectPlay play = {});
    /// Without `autoDestroy` the effect is kept, hidden, for the next call.
    void showChangeMapCucurbitEffect(int effectId, engine::Vec2 point, Callback<> onEnd = {}, bool autoDestroy = false);
    void showTargetPointEffect(engine::Vec2 point);

    void linkTwoActor(const std::string& startActorId, const std::string& endActorId, int effectId);
    void removeLink(const std::string& startActorId, const std::string& endActorId, int effectId);

protected:
    explicit SceneEffects(SceneView& view) : _view(view) {}

    void reposLinks();
    void removeAllLinks() { _linkEffectList.clear(); }

private:
    struct Link {
        std::string startActorId;
        std::string endActorId;
        int effectId = 0;

        auto operator<=>(const Link&) const = default;
    };

    void reposLink(const Link& link, EffectAnimationRo& effect) const;

    SceneView& _view;
    Shared<EffectAnimationRo> _sceneClickEffect;
    std::map<int, Shared<EffectAnimationRo>> _changeMapEffect;
    std::map<Link, Shared<EffectAnimationRo>> _linkEffectList;
};
