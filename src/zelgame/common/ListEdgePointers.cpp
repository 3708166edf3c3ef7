/*
 * Moves and shows two edge pointers, and finds which wanted entries should make them appear.
 */
#include "zelgame/common/ListEdgePointers.h"

#include <tuple>

#include "platform/ui/Widget.h"
#include "zelgame/common/Motions.h"

namespace {

constexpr float BOB_DISTANCE = 10;
constexpr double BOB_SECONDS = 0.5;

}  // namespace

ListEdgePointers::ListEdgePointers(Ptr<zel::Widget> top, Ptr<zel::Widget> bottom)
    : _top(top), _bottom(bottom), _topShift(top->getBox().offset), _bottomShift(bottom->getBox().offset) {}

void ListEdgePointers::restart() {
    for (const auto& [pointer, shift, distance] :
         {std::tuple{_top.get(), _topShift, BOB_DISTANCE}, std::tuple{_bottom.get(), _bottomShift, -BOB_DISTANCE}}) {
        if (!pointer) continue;
        pointer->stopAllActions();
        // The bob swings round the offset it finds at its start, so without this reset a restart
        // in mid-swing would shift the pointer for good.
        pointer->setOffset(shift);
        Motions::bob(pointer, distance, BOB_SECONDS);
    }
}

void ListEdgePointers::show(bool top, bool bottom) {
    if (_top) _top->setVisible(top);
    if (_bottom) _bottom->setVisible(bottom);
}

EdgeHits ListEdgePointers::findHits(int count, int first, int last, const std::function<bool(int)>& isWanted) {
    EdgeHits hits;
    if (first > 0) {
        // Indexes count from 0, positions from 1: with first 3, positions 1 to 4 are tried, the
        // partly hidden first entry included.
        for (int position = 1; position <= first + 1 && !hits.above; ++position) {
            if (isWanted(position)) hits.above = position;
        }
    }
    if (last + 1 < count) {
        // No early stop here, so the last match wins; with last 6 of 10, positions 7 to 10 are
        // tried.
        for (int position = last + 1; position <= count; ++position) {
            if (isWanted(position)) hits.below = position;
        }
    }
    return hits;
}
