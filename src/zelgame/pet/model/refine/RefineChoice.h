// The choice of items fed to one piece of pet equipment in the refine window, and the refine level they would reach,
// worked out without a window.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class RefineChoice {
public:
    /// One item that can be fed: the refine experience it gives and the copper that feeding it costs.
    struct Entry {
        std::int64_t exp = 0;
        std::int64_t copper = 0;
    };
    struct Piece {
        int level = 0;
        std::int64_t exp = 0;
        /// Its own level, which refining may not pass.
        int cap = 0;
    };
    /// The experience that a refine level needs; empty where the table has no such level.
    using Need = std::function<std::optional<std::int64_t>(int level)>;
    struct Result {
        int level = 0;
        std::int64_t rest = 0;
    };
    enum class Outcome { Changed, AtCap, Empty };

    RefineChoice(Piece piece, std::vector<Entry> entries, Need need);

    /// The level that an experience total, counted from the present level, reaches (at most level 100), and what is
    /// left over.
    Result getRefineResult(std::int64_t total) const;
    /// By position in the grid, from 1.
    Outcome toggle(int position);
    /// Chooses in grid order until the cap's experience is reached; off again at the second call.
    Outcome oneClick();
    void clear();

    bool isChosen(int position) const { return _chosen.contains(position); }
    const std::map<int, bool>& chosen() const { return _chosen; }
    bool isOneAddOn() const { return _oneAddState; }
    Result preview() const { return getRefineResult(_afterExp); }
    std::int64_t copper() const { return _consumeCopper; }
    /// What the present level to the piece's cap needs.
    std::int64_t expToCap() const;
    /// The bar's value, 100 a level, and its "rest/need" parts; full where no next level needs anything.
    struct Bar {
        double value = 0;
        std::int64_t rest = 0;
        std::int64_t need = 0;
    };
    Bar bar(bool withPreview) const;

private:
    void add(int position, int sign);

    Piece _piece;
    std::vector<Entry> _entries;
    Need _need;
    std::map<int, bool> _chosen;
    std::int64_t _afterExp = 0;
    std::int64_t _consumeCopper = 0;
    bool _oneAddState = false;
};
