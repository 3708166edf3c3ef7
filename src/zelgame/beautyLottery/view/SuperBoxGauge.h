// The super box gauge of the girl box window: a round bowl that fills with the draws counted toward the super box and
// whose surface light follows the fill, the button that activates the super box or leads into it, its time left while
// it is open, and the three dots that fly from the centre to the count after a draw.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "layout/BeautyLotteryView.h"
#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/tip/topics/ToldMessage.h"

class SuperBoxGauge {
public:
    static constexpr int ACTIVATION_EFFECT = 70028;
    static constexpr float ACTIVATION_SCALE = 0.6F;
    static constexpr float LIGHT_RISE = 4;
    static constexpr int DOT_COUNT = 3;
    static constexpr auto DOT_PICTURE = "ui/other/exp.png";

    /// The surface light's horizontal scale: the circle's chord at the fill height over its diameter.
    static double chordScale(double percent);
    /// count / needed as a percent, at most 100; 100 while nothing is needed.
    static double fillPercent(int count, int needed);

    /// `holder` is the window of the gauge.
    SuperBoxGauge(const Owner& holder, const layout::BeautyLotteryView& ui) : _ui(ui), _countdown(holder) {}

    /// Shows the gauge as the function and the super box now stand, and starts or stops the time left.
    void refreshArea();
    /// The fill, its light, the count text and the button's looks.
    void refreshGauge();
    /// The dots fly from the centre to the count; the last redraws the gauge while the super box is closed.
    void flyDots();
    /// The gauge or the button was pressed.
    void onPressed(bool isButton);
    /// Whether the function was open at the last area refresh.
    bool wasFunctionOpen() const { return _isFunctionOpen; }
    void stop();

private:
    static std::string missingMessage(int count, int needed);
    void startCountdown();
    void removeDots();

    const layout::BeautyLotteryView& _ui;
    bool _isFunctionOpen = false;
    std::optional<bool> _isActive;
    CountedCountdown _countdown;
    Owner _dotFlights;
    std::vector<Weak<zel::Widget>> _dots;
    /// The draws missing, as last told: the box may have filled or opened since.
    ToldMessage _toldMissing;
};
