/*
 * Keeps the chosen grid positions together with two running sums, the experience after feeding and
 * the copper it costs. Each choice or removal must change the map and the sums together, through
 * add, or the preview and the cost drift from what is chosen. The preview walks the level table
 * with the experience sum, and its level decides whether more may be chosen.
 */
#include "zelgame/pet/model/refine/RefineChoice.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"

namespace {

constexpr int HIGHEST_REFINE_LEVEL = 100;
constexpr double BAR_PER_LEVEL = 100;

}  // namespace

RefineChoice::RefineChoice(Piece piece, std::vector<Entry> entries, Need need)
    : _piece(piece), _entries(std::move(entries)), _need(std::move(need)), _afterExp(piece.exp) {}

RefineChoice::Result RefineChoice::getRefineResult(std::int64_t total) const {
    Result result{_piece.level, total};
    // Pays for one level after another: from level 2 a total of 250 with needs of 100 and 120
    // reaches level 4 with 30 left. The walk stops at a level that the table lacks.
    for (int level = _piece.level + 1; level <= HIGHEST_REFINE_LEVEL; ++level) {
        const auto need = _need(level);
        if (!need || *need > result.rest) break;
        result.rest -= *need;
        result.level = level;
    }
    return result;
}

std::int64_t RefineChoice::expToCap() const {
    std::int64_t total = 0;
    // Counted from the start of the present level, so it compares directly with _afterExp, which
    // includes the piece's own experience.
    for (int level = _piece.level + 1; level <= _piece.cap; ++level) total += _need(level).value_or(0);
    return total;
}

void RefineChoice::add(int position, int sign) {
    const Entry& entry = nth(_entries, position);
    _afterExp += sign * entry.exp;
    _consumeCopper += sign * entry.copper;
}

RefineChoice::Outcome RefineChoice::toggle(int position) {
    if (!findNth(_entries, position)) return Outcome::Empty;
    // Removal comes before the cap test, so that an item can still be taken out at the cap.
    if (isChosen(position)) {
        _chosen.erase(position);
        add(position, -1);
        return Outcome::Changed;
    }
    // Tested before the item is added, so the last one may carry the experience past the cap.
    if (preview().level >= _piece.cap) return Outcome::AtCap;
    _chosen[position] = true;
    add(position, 1);
    return Outcome::Changed;
}

RefineChoice::Outcome RefineChoice::oneClick() {
    if (_oneAddState) {
        clear();
        return Outcome::Changed;
    }
    if (preview().level >= _piece.cap) return Outcome::AtCap;
    if (_entries.empty()) return Outcome::Empty;
    // Drops picks made by hand; otherwise the loop would add their experience and copper a second
    // time.
    clear();
    const std::int64_t wanted = expToCap();
    for (int position = 1; position <= countOf(_entries) && _afterExp < wanted; ++position) {
        _chosen[position] = true;
        add(position, 1);
    }
    _oneAddState = true;
    return Outcome::Changed;
}

void RefineChoice::clear() {
    _chosen.clear();
    _afterExp = _piece.exp;
    _consumeCopper = 0;
    _oneAddState = false;
}

RefineChoice::Bar RefineChoice::bar(bool withPreview) const {
    const Result at = withPreview ? preview() : Result{_piece.level, _piece.exp};
    const std::int64_t need = _need(at.level + 1).value_or(0);
    // With no next level to pay for, the value is set a whole level on, which draws a full bar.
    if (need <= 0) return {.value = (at.level + 1) * BAR_PER_LEVEL, .rest = at.rest, .need = 0};
    const double part = static_cast<double>(at.rest) * BAR_PER_LEVEL / static_cast<double>(need);
    // Level 3 with 50 of 80 gives 362.5 in the preview but 362 without it.
    return {.value = at.level * BAR_PER_LEVEL + (withPreview ? part : std::floor(part)), .rest = at.rest, .need = need};
}
