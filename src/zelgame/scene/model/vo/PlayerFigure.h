// The models of whatever is drawn like a player: players, robots and statues.
#pragma once

#include "platform/base/Ptr.h"

struct MountModelRow;

/// A model id of 0 draws nothing, and is what a missing row gives.
class PlayerFigure {
public:
    virtual ~PlayerFigure() = default;

    int getSex() const { return _sex; }
    /// Keys of `dress`, `mount_model`, `wing_model` and `arms_model`.
    int getDressId() const { return _dress; }
    int getRide() const { return _ride; }
    int getWing() const { return _wing; }
    int getWeapon() const { return _weapon; }
    /// The mount and the wings that are shown, which a map may prescribe.
    virtual int getReplaceRide() const { return _ride; }
    virtual int getReplaceWing() const { return _wing; }

    virtual int getBodyModelId() const;
    virtual int getHairModelId() const;
    virtual int getRideModelId() const;
    virtual int getWingModelId() const;
    virtual int getWingModelLeftId() const;
    virtual int getWingModelRightId() const;
    virtual int getWeaponModelId() const;
    virtual int getSwinBodyModelID() const;
    int getShadowBodyModelID() const;
    static int getArmsDefaultModelId();

    Ptr<const MountModelRow> getRideConfig() const;
    bool getIsFlyRideModel() const;
    /// How far the mount lifts its rider.
    int getRideUpHeight() const;

protected:
    bool isMan() const;

    int _sex = 0;
    int _dress = 0;
    int _ride = 0;
    int _wing = 0;
    int _weapon = 0;
};
