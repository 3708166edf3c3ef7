// The record of one thing in the scene: its id, its position and its entry in the area-of-interest grid.
#pragma once

#include <string>

#include "core/base/EventDispatcher.h"
#include "platform/engine/math/Geometry.h"
#include "zelgame/scene/model/consts/ObjectConsts.h"
#include "zelgame/scene/model/vo/ObjectEvents.h"

class AoiManager;

/// The server writes none as "0" or leaves it out.
inline bool isNoId(const std::string& id) {
    return id.empty() || id == "0";
}

/// How the name of an owner is shown.
inline std::string inAngleBrackets(const std::string& name) {
    return "<" + name + ">";
}

/// The scene model and the scene object share it. Made from a record, it enters the grid.
class ObjectVo : public EventDispatcher {
public:
    ObjectVo(const ObjectVo&) = delete;
    ObjectVo& operator=(const ObjectVo&) = delete;
    ~ObjectVo() override;

    /// Takes it out of the grid and stops its timers. It can still be read, and be destroyed again.
    virtual void destroy() { unregisterToAoi(); }

    const std::string& getId() const { return _id; }
    engine::Vec2 getPosition() const { return _position; }
    /// Does not touch the grid.
    void setPosition(engine::Vec2 position) { _position = position; }

    /// 0 outside the grid.
    int getAoiObjID() const { return _aoiId; }
    /// None once it has left the grid.
    ObjectType getAoiType() const { return _aoiType; }
    bool isRegisterToAoi() const { return _aoiId != 0; }
    void registerToAoi(ObjectType kind);
    void unregisterToAoi();
    void updateAoiPos();

    bool isPlayerType() const { return _aoiType == ObjectType::Player || isMainPlayerType(); }
    bool isMainPlayerType() const { return _aoiType == ObjectType::MainPlayer; }
    bool isCollectType() const { return _aoiType == ObjectType::Collect; }
    bool isTouchMonsterType() const { return _aoiType == ObjectType::TouchMonster; }
    bool isThingType() const { return _aoiType == ObjectType::Thing; }
    virtual bool isPetType() const { return false; }
    virtual bool isMainPet() const { return false; }
    virtual bool isTowerType() const { return false; }

    // What only some kinds have.
    virtual std::string getName() const { return {}; }
    virtual bool isDead() const { return false; }
    /// Its radius in pixels.
    virtual double getVolume() const { return 0; }
    virtual bool getHasDir() const { return true; }
    virtual bool getIsTargetHp() const { return true; }
    /// How far above its position hit effects are shown.
    virtual int getHurtOffsetY() const { return 0; }

protected:
    ObjectVo() = default;

    /// Stores a value, and tells the listeners when it is a new one.
    template <class ChangeEvent, class Field, class Value>
    void change(Field& field, const Value& value) {
        if (field == value) return;
        field = value;
        dispatchEvent(ChangeEvent{});
    }

    std::string _id;

private:
    engine::Vec2 _position;
    Weak<AoiManager> _grid;
    int _aoiId = 0;
    ObjectType _aoiType = ObjectType::None;
};
