// A thing that lives and fights: its health, its camp, its titles and its buffs.
#pragma once

#include <cstdint>
#include <vector>

#include "protocol/SceneRecords.h"
#include "zelgame/scene/model/vo/BuffVo.h"
#include "zelgame/scene/model/vo/MoveableVo.h"

class ActorVo : public MoveableVo {
public:
    std::int64_t getHp() const { return _hp; }
    void setHp(std::int64_t hp) { change<ObjectEvent::HpChange>(_hp, hp); }
    std::int64_t getMaxHp() const { return _maxHp; }
    void setMaxHp(std::int64_t maxHp) { change<ObjectEvent::HpChange>(_maxHp, maxHp); }
    bool isDead() const override { return _hp <= 0; }
    std::int64_t getShield() const { return _shield; }
    void setShield(std::int64_t shield) { change<ObjectEvent::ShieldChange>(_shield, shield); }
    std::int64_t getMaxShield() const { return _maxShield; }
    void setMaxShield(std::int64_t maxShield) { change<ObjectEvent::ShieldChange>(_maxShield, maxShield); }

    bool getIsMove() const { return _isMove; }
    bool getIsAttack() const { return _isAttack; }
    bool getIsAttacked() const { return _isAttacked; }
    void setActionFlags(bool mayMove, bool mayAttack, bool mayBeAttacked);

    /// In the order of their arrival.
    const std::vector<Shared<BuffVo>>& getBuffList() const { return _buffList; }
    Ptr<const BuffVo> getBuffVo(int buffId) const;
    /// Announces the removal of the old ones, but not the new ones.
    void initBuffList(const std::vector<BuffRecord>& records);
    /// In place of one with the same id.
    void addBuff(const BuffRecord& record);
    void updateBuff(const BuffRecord& record);
    void removeBuff(int buffId);
    void removeAllBuff();

    int getCamp() const { return _camp; }
    virtual void setCamp(int camp);
    const std::vector<int>& getTitleList() const { return _titleList; }
    void setTitleList(std::vector<int> titles);

    double getVolume() const override;
    virtual int getLevel() const { return 0; }
    /// Seconds.
    virtual double getDiedBodyHoldTime() const { return 0; }
    /// 0 draws nothing.
    virtual int getBodyModelId() const { return 0; }
    virtual int getSwinBodyModelID() const { return 0; }
    int getHurtOffsetY() const override;

protected:
    /// Reads the fields that the records of players, monsters and pets share.
    template <class Record>
    void initActor(const Record& record) {
        _id = record.id;
        setPosition({record.pos_x, record.pos_y});
        _lastPosition = {};
        _speed = record.speed;
        _moveRate = record.speed_pro;
        _hp = record.hp;
        _maxHp = record.max_hp;
        _shield = record.shield;
        _maxShield = record.shield_max;
        _camp = record.camp;
        _titleList.assign(record.title_id != 0 ? 1 : 0, record.title_id);
        initBuffList(record.buff_list);
    }
    /// For a figure that only the client knows.
    void initClientFigure(engine::Vec2 position);

private:
    std::int64_t _hp = 0;
    std::int64_t _maxHp = 0;
    std::int64_t _shield = 0;
    std::int64_t _maxShield = 0;
    bool _isMove = true;
    bool _isAttack = true;
    bool _isAttacked = true;
    int _camp = 0;
    std::vector<int> _titleList;
    std::vector<Shared<BuffVo>> _buffList;
};
