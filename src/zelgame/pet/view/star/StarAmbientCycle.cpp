/*
 * Draws the next ambient effect by chance and lays out the sloping line a meteor flies along; the
 * only state carried between draws is the last index.
 */
#include "zelgame/pet/view/star/StarAmbientCycle.h"

namespace {

constexpr int KIND_DRAW = 10;
constexpr int INDEX_DRAW = 15;
constexpr int INDEXES = 3;
/// The meteors' run over their fall.
constexpr float RUN = 1.63F;
constexpr float SLOPE = -1 / RUN;

}  // namespace

StarAmbientCycle::Choice StarAmbientCycle::next(const std::function<int(int, int)>& draw) {
    while (true) {
        const Kind kind = draw(1, KIND_DRAW) % 2 == 0 ? Kind::Meteor : Kind::RotatingStar;
        const int index = draw(1, INDEX_DRAW) % INDEXES + 1;
        // A repeated index throws the drawn kind away too. The starting value 0 matches no index,
        // so the first draw stands.
        if (index == _lastIndex) continue;
        _lastIndex = index;
        return {kind, index};
    }
}

StarAmbientCycle::Path StarAmbientCycle::meteorPath(int index, engine::Size page) {
    const float width = page.width;
    const float height = page.height;
    // On a page 600 high, meteor 1 flies from (0, 300) to (489, 0).
    switch (index) {
        case 1: return {{0.0F, height / 2}, {RUN * height / 2, 0.0F}};
        case 2: return {{0.0F, height}, {RUN * height, 0.0F}};
        default: return {{2 * width / 3, height}, {width, height + SLOPE * width / 3}};
    }
}
