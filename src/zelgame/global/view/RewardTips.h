// The older reward window: what the player has just received, in four centred slots or, past four, in a row that
// scrolls, with a confirm button that pops in a moment later.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "zelgame/global/view/OlderNodes.h"
#include "zelgame/global/view/OlderViewManager.h"

namespace older {

/// One thing received. The heading of the window is the first entry's title.
struct RewardEntry {
    int id = 0;
    std::int64_t num = 0;
    std::string title;
};

class RewardTipsPanel : public WindowPanel {
public:
    static constexpr std::string_view NAME = "RewardTips";
    static constexpr int SLOT_COUNT = 4;
    /// Half a slot: each missing entry moves the shown slots this far right.
    static constexpr float SLOT_SHIFT = 43;
    static constexpr double CONFIRM_DELAY = 0.35;

    static Shared<WindowPanel> make();

    /// Opens the window over the current one, or by itself when none is open; empty for an empty list.
    static Ptr<RewardTipsPanel> show(const std::vector<RewardEntry>& list);
    /// Would show a ten-draw result of the older shop, which the game does not have: it logs and opens nothing.
    static void showTen(const std::vector<RewardEntry>& data);
    static void clear(RewardTipsPanel& window);

    using WindowPanel::WindowPanel;

    unsigned uiEffect() const override { return kGray | kScaleIn | kScaleOut | kFull; }
    void onShow(const std::vector<RewardEntry>& list);
    /// The row's item at that position, from 1; empty when the row has none there.
    Ptr<Control> getItemByNum(int position) const;
    /// The slot's lower left corner inside the window's panel.
    engine::Vec2 getSlotCorner(int slot) const;

private:
    void prepare();
    void showHeading(const std::vector<RewardEntry>& list);
    void showInSlots(const std::vector<RewardEntry>& list);
    void showInList(const std::vector<RewardEntry>& list);
    void fitRow(Control& row, int count);
    void popConfirmIn();

    std::vector<Shared<Control>> _listItems;
    bool _isPrepared = false;
};

}  // namespace older
