/*
 * Keeps one advancement record for each kind that advances and one offset map filled from both
 * model tables, while step rows are read straight from the configuration. The constructor and
 * later resets take the same path, which refills the members in place, so a record handed out
 * earlier keeps its address but loses its content.
 */
#include "zelgame/mount/model/MountModel.h"

#include "schema/mount_model.h"
#include "schema/mount_step.h"
#include "schema/wing_model.h"
#include "zelgame/mount/model/constData/MountDefine.h"

namespace {

using namespace MountDefine::MOUNT_TYPE;

template <class ModelRow>
MountShowOffsets offsetsOf(const ModelRow& row) {
    return {static_cast<float>(row.uishow_offset_x), static_cast<float>(row.uishow_offset_y),
            static_cast<float>(row.uishow2_offset_x), static_cast<float>(row.uishow2_offset_y)};
}

}  // namespace

void MountModel::reset() {
    mountInfo = {};
    showPosList.clear();
    // try_emplace keeps the entry already there, so a show id found in both tables keeps the
    // mount's offsets.
    for (const MountModelRow& row : ConfigManager::getMount()) showPosList.try_emplace(row.show_id, offsetsOf(row));
    for (const WingModelRow& row : ConfigManager::getWing()) showPosList.try_emplace(row.show_id, offsetsOf(row));
    _noticelist->clear();
}

Ptr<mountVo> MountModel::getInfo(int type) {
    // Kind 1 lies at index 0 and kind 2 at index 1; kind 3 is turned away before at() could throw.
    return MountDefine::isAdvancingType(type) ? &mountInfo.at(static_cast<std::size_t>(type - 1)) : nullptr;
}

Ptr<const mountVo> MountModel::getInfo(int type) const {
    return MountDefine::isAdvancingType(type) ? &mountInfo.at(static_cast<std::size_t>(type - 1)) : nullptr;
}

Ptr<const MountStepRow> MountModel::getConsumeConfig(int type, int step) {
    if (type == TYPE_ZQ) return ConfigManager::getMainMount(step);
    if (type == TYPE_XY) return ConfigManager::getMainWing(step);
    return nullptr;
}

std::optional<int> MountModel::getAptitudeOpen(int type) {
    // The walk ends at the first missing row, so a kind without step rows gives empty at once. If
    // steps 1 and 2 have both limits at 0 and step 3 has max_apti 5, the answer is 3.
    for (int step = 1;; ++step) {
        const auto row = getConsumeConfig(type, step);
        if (!row) return std::nullopt;
        if (row->max_inner != 0 || row->max_apti != 0) return step;
    }
}

MountShowOffsets MountModel::getShowOffsets(int showId) const {
    const auto found = showPosList.find(showId);
    return found == showPosList.end() ? MountShowOffsets{} : found->second;
}
