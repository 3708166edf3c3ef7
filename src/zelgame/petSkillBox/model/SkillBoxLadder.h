// The ladder of xinfa boxes as the last panel answer gave it, with the stones and the guided openings, and what the
// last opening won.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/PetProtocol.h"

class SkillBoxLadder {
public:
    /// Boxes outside 1 to 5 and states outside 0 to 2 are logged and skipped; the rest are sorted by place.
    void update(const std::vector<SkillBoxRecord>& boxes, std::int64_t stones, int guideIndex);
    void setStones(std::int64_t stones) { _stoneCnt = stones; }
    void storeOpening(const SC_PET_XINFA_BOX_OPEN& packet);

    const std::vector<SkillBoxRecord>& getBoxDataList() const { return _boxDataList; }
    std::int64_t getStoneCnt() const { return _stoneCnt; }
    int getGuideIdx() const { return _guideIdx; }
    bool isGuiding() const;
    /// The box that the next opening uses: the first in state 2.
    std::optional<int> currentBox() const;
    /// What opening the box costs in stones while it is the current box; 0 for a box without a row.
    static std::int64_t costOf(int box);
    /// The gold that the advance takes.
    static std::int64_t advanceGold();

private:
    std::vector<SkillBoxRecord> _boxDataList;
    std::int64_t _stoneCnt = 0;
    int _guideIdx = 0;
    int _openedBoxIdx = 0;
    RewardRecord _skillAwardData;
    std::int64_t _skillChip = 0;
};
