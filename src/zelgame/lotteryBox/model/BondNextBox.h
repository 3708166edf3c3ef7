// Which bond box the board's next-box button steps to: the boxes in the bag that can still be drawn from, taken in the
// bag's order and round again, starting after the board's own box.
#pragma once

#include <optional>
#include <vector>

namespace BondNextBox {

enum class Outcome {
    /// Steps to `position`.
    Moved,
    /// The board's box still has draws and is the only one.
    NoOtherBox,
    /// The bag holds no box that can still be drawn from.
    NoBox,
};

struct Choice {
    Outcome outcome = Outcome::NoBox;
    /// In the bag's display list, from 1.
    int position = 0;
    /// Where the board's box stands among the candidates, from 1; kept from the last press when it is not among them.
    int place = 0;
};

/// `candidates` ascending positions in the bag's display list; `lastPlace` the place of the previous press (0 at
/// first).
Choice choose(const std::vector<int>& candidates, int boardPosition, int lastPlace, bool hasDrawsLeft);

}  // namespace BondNextBox
