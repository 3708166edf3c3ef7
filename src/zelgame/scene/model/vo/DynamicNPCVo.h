// A figure that a story puts into the scene.
#pragma once

#include "zelgame/scene/model/vo/ActorVo.h"

struct DynamicNPCRecord {
    std::string dynamicStrId{};
    engine::Vec2 position{};
    std::string name{};
    int frameId = 0;
    /// Its body when it has no model.
    int effectId = 0;
};

class DynamicNPCVo final : public ActorVo {
public:
    explicit DynamicNPCVo(const DynamicNPCRecord& record);

    const std::string& getDynamicStrId() const { return _record.dynamicStrId; }
    std::string getName() const override { return _record.name; }
    /// 0 is none.
    int getBodyFrameId() const { return _record.frameId; }
    int getBodyEffectId() const { return _record.effectId; }

private:
    DynamicNPCRecord _record;
};
