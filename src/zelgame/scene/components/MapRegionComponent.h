// Watches the kinds of ground under an actor, and has a player swim in water and ride elsewhere.
#pragma once

#include <optional>

#include "platform/base/Signal.h"
#include "platform/engine/math/Geometry.h"
#include "zelgame/scene/model/consts/StateConsts.h"
#include "zelgame/scene/model/map/MapGrid.h"
#include "zelgame/tip/topics/ToldMessage.h"

class ActorSo;

class MapRegionComponent : public Owner {
public:
    /// Pixels to move along an axis before the ground is looked at again.
    static constexpr int MaskDirtyRange = 15;

    explicit MapRegionComponent(ActorSo& so) : _so(so) {}

    Signal<> enterTransparent;
    Signal<> leaveTransparent;
    Signal<> enterSwim;
    Signal<> leaveSwim;
    /// A player has entered or left safe ground.
    Signal<> safeRegion;
    Signal<> enterHide;
    Signal<> leaveHide;

    /// Follows the owner's action and mount machines from now on.
    void watchStates();
    void update();
    void onCreateRo();

    bool isInTranslucence() const { return _mask.has(MAP_DRAW_TYPE_MASK); }
    bool isInSafe() const { return _mask.has(MAP_DRAW_TYPE_SAFE); }
    bool isInHide() const { return _mask.has(MAP_DRAW_TYPE_HIDE); }
    bool isInAnswerA() const { return _mask.has(MAP_DRAW_TYPE_ANSWER_A); }
    bool isInAnswerB() const { return _mask.has(MAP_DRAW_TYPE_ANSWER_B); }
    bool isInSwim() const { return _mask.has(MAP_DRAW_TYPE_SWIM); }
    bool isInSky() const { return _mask.has(MAP_DRAW_TYPE_SKY); }
    bool isInHighSky() const { return _mask.has(MAP_DRAW_TYPE_HIGH_SKY); }
    bool isInShoal() const { return _mask.has(MAP_DRAW_TYPE_SHOAL_AREA); }
    /// As last announced.
    bool getIsInTranslucence() const { return _inTranslucence; }
    /// In a jump between water, sky and land.
    bool isJumpingIntoSwim() const { return _isJumpingIntoSwim; }
    bool isPlayerJumpUseShowSwim(std::optional<engine::Vec2> point = {}) const;

    bool canChangeMountState(MountStates state, bool showMessage = false) const;
    void changeMountStateByRegion();
    void checkShowSwim(bool force = false);
    bool isPlayerNeedShowSwim() const;

private:
    void triggerEvents();
    void onSafeChanged();
    void onSwimChanged();
    void fitRiderToGround();
    void onJumpStartHandler(engine::Vec2 targetPoint);
    void onJumpCompleteHandler();
    bool isDiffMask(const MapCell& mask) const;
    void changeMountStateByTargetRegion(bool immediate, const MapCell& mask);
    void askForMountState(MountStates wanted, bool immediate);
    void enablePlayerShowSwim(bool show);

    ActorSo& _so;
    MapCell _mask{};
    std::optional<engine::Vec2> _lastChecked;
    /// Undecided for a new render object.
    std::optional<bool> _inShowSwim;
    bool _inTranslucence = false;
    bool _inInSafe = false;
    /// Walking along a safe area's edge crosses it back and forth: only the latest crossing stays told.
    ToldMessage _toldSafe;
    bool _inSwim = false;
    bool _inHide = false;
    bool _isJumpingIntoSwim = false;
};
