// The limit dungeon's ladder as the server and the stage table give it: its stages four to a page, the last of a page
// a chest unless it is the final boss, and each stage's boss, awards and background.
#pragma once

#include <optional>
#include <string>

#include "platform/base/Ptr.h"

class DupLimitVo;
struct DupLimitConfigRow;

namespace zel {
class Widget;
}

class LimitLadder {
public:
    static constexpr int SLOTS = 4;
    /// The awards of a stage that `showAwards` shows.
    enum class Awards { FirstPass = 1, Sweep = 2 };

    Ptr<DupLimitVo> vo() const;
    /// Empty before the first panel, which names the stage table.
    Ptr<const DupLimitConfigRow> stageOf(int dupId) const;
    /// The stage's place on the ladder, from 1; 0 for none.
    int indexOf(int dupId) const;
    int stageCount() const;
    /// The stage at a slot of a page, both from 1; 0 past the ladder.
    int dupIdAt(int page, int slot) const;
    static int pageOf(int index);
    static int slotOf(int index);
    /// The last slot of a page holds a chest, except on the final boss's page.
    bool isChestStage(int index) const;

    /// The background of a page, from 1: the four pictures, and after them again from the second.
    static std::string backgroundOf(int page);
    /// The model of a stage's boss: the first monster of its first mission.
    static std::optional<int> bossModelOf(int dupId);
    /// The stage's awards of this cycle, as a row of small cells.
    void showAwards(Ptr<zel::Widget> holder, const DupLimitConfigRow& row, Awards awards) const;
};
