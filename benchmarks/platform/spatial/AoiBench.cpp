#include <cmath>

#include <benchmark/benchmark.h>

#include "Bench.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/spatial/AoiGridManager.h"

namespace {

/// Objects spread evenly over a square map that grows with their number.
class Crowd {
public:
    explicit Crowd(int count) : _side(std::sqrt(count) * SPACING) {
        const int cells = ceilToInt(_side / CELL_SIZE);
        _grid.initiailze(cells, cells, CELL_SIZE);
        for (int i = 0; i < count; ++i) _grid.addObj(_random.real(0, _side), _random.real(0, _side), KIND);
    }

    /// Away from the map's edges, where the smaller map would have less to find.
    void query() {
        const auto anywhere = [this] { return _random.real(RADIUS + MARGIN, _side - RADIUS - MARGIN); };
        for (int i = 0; i < QUERIES; ++i) {
            benchmark::DoNotOptimize(_grid.querObjByCircle(anywhere(), anywhere(), RADIUS, KIND, MARGIN));
        }
    }

private:
    static constexpr double SPACING = 120, CELL_SIZE = 256, RADIUS = 400, MARGIN = 80;
    static constexpr int KIND = 1, QUERIES = 1000;

    double _side;
    Random _random{1};
    spatial::AoiGridManager _grid;
};

}  // namespace

BENCH_FIGURE(aoi_growth, bench::atMost(1.5)) {
    Crowd large(10'000);
    Crowd small(1'000);
    return bench::timeRatio([&] { large.query(); }, [&] { small.query(); });
}
