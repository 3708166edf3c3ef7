/*
 * Works out a `ModelInfo` at the first request for a model and hands out the same one afterwards.
 * `ModelRo` keeps a pointer to it, which holds because a `std::map` does not move its entries when
 * others are added.
 */
#include "zelgame/scene/components/render_objects/base/ModelCatalog.h"

#include "platform/base/Numbers.h"
#include "schema/frame.h"
#include "zelgame/scene/components/render_objects/base/DirectionRanges.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/utils/ResUtil.h"

namespace {

constexpr std::int64_t KEYS_PER_MODEL = 10;
constexpr std::int64_t SETS_PER_KEY = 100;
constexpr float PERCENT = 100;

engine::AnimationSource sourceOf(int modelId, bool isFront, Actions action, const FrameAction& entry) {
    return {.files = ResUtil::getModelActionResList(modelId, action, entry.fileNum, isFront),
            .header = parseInteger(ResUtil::getModelActionBaseName(modelId, action, isFront)).value_or(0),
            .ranges = directionRanges(entry),
            .frameDelay = entry.delay};
}

}  // namespace

// Base key 121 and action number 3 give -12103. Action numbers must stay below `SETS_PER_KEY`, or
// they would run into the next base key.
std::int64_t ModelInfo::actionSetId(Actions action) const {
    return -(baseKey * SETS_PER_KEY + static_cast<int>(action));
}

const ModelInfo& ModelCatalog::find(const FrameRow& row, bool isFront) {
    // Model 12 gets 120, and its front half 121.
    const std::int64_t baseKey = row.id * KEYS_PER_MODEL + (isFront ? 1 : 0);
    if (const auto known = findIn(_models, baseKey)) return *known;

    ModelInfo& model = _models[baseKey];
    model.id = row.id;
    model.baseKey = baseKey;
    // The row gives percent: 150 becomes 1.5, while 0 or less means natural size.
    model.scale = row.scale > 0 ? static_cast<float>(row.scale) / PERCENT : 1;
    for (const FrameAction& entry : row.frame) {
        const auto action = BattleConsts::MODEL_RES_ACTION_NAME.find(entry.name);
        if (!action) continue;
        model.actions[*action] = sourceOf(row.id, isFront, *action, entry);
        model.actionSetIds.push_back(model.actionSetId(*action));
    }
    // Merged actions have no files, but `SplitModelAnimationRo` stores their sets under these ids,
    // so its lease must count them too.
    for (const auto& [action, rule] : StateConsts::ActionMergeParams) {
        model.actionSetIds.push_back(model.actionSetId(action));
    }
    return model;
}
