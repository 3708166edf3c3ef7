#include "platform/engine/render/InkBands.h"

#include <algorithm>
#include <limits>

#include "platform/engine/render/ShelfPacker.h"

namespace engine {
namespace {

/// Rows are judged two at a time, which finds nearly all of the room at a small share of the work, and still lets a
/// band with its margin fill a shelf of the page exactly.
constexpr int ROWS_A_STEP = 2;
/// What one more quad is worth, in pixels of page room.
constexpr long PART_COST = 600;

/// The inked columns of some rows; `last` below `first` when they are clear.
struct Columns {
    int first = std::numeric_limits<int>::max();
    int last = -1;

    bool isClear() const { return last < first; }
    void add(const Columns& other) {
        first = std::min(first, other.first);
        last = std::max(last, other.last);
    }
};

std::vector<Columns> inkedColumnsBySteps(const Image& image) {
    std::vector<Columns> steps((image.height + ROWS_A_STEP - 1) / ROWS_A_STEP);
    for (int y = 0; y < image.height; ++y) {
        const Pixel* row = &image.pixels[static_cast<std::size_t>(y) * image.width];
        int first = 0;
        while (first < image.width && row[first].a == 0) ++first;
        if (first == image.width) continue;
        int last = image.width - 1;
        while (row[last].a == 0) --last;
        steps[y / ROWS_A_STEP].add({first, last});
    }
    return steps;
}

}  // namespace

std::vector<PixelRect> findInkBands(const Image& image, int margin) {
    const std::vector<Columns> steps = inkedColumnsBySteps(image);
    const int count = static_cast<int>(steps.size());
    const auto rowOf = [&](int step) { return std::min(step * ROWS_A_STEP, image.height); };
    // The cheapest cover of the first n steps, and where its last band begins (-1: step n - 1 is clear and left out).
    struct Best {
        long cost = std::numeric_limits<long>::max();
        int bandStart = 0;
        Columns columns{};
    };
    std::vector<Best> best(count + 1);
    best[0].cost = 0;
    for (int end = 1; end <= count; ++end) {
        if (steps[end - 1].isClear()) best[end] = {best[end - 1].cost, -1, {}};
        Columns columns;
        for (int start = end - 1; start >= 0; --start) {
            columns.add(steps[start]);
            if (columns.isClear()) continue;
            const long room = long{columns.last - columns.first + 1 + 2 * margin} *
                              ShelfPacker::shelfHeightFor(rowOf(end) - rowOf(start) + 2 * margin);
            if (const long cost = best[start].cost + room + PART_COST; cost < best[end].cost)
                best[end] = {cost, start, columns};
        }
    }

    std::vector<PixelRect> bands;
    for (int end = count; end > 0;) {
        const Best& band = best[end];
        if (band.bandStart < 0) {
            --end;
            continue;
        }
        bands.push_back({band.columns.first, rowOf(band.bandStart), band.columns.last - band.columns.first + 1,
                         rowOf(end) - rowOf(band.bandStart)});
        end = band.bandStart;
    }
    std::ranges::reverse(bands);
    if (bands.empty()) return {{0, 0, image.width, image.height}};
    return bands;
}

Image cutWithMargin(const Image& image, const PixelRect& part, int margin) {
    Image cut(part.width + 2 * margin, part.height + 2 * margin);
    const int left = part.x - margin;
    const int inside = std::max(left, 0);
    const int insideEnd = std::min(left + cut.width, image.width);
    for (int row = 0; row < cut.height; ++row) {
        const int from = std::clamp(part.y - margin + row, 0, image.height - 1);
        std::copy(&image.at(inside, from), &image.at(insideEnd - 1, from) + 1, &cut.at(inside - left, row));
        for (int column = 0; column < inside - left; ++column) cut.at(column, row) = image.at(0, from);
        for (int column = insideEnd - left; column < cut.width; ++column)
            cut.at(column, row) = image.at(image.width - 1, from);
    }
    return cut;
}

}  // namespace engine
