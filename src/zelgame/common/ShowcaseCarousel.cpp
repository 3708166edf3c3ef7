/*
 * Runs a list of widgets as a show with one holder on stage at a time. reset() stops what was
 * running and leaves one holder visible. turn() sends that one off, moves _position on and hands
 * over to slideIn(), which brings in the holder now current. Holders and area are held weakly, so
 * they are looked up at every step and one that is gone is passed over.
 */
#include "zelgame/common/ShowcaseCarousel.h"

#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"

namespace {

constexpr int OPAQUE = 255;

// The fraction is cut off: 0.1 gives 25, not 26.
int opacityOf(float alpha) {
    return static_cast<int>(alpha * OPAQUE);
}

}  // namespace

void ShowcaseCarousel::reset(std::vector<Ptr<zel::Widget>> holders, int position) {
    _holders.assign(holders.begin(), holders.end());
    // An empty list also gives 1, so a valid _position does not promise a holder; turn() and
    // slideIn() check for that.
    _position = position >= 1 && position <= countOf(_holders) ? position : 1;
    for (int at = 1; at <= countOf(_holders); ++at) {
        const Ptr<zel::Widget> holder = _holders.at(at - 1).get();
        if (!holder) continue;
        holder->stopAllActions();
        holder->resetAlignment();
        holder->setOpacity(OPAQUE);
        holder->setVisible(at == _position);
    }
}

int ShowcaseCarousel::turn() {
    using namespace engine::action;
    const Ptr<zel::Widget> area = _area.get();
    if (!area || _holders.empty()) return _position;
    const float width = area->getWidth();
    if (const Ptr<zel::Widget> out = _holders.at(_position - 1).get()) {
        out->stopAllActions();
        out->setOpacity(OPAQUE);
        out->setVisible(true);
        // hide() waits for the longer branch: by default the move takes 4 s and the fade 1 + 2.5
        // s, so the holder goes after 4 s.
        out->runAction(sequence(
            {spawn({moveBy(_timings.outMove, {-width * _timings.outShare, 0}),
                    sequence({delay(_timings.outPause), fadeTo(_timings.outFade, opacityOf(_timings.outAlpha))})}),
             hide()}));
    }
    // Of three holders, 2 leads to 3, and 3 leads to 3 % 3 + 1 = 1.
    _position = _position % countOf(_holders) + 1;
    slideIn();
    return _position;
}

void ShowcaseCarousel::slideIn() {
    using namespace engine::action;
    const Ptr<zel::Widget> area = _area.get();
    if (!area || _position > countOf(_holders)) return;
    const Ptr<zel::Widget> in = _holders.at(_position - 1).get();
    if (!in) return;
    const float width = area->getWidth();
    in->stopAllActions();
    in->resetAlignment();
    // The move is relative, so the start must be set first: at width 600 and share 0.5 it runs
    // from 600 to 300.
    in->setPositionX(width);
    in->setOpacity(opacityOf(_timings.inAlpha));
    in->setVisible(true);
    in->runAction(spawn({moveBy(_timings.inMove, {-width * _timings.inShare, 0}), fadeTo(_timings.inFade, OPAQUE)}));
}
