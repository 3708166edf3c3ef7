/*
 * Plays one draw from the tap to the marked slot. draw either sends the request at once or starts
 * the light, which sends it after a delay; onResult stores the server's slot, and lightStep stops
 * when it reaches it. Both ways meet in present and then markDrawn, which updates the model and
 * reports back through _onPresented. _isDrawing refuses further draws until end or free clears it.
 * Delayed steps belong to _steps, so dropping its callbacks cancels them together.
 */
#include "zelgame/lotteryBox/view/BondDrawLight.h"

#include "core/GameMode.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "zelgame/lotteryBox/LotteryBoxController.h"
#include "zelgame/lotteryBox/model/LotteryBoxModel.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int NOTHING_LEFT = 19906;
constexpr auto DRAW_SOUND = "ui_qybh";
constexpr double BLINK_SECONDS = 0.2;
constexpr int BLINKS = 4;
constexpr double LIGHT_MARK_DELAY = 1;
constexpr double SKIP_MARK_DELAY = 0.2;
constexpr engine::Vec2 RESULT_OFFSET{20, 0};

// The box id is read when the request goes out, which with the light is some seconds after the
// tap.
void sendDraw() {
    LotteryBoxController::get().csTreasureBoxDraw(LotteryBoxController::getModel().getBoxId());
}

}  // namespace

void BondDrawLight::setRing(std::vector<int> ring, int start) {
    _ring = std::move(ring);
    _ringStart = start;
}

void BondDrawLight::draw(bool isSkipping) {
    if (!isSkipping) return startLight();
    if (_isDrawing) return TipController::get().showMsgOnNode(lang(STILL_DRAWING));
    // Set before the request goes out, so a second tap is refused while the answer is awaited.
    _isDrawing = true;
    sendDraw();
}

void BondDrawLight::startLight() {
    clearHighlights();
    if (_isDrawing) return TipController::get().showMsgOnNode(lang(STILL_DRAWING));
    if (_ring.empty()) return TipController::get().showMsgOnNode(lang(NOTHING_LEFT));
    _isDrawing = true;
    // With one slot left there is nothing to run round: it is drawn and shown the skip way.
    if (_ring.size() == 1) return sendDraw();
    _drawSound = game().audio().playEffect(DRAW_SOUND);
    _lightPlace = 0;
    _lightSteps = 0;
    stopLight();
    _lightTimer = game().timer().setTimer(LIGHT_STEP, {_steps, [this](double) { lightStep(); }});
    // The light takes 90 steps of 0.1 seconds, so about 9 seconds at most. A request sent after 3
    // leaves the reply about 6 seconds to arrive while it still runs.
    game().timer().delayCallback(LIGHT_REQUEST_DELAY, {_steps, [] { sendDraw(); }});
}

void BondDrawLight::lightStep() {
    if (_lightPlace > 0) highlight(nth(_ring, _lightPlace), false);
    // Place 0 means that no slot has been lit yet. On a ring of 4 starting at place 3 the light
    // visits 3, 4, then 4 % 4 + 1 = 1, then 2.
    _lightPlace = _lightPlace == 0 ? _ringStart : _lightPlace % countOf(_ring) + 1;
    const int slot = nth(_ring, _lightPlace);
    highlight(slot, true);
    ++_lightSteps;
    // An empty _resultSlot equals no slot, so the light keeps running until the reply has come.
    if (_resultSlot == slot) {
        stopLight();
        return present(slot, true);
    }
    if (_lightSteps < LIGHT_STEPS) return;
    stopLight();
    // The light has run out without the result: it is shown the skip way once it comes, or now.
    if (_resultSlot) present(*_resultSlot, false);
}

void BondDrawLight::stopLight() {
    // The id is set to 0 as the timer is killed, because onResult takes a nonzero id to mean that
    // the light is still running.
    if (_lightTimer != 0) game().timer().killTimer(std::exchange(_lightTimer, 0));
}

void BondDrawLight::onResult(int slot, bool isSkipping) {
    _resultSlot = slot;
    // The stored slot is left to lightStep, which stops there. With no light running, as with a
    // single slot left or after the last step, the result is shown right here.
    if (!isSkipping && _lightTimer != 0) return;
    clearHighlights();
    present(slot, false);
}

void BondDrawLight::present(int slot, bool isLight) {
    highlight(slot, true);
    if (!isLight) {
        game().timer().delayCallback(SKIP_MARK_DELAY, {_steps, [this, slot] { markDrawn(slot); }});
        return;
    }
    game().audio().stopEffect(std::exchange(_drawSound, {}));
    // The blinks fall at 0.2, 0.4, 0.6 and 0.8 seconds as off, on, off, on, so the slot is lit
    // again when it is marked at 1 second.
    for (int blink = 1; blink <= BLINKS; ++blink) {
        game().timer().delayCallback(BLINK_SECONDS * blink,
                                     {_steps, [this, slot, blink] { highlight(slot, blink % 2 == 0); }});
    }
    game().timer().delayCallback(LIGHT_MARK_DELAY, {_steps, [this, slot] { markDrawn(slot); }});
}

void BondDrawLight::markDrawn(int slot) {
    LotteryBoxController::getModel().markDrawn(slot);
    const auto presented = [this, slot] {
        _resultSlot.reset();
        _onPresented(slot);
    };
    const auto cell = cellOf(slot);
    // A slot scrolled out of view has no cell to carry the effect, so the end is reported at once.
    // The model is already marked by then.
    if (!cell) return presented();
    layout::LottryBox::Item{cell}.isGetWidget->setVisible(true);
    WidgetEffects::addEffectRo(cell, RESULT_EFFECT,
                               {.offset = RESULT_OFFSET, .once = true, .remove = true, .onDone = {_steps, presented}});
}

// Does nothing when no draw runs. Otherwise it also cancels a request still waiting to be sent,
// and clears the stored slot so that it cannot stop the next light.
void BondDrawLight::free() {
    if (!_isDrawing) return;
    _isDrawing = false;
    _resultSlot.reset();
    _steps.dropCallbacks();
    stopLight();
    game().audio().stopEffect(std::exchange(_drawSound, {}));
    clearHighlights();
}

void BondDrawLight::stop() {
    stopLight();
    _steps.dropCallbacks();
    game().audio().stopEffect(std::exchange(_drawSound, {}));
}

Ptr<zel::Widget> BondDrawLight::cellOf(int slot) const {
    // The grid counts cells from 0 and the board counts slots from 1, so slot 7 is the cell of
    // index 6.
    for (const auto& [index, cell] : _grid->getVisitItems())
        if (index + 1 == slot) return cell;
    return nullptr;
}

void BondDrawLight::highlight(int slot, bool isOn) const {
    if (const auto cell = cellOf(slot)) layout::LottryBox::Item{cell}.imgSelect->setVisible(isOn);
}

void BondDrawLight::clearHighlights() const {
    for (const auto& [index, cell] : _grid->getVisitItems()) layout::LottryBox::Item{cell}.imgSelect->setVisible(false);
}
