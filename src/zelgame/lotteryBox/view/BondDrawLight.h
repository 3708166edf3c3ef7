// One draw on the bond box board: the running light round the undrawn slots that stops on the server's slot, or the
// skip straight to it, then the slot marked drawn under its effect. The board holds its drawing from the start of a
// draw until it calls `end`.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/Audio.h"
#include "core/Timer.h"
#include "layout/LottryBox.h"
#include "platform/base/Owner.h"

class BondDrawLight {
public:
    static constexpr int RESULT_EFFECT = 70117;
    static constexpr double LIGHT_STEP = 0.1;
    static constexpr int LIGHT_STEPS = 90;
    static constexpr double LIGHT_REQUEST_DELAY = 3;
    /// What a draw, a skip or the next box is answered while a draw runs.
    static constexpr int STILL_DRAWING = 19905;

    /// `onPresented` gets the slot once it is marked drawn and its effect has ended.
    BondDrawLight(zel::Handle<zel::PagedGridView> grid, std::function<void(int slot)> onPresented)
        : _grid(grid), _onPresented(std::move(onPresented)) {}

    /// The undrawn slots in the order the light visits them, and the place it starts from.
    void setRing(std::vector<int> ring, int start);
    const std::vector<int>& ring() const { return _ring; }
    bool isDrawing() const { return _isDrawing; }

    /// With the light, or straight to the result when `isSkipping`.
    void draw(bool isSkipping);
    /// The server's slot: the light stops on it when it next gets there; skipped, it is shown at once.
    void onResult(int slot, bool isSkipping);
    /// A refused draw: everything stops and the board is free again.
    void free();
    void end() {
        _isDrawing = false;
        _resultSlot.reset();
    }
    /// For a board that closes: nothing more runs, and a request still to be sent is not.
    void stop();
    /// The cell of a slot while it is in view.
    Ptr<zel::Widget> cellOf(int slot) const;

private:
    void startLight();
    void lightStep();
    void stopLight();
    void present(int slot, bool isLight);
    void markDrawn(int slot);
    void highlight(int slot, bool isOn) const;
    /// The slot drawn last is lit too, though it is no longer on the light's ring.
    void clearHighlights() const;

    zel::Handle<zel::PagedGridView> _grid;
    std::function<void(int)> _onPresented;
    std::vector<int> _ring;
    int _ringStart = 1;
    bool _isDrawing = false;
    std::optional<int> _resultSlot;
    int _lightPlace = 0;
    int _lightSteps = 0;
    TimerId _lightTimer = 0;
    Audio::Handle _drawSound{};
    Owner _steps;
};
