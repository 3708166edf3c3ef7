// What the player sees and hears of its own character beyond the states: effects, sounds, and mount changes.
#pragma once

#include <optional>
#include <string>

#include "platform/base/Callback.h"
#include "zelgame/scene/model/consts/StateConsts.h"
#include "zelgame/scene/scene_objects/BaseSo.h"
#include "zelgame/scene/scene_objects/EffectTrail.h"

class MainPlayerSo;

class MainPlayerAppearance : public Owner {
public:
    explicit MainPlayerAppearance(MainPlayerSo& so);

    /// Each frame.
    void update(double dt);

    // The render object.

    /// Remembers the layers, and answers those under which the figure is to hang now.
    SceneLayers chooseLayers(const SceneLayers& layers);
    void onRenderObjectCreated();
    void onRenderObjectDestroyed();
    /// Above the windows, and back.
    void switchToTopMostParent() { switchParent(true); }
    void switchToNormalParent() { switchParent(false); }
    void showOwnTitleData();

    // Effects and sounds.

    void showLevelUpEffect();
    void showTaskFinishEffect();
    void playRideWalkSound();
    void stopRideWalkSound();
    void playJumpStartSound();
    void playJumpEndSound();
    void updateMoveSceneEffect(MoveType kind = MoveType::Move);
    void showSwimAreaJumpEffect();
    void doShowGhost();

    // Commands.

    void doPlayerRideChange(bool up, Callback<> onComplete = {}, bool instant = false);
    void doPlayerRideStand(Callback<> onComplete = {}, bool instant = false);
    /// Mounts when the way to the point is long.
    void checkShowHorse(engine::Vec2 destination);
    void doXPPetCall();
    void updateTank(bool animate);

private:
    void switchParent(bool isTopMost);
    void onLevelChange();
    std::string chooseWalkSound() const;
    bool isInWater() const;
    void showShoalEffect();
    void showJumpIntoSwimAreaEffect();
    void finishTankChange();

    MainPlayerSo& _so;
    Weak<engine::Node> _normalParent;
    Weak<engine::Node> _topMostParent;
    bool _topMostAnim = false;
    /// Owns the listeners that last as long as the render object.
    Owner _whileDrawn;
    int _rideWalkSoundId = 0;
    std::string _preAudioId;
    double _walkSoundCheckTime = 0;
    EffectTrail _splashes;
    EffectTrail _ripples;
};
