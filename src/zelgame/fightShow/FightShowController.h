// The controller of the popup that shows a rise of combat power.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Timer.h"
#include "core/mvc/BaseController.h"
#include "platform/base/Callback.h"

struct FightChange;

namespace zel {
class TextWidget;
}

class FightShowController : public Controller<FightShowController> {
public:
    /// Shows the gain of a FightType, or where there is no place for it tells the HUD.
    void sf(std::int64_t value, int type);
    /// Rolls the label up from 0, digit by digit from the units, in place of any roll that it has.
    void setTarget(Ptr<zel::TextWidget> label, std::int64_t value, std::string prefix = {}, Callback<> onDone = {});

private:
    struct Roll {
        Weak<zel::TextWidget> label;
        std::uint64_t target = 0;
        std::string prefix;
        Callback<> onDone;
        std::uint64_t shown = 0;
        /// The worth of the digit that is rolling.
        std::uint64_t unit = 1;
    };

    enum class Step { Shown, Silent, Ended };

    void addAllGlobalEventHandler() override;
    void onUpdateFight(const FightChange& change);
    void stepRolls();
    static Step stepRoll(Roll& roll);

    std::vector<Roll> _rolls;
    TimerId _rollTimer = 0;
    /// A player's rise that came while an unlock show held the middle of the screen, shown after it.
    std::int64_t _heldRise = 0;
};
