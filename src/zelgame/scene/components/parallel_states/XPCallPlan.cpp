#include "zelgame/scene/components/parallel_states/XPCallPlan.h"

#include <array>
#include <cmath>
#include <deque>
#include <numbers>

#include "platform/base/Numbers.h"

namespace XPCallPlan {
namespace {

constexpr double RING_RADIUS = 240;
/// The ground is seen at a slant.
constexpr double RING_FLATNESS = 0.6;
constexpr double NEAR_RADIUS = 350;

/// By the number of figures. 1 is above the player, 2 to its right, 3 below and 4 to its left.
constexpr std::array<std::array<double, PetTotalCount>, PetTotalCount> PetPos{{
    {3},
    {4, 2},
    {4, 3, 2},
    {1, 2, 3, 4},
    {1.4, 2.4, 3, 3.6, 4.6},
    {1.3, 2, 2.7, 3.3, 4, 4.7},
}};

}  // namespace

engine::Vec2 ringOffset(int index, int count) {
    const double angle = (nth(PetPos, count).at(index) - 1) * std::numbers::pi / 2;
    return {RING_RADIUS * std::sin(angle), RING_RADIUS * std::cos(angle) * RING_FLATNESS};
}

std::vector<std::string> dealTargets(const std::vector<Candidate>& candidates, int figureCount) {
    if (candidates.empty()) return {};
    const bool areTooMany = countOf(candidates) > figureCount;
    std::deque<std::string> order;
    for (const Candidate& candidate : candidates) {
        order.insert(areTooMany && candidate.distance < NEAR_RADIUS ? order.begin() : order.end(), candidate.id);
    }
    std::vector<std::string> dealt;
    for (int figure = 0; figure < figureCount; ++figure) dealt.push_back(order.at(figure % order.size()));
    return dealt;
}

}  // namespace XPCallPlan
