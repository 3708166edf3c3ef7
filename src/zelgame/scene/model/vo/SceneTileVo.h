// An effect that the server lays on the map.
#pragma once

#include "protocol/SceneRecords.h"
#include "zelgame/scene/model/vo/ObjectVo.h"

// Takes the effect's id and layer out of the server's record at construction, then places the
// object and registers it as a scene effect; neither value can be set again afterwards.
class SceneTileVo final : public ObjectVo {
public:
    explicit SceneTileVo(const MapTileRecord& record) : _effectId(record.effect_id), _effectLayer(record.effect_layer) {
        _id = record.id;
        setPosition({record.pos_x, record.pos_y});
        registerToAoi(ObjectType::SceneEffect);
    }

    int getEffectID() const { return _effectId; }
    int getEffectLayer() const { return _effectLayer; }

private:
    int _effectId;
    int _effectLayer;
};
