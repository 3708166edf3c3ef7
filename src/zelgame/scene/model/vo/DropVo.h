// An item on the ground, and who may pick it up.
#pragma once

#include "protocol/SceneRecords.h"
#include "zelgame/scene/model/vo/ObjectVo.h"

/// What an item's template adds to a drop.
struct DropLook {
    std::string name{};
    int color = 0;
    int dropEffect = 0;
    int dropType = 0;
};

class DropVo final : public ObjectVo {
public:
    /// The offset is where it fell from.
    DropVo(const MapDropRecord& record, DropLook look, engine::Vec2 offset = {});

    int getTid() const { return _record.tid; }
    /// With its count, when it has one.
    std::string getName() const override;
    int getColor() const { return _look.color; }
    int getDropEffect() const { return _look.dropEffect; }
    int getDropType() const { return _look.dropType; }
    /// Where it lay, also once it flies to its picker.
    engine::Vec2 getRoPosition() const { return {_record.pos_x, _record.pos_y}; }
    engine::Vec2 getOffset() const { return _offset; }

    /// Its picker, once it is removed.
    const std::string& getOwnerId() const { return _record.player_id; }
    void setOwnerId(const std::string& id) { _record.player_id = id; }
    /// In angle brackets.
    std::string getOwnerName() const;
    bool isOnlySelf() const { return _record.type == 1; }
    /// Whether the local player may pick it up now.
    bool isNotLockTime() const;
    /// Seconds.
    std::int64_t getRemainderLockTime() const;
    bool getIsShowMasterName() const;
    bool isAutoPickup() const;

private:
    MapDropRecord _record;
    DropLook _look;
    engine::Vec2 _offset;
};
