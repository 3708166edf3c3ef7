// The advancement records of the mount and the wings, the window offsets of their figures, and the blessings whose
// expiry is still to be told.
#pragma once

#include <array>
#include <map>

#include "core/mvc/BaseModel.h"
#include "zelgame/mount/model/vo/mountVo.h"
#include "zelgame/tip/topics/TipDialogs.h"

struct MountStepRow;

/// Where a figure stands in a window: its first part, and the standing part of one with an entrance.
struct MountShowOffsets {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
};

class MountModel : public BaseModel {
public:
    MountModel() { reset(); }

    /// As if new: two records at step 0, the offsets gathered again, nothing pending.
    void reset();

    /// Empty for a kind other than the mount and the wings.
    Ptr<mountVo> getInfo(int type);
    Ptr<const mountVo> getInfo(int type) const;

    /// The step row of the kind; empty for other kinds or a step without a row.
    static Ptr<const MountStepRow> getConsumeConfig(int type, int step);
    /// The lowest step, from 1, at which some pill may be eaten; empty when a missing row comes first.
    static std::optional<int> getAptitudeOpen(int type);
    /// Zero offsets for a show id of no model row.
    MountShowOffsets getShowOffsets(int showId) const;

    /// The blessings whose expiry is still to be told, shared with the notice that tells them.
    const Shared<ConsumeQueue>& getNoticeList() const { return _noticelist; }

private:
    std::array<mountVo, 2> mountInfo{};
    std::map<int, MountShowOffsets> showPosList;
    Shared<ConsumeQueue> _noticelist = makeShared<ConsumeQueue>();
};
