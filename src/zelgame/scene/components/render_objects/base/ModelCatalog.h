// What each model's row says of its actions and their files, worked out once for all who draw the model.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/base/PerRun.h"
#include "platform/engine/animation/AnimationSet.h"
#include "zelgame/scene/model/consts/StateConsts.h"

struct FrameRow;

struct ModelInfo {
    int id = 0;
    /// Tells the model, and the front half of a mount, from all others.
    std::int64_t baseKey = 0;
    float scale = 1;
    std::map<Actions, engine::AnimationSource> actions;
    /// The sets of its single actions, merged ones included.
    std::vector<std::int64_t> actionSetIds;

    std::int64_t wholeSetId() const { return -baseKey; }
    std::int64_t actionSetId(Actions action) const;
};

class ModelCatalog : public PerRun<ModelCatalog> {
public:
    const ModelInfo& find(const FrameRow& row, bool isFront);

private:
    std::map<std::int64_t, ModelInfo> _models;
};
