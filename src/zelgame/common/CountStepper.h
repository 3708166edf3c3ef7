// A count from 1 to a maximum, chosen with press-and-hold buttons, a maximum button and the number pad.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "layout/CountStepper.h"
#include "platform/base/Callback.h"
#include "platform/base/Owner.h"
#include "zelgame/common/HoldRepeater.h"

/// Drives an included "count_stepper". Its window calls `stop` when it closes.
class CountStepper : public Owner {
public:
    /// What a step beyond a bound does.
    enum class AtBound { Silent, Tell };

    struct Options {
        AtBound atBound = AtBound::Silent;
        /// Said when a step or the maximum button meets a remainder given to `reset`, and when a press (not a
        /// repeat) meets the maximum. It takes the place of the common text at the top.
        std::optional<std::string> topMessage{};
        bool numberPad = true;
        /// After every change of the count, by a button, the pad or `setCount`.
        Callback<> onChange{};
        /// In place of `onChange` for what the number pad types.
        Callback<> onTyped{};
        /// What the maximum button asks for; the top bound when empty. The answer is kept within the bounds.
        Callback<std::int64_t()> maxCount{};
    };

    explicit CountStepper(const layout::CountStepper& ui, AtBound atBound = AtBound::Silent);
    CountStepper(const layout::CountStepper& ui, Options options);

    /// Shows 1. With a remainder, such as what is left of a purchase limit, the count stays within it too; a
    /// remainder of 0 or less leaves only 1.
    void reset(std::int64_t maximum, std::optional<std::int64_t> remainder = {});
    std::int64_t getCount() const;
    /// Kept within the bounds.
    void setCount(std::int64_t count);
    /// The count that the buttons and the pad do not pass.
    std::int64_t topBound() const;
    /// Ends the repeating of a held button.
    void stop() { _hold.stop(); }

private:
    /// False at a bound, which ends a hold.
    bool step(int change, double secondsHeld);
    void stepBeyondTop(bool isPress) const;
    void setToMax();
    void openPad();
    void tell(const std::string& message) const;
    void onLabelChanged();

    layout::CountStepper _ui;
    Options _options;
    std::int64_t _maximum = 1;
    std::optional<std::int64_t> _remainder;
    HoldRepeater _hold;
    bool _isSetting = false;
};
