// The fourteen cells of a ring draw's board, as both ring windows read them: ring cell k shows board position
// 14 − k, the first super-award cell shows the item 10037 once position 2 exists, the second position 1. The cells
// rest where the layout put them and gather at the board's centre.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"

class RingBoard;
class ServerCountdown;
struct RewardRecord;
namespace zel {
class Label;
class RichLabel;
class Widget;
}  // namespace zel

class RingCells {
public:
    static constexpr int COUNT = 14;
    static constexpr int FIRST_SUPER = 13;
    static constexpr int SECOND_SUPER = 14;
    /// Where the cells gather, in the board's space.
    static constexpr engine::Vec2 CENTER_POS{400, 218};

    /// `cells` from ring cell 1 to 12, then the two super-award cells; `holders` are where their items go.
    RingCells(std::array<Ptr<zel::Widget>, COUNT> cells, std::array<Ptr<zel::Widget>, COUNT> holders);

    /// From the board of either ring layout: its twelve `imgAward` cells and its two super-award cells.
    template <class Board>
    static std::unique_ptr<RingCells> fromBoard(const Board& board) {
        std::array<Ptr<zel::Widget>, COUNT> cells{};
        std::array<Ptr<zel::Widget>, COUNT> holders{};
        for (std::size_t cell = 0; cell < board.imgAward.size(); ++cell)
            cells.at(cell) = holders.at(cell) = board.imgAward.at(cell);
        cells.at(FIRST_SUPER - 1) = board.wtSuperaward_1;
        holders.at(FIRST_SUPER - 1) = board.wtSuperaward_1.imgsuperaward.awardbox;
        cells.at(SECOND_SUPER - 1) = board.wtSuperaward_2;
        holders.at(SECOND_SUPER - 1) = board.wtSuperaward_2.imgsuperaward.awardbox;
        return std::make_unique<RingCells>(cells, holders);
    }
    /// The super award's preview, on either layout: shown with `count` cells, or hidden and emptied unless an item's
    /// tip stands over it.
    template <class Preview>
    static void showPreview(const Preview& preview, int count) {
        preview.wtItemInfoPanel.pgvAccAward->reset(count);
        preview->setVisible(true);
    }
    template <class Preview>
    static void hidePreview(const Preview& preview) {
        if (isTipShown()) return;
        preview->setVisible(false);
        preview.wtItemInfoPanel.pgvAccAward->reset(0);
    }

    /// How a window shows the item 10037 of the first super cell: the destiny box's once position 2 exists, with its
    /// tip; the nine-day treasure's whenever the board has cells, without.
    struct FirstSuperLook {
        bool needsPosition = true;
        bool showsTip = true;
    };
    /// Draws the board's items; nothing changes for a board without cells.
    void showItems(const RingBoard& board, FirstSuperLook firstSuper);
    /// Every cell at the centre, hidden, its moves stopped.
    void gatherAtOnce();
    /// Cell `number` (from 1) shows and goes to its resting place.
    void sendOut(int number, double seconds);
    /// Ring cell `number` goes to where ring cell `target` rests.
    void moveRingCell(int number, int target, double seconds);
    /// Every cell flies to the centre and hides; `onLast` runs when the last has arrived.
    void gather(double seconds, std::function<void()> onLast);
    void stopRing();
    void stop() { _moves.dropCallbacks(); }

    /// "本次免费" for a free price, else the price, red when above the player's gold.
    static void showPrice(zel::Label& label, std::int64_t price);
    /// Shows on `label` the time left before `endTime`, once a second against the server clock, and runs `onEnd` once
    /// it has passed.
    static void countDown(ServerCountdown& countdown, Ptr<zel::RichLabel> label, std::int64_t endTime,
                          std::function<void()> onEnd);
    /// A cell of the super award's preview: the list's item at `index` (from 0), or an empty cell past its end.
    static void fillPreview(Ptr<zel::Widget> cell, const std::vector<RewardRecord>& list, int index);
    static bool isTipShown();

private:
    std::array<Ptr<zel::Widget>, COUNT> _cells;
    std::array<Ptr<zel::Widget>, COUNT> _holders;
    std::array<engine::Vec2, COUNT> _places;
    Owner _moves;
};
