/*
 * Keeps the ladder of the last panel answer, filtered and sorted, and takes the prices from the
 * config rows. An opening's answer leaves the ladder as it is, so the current box moves only with
 * the next panel.
 */
#include "zelgame/petSkillBox/model/SkillBoxLadder.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "schema/pet_skill_box.h"
#include "zelgame/petSkillBox/model/constData/PetSkillBoxDefine.h"

using namespace PetSkillBoxDefine;

namespace {

bool isKnownBox(const SkillBoxRecord& box) {
    const bool known =
        box.index >= 1 && box.index <= BOX_COUNT && box.state >= STATE_CLOSED && box.state <= STATE_CURRENT;
    if (!known) log_warn("skipped a xinfa box {} in state {}", box.index, box.state);
    return known;
}

}  // namespace

void SkillBoxLadder::update(const std::vector<SkillBoxRecord>& boxes, std::int64_t stones, int guideIndex) {
    _boxDataList.clear();
    // A box 6 or a state 3 would be dropped here, so the stored places and states stay within the
    // ranges of the picture tables.
    std::ranges::copy_if(boxes, std::back_inserter(_boxDataList), isKnownBox);
    std::ranges::stable_sort(_boxDataList, {}, &SkillBoxRecord::index);
    _stoneCnt = stones;
    _guideIdx = guideIndex;
}

void SkillBoxLadder::storeOpening(const SC_PET_XINFA_BOX_OPEN& packet) {
    _openedBoxIdx = packet.box_index;
    _skillAwardData = packet.award;
    _skillChip = packet.chips;
}

bool SkillBoxLadder::isGuiding() const {
    return _guideIdx < GUIDE_OVER_IDX;
}

std::optional<int> SkillBoxLadder::currentBox() const {
    // The list is sorted by place, so if boxes 2 and 4 were both in state 2, box 2 would be
    // returned.
    const auto found = std::ranges::find(_boxDataList, STATE_CURRENT, &SkillBoxRecord::state);
    if (found == _boxDataList.end()) return std::nullopt;
    return found->index;
}

std::int64_t SkillBoxLadder::costOf(int box) {
    const auto row = ConfigManager::getPetSkillBoxCfg(box);
    return row ? row->cost : 0;
}

std::int64_t SkillBoxLadder::advanceGold() {
    // The gold price stands in the row of box 4, whichever box is current.
    const auto row = ConfigManager::getPetSkillBoxCfg(HIGHER_POS);
    return row ? row->cost_gold : 0;
}
