// A model that loads each action when it is first played, into an animation set of its own.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "zelgame/scene/components/render_objects/base/ModelRo.h"

class SplitModelAnimationRo : public ModelRo {
public:
    explicit SplitModelAnimationRo(int modelId, bool isFront = false, Callback<> onDownloaded = {});

    /// While hidden it loads nothing for a play without a completion; a repeating one starts when it is shown.
    void setVisible(bool visible) override;

    Ptr<engine::AnimationData> getAnimationByActionAndDir(Actions action, Directions drawn) override;
    /// Both wait for the action to load when it has not.
    void setTotalTime(Actions action, Directions drawn, double seconds) override;
    void resetTotalTime(Actions action, Directions drawn, double delayFactor = 1) override;

    /// Runs once the action has loaded, which it does not ask for; never for an action that the model lacks.
    void addLoadedCallback(Callback<> onLoaded, Actions action);
    void initAnimationByAction(Actions action) override { holdOrCreate(action); }
    void preloadAllAnimations();
    /// Also holds for the actions that are loaded later.
    void setReservedForRemove(bool reserved) override;
    const std::vector<std::int64_t>& getAnimationCacheIDs() const;

protected:
    /// Empty for an action with files of its own.
    virtual Ptr<const StateConsts::ActionMerge> findMergeRule(Actions action) const;
    void onDestroy() override;
    void dropHeldBack() override { _cacheAnimationData.reset(); }

private:
    struct HeldBack {
        Actions action;
        Directions dir;
        bool isRepeat;
    };

    /// What waits for an action to load.
    struct Awaiting {
        std::map<Directions, double> dirTotalTime;
        /// The factor of each frame's delay, for a play asked for before the action had loaded.
        std::map<Directions, double> dirDelayFactor;
        std::vector<Callback<>> loadedCallback;
    };

    void rebuild() final;
    bool holdBack(Actions action, Directions direction, bool repeats) override;
    int switchToAction(Actions action) override;

    /// The held set, or the one that the cache has by now.
    Ptr<engine::AnimationSet> findSet(Actions action);
    Ptr<engine::AnimationSet> holdOrCreate(Actions action);
    Ptr<engine::AnimationSet> hold(Actions action, Shared<engine::AnimationSet> set);
    Ptr<engine::AnimationSet> merge(Actions action, const StateConsts::ActionMerge& rule);
    void onActionLoaded(Actions action);

    std::map<Actions, Shared<engine::AnimationSet>> _animationSets;
    std::map<Actions, Awaiting> _awaiting;
    std::optional<HeldBack> _cacheAnimationData;
    bool _isReserved = false;
    /// Owns what waits on the sets of the model that is drawn now.
    Owner _loads;
};
