// One fighter of a turn-based pet battle: its health, slot, place and facing, and the template and body it is drawn
// with. A pet and a monster differ only in where their template comes from.
#pragma once

#include <cstdint>
#include <string>

#include "core/utils/Directions.h"
#include "platform/base/Signal.h"
#include "platform/engine/math/Geometry.h"
#include "zelgame/petFight/model/constData/PetFightConst.h"

struct BattleMember;

class PFBaseVo {
public:
    PFBaseVo(const PFBaseVo&) = delete;
    PFBaseVo& operator=(const PFBaseVo&) = delete;
    virtual ~PFBaseVo() = default;

    /// Takes the numbers of a report's member; its template is looked up anew.
    void initByData(const BattleMember& member);

    int getId() const { return _id; }
    int getType() const { return _type; }
    int getConfigId() const { return _configId; }
    std::int64_t getHp() const { return _hp; }
    std::int64_t getHpMax() const { return _hpMax; }
    /// Health as a percentage of the maximum, at most 100; 0 for a maximum of 0.
    double getHpPercent() const;
    int getPos() const { return _pos; }
    void setPos(int pos) { _pos = pos; }
    engine::Vec2 getPosition() const { return _position; }
    void setPosition(engine::Vec2 position) { _position = position; }
    float getSpeed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }
    Directions getDir() const { return _dir; }
    void setDir(Directions dir) { _dir = dir; }
    PetFightConst::CampType getCampType() const { return _campType; }
    int getFury() const { return _fury; }
    int getAwakenCount() const { return _awakenCount; }

    int getBodyModelId() const { return _bodyModelId; }
    const std::string& getName() const { return _name; }
    virtual int getQuality() const { return 0; }
    /// 0 for none.
    virtual int getWeaponType() const { return 0; }
    virtual bool isCanFly() const { return false; }
    /// Whether a template row was found for it.
    virtual bool hasConfig() const = 0;

    /// Clamped to 0 and the maximum; a change is announced.
    void setHp(std::int64_t hp);
    void setDress(int modelId);
    void setConfigId(int configId);

    Signal<> hpChanged;
    Signal<> dressChanged;
    Signal<> configChanged;

protected:
    explicit PFBaseVo(PetFightConst::CampType camp) : _campType(camp) {}

    /// Reads the template of `getConfigId`.
    virtual void loadConfig() = 0;
    virtual void takeLook(const BattleMember& /*member*/) {}

    int _bodyModelId = 0;
    std::string _name;

private:
    int _id = 0;
    int _type = 0;
    int _configId = 0;
    std::int64_t _hp = 0;
    std::int64_t _hpMax = 0;
    int _pos = 0;
    int _fury = 0;
    int _awakenCount = 0;
    engine::Vec2 _position;
    float _speed = PetFightConst::PetMoveSpeed::Rush;
    Directions _dir = Directions::Right;
    PetFightConst::CampType _campType;
};
