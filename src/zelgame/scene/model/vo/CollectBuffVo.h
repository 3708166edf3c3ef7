// A buff that lies on the map for a player to collect.
#pragma once

#include "protocol/SceneRecords.h"
#include "zelgame/scene/model/vo/ObjectVo.h"

class CollectBuffVo final : public ObjectVo {
public:
    explicit CollectBuffVo(const CollectBuffRecord& record) : _configId(record.effect_id), _buffId(record.buff_id) {
        _id = record.id;
        setPosition({record.pos_x, record.pos_y});
        registerToAoi(ObjectType::CollectBuff);
    }

    /// The effect that shows it.
    int getConfigId() const { return _configId; }
    int getBuffId() const { return _buffId; }

private:
    int _configId;
    int _buffId;
};
