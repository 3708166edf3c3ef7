/*
 * Adds to the shared result window what differs by the kind of end: the tip text and the award
 * column. The shared active() calls back into getAwards, so anything that getAwards reads must be
 * set before it.
 */
#include "zelgame/convoy/view/ConvoyResultViews.h"

#include "core/utils/Lang.h"
#include "platform/ui/rich/Markup.h"
#include "platform/ui/rich/RichLabel.h"
#include "texts/convoy.h"
#include "zelgame/convoy/view/ConvoyLooks.h"

namespace {
// These must equal the Result values in ConvoyResults.cpp, which arrive here as a plain int.
constexpr int ROBBED = 2;
constexpr int OUT_OF_TIME = 3;
}  // namespace

void ConvoySuccessView::active(int convoyLevel, int awardLevel, int rate) {
    ConvoyResultView::active(convoyLevel, awardLevel, rate);
    _ui.wtMain.labTips->setText(lang(text::EscortSuccessTips));
    // This label sits in the quit part, which the shared window shows only when no escorts are
    // left.
    _ui.wtMain.wtQuit.labTimesLeft->setText(ConvoyLooks::timesLeftText());
}

std::vector<ConvoyResultAward> ConvoySuccessView::getAwards(int convoyLevel, int awardLevel, int rate) const {
    return ConvoyResultAwards::of(convoyLevel, awardLevel, rate, ConvoyAwards::Kind::Second);
}

void ConvoyDefeatView::active(int convoyLevel, int awardLevel, int rate, int result, const std::string& robber) {
    // Set before the shared active(), which calls getAwards. Set afterwards, the previous end
    // would decide, and an escort out of time could show awards.
    _endState = result;
    ConvoyResultView::active(convoyLevel, awardLevel, rate);
    // Any result other than robbed gets the out-of-time words. The robber's name is escaped
    // because it goes into markup text.
    _ui.wtMain.labTips->setText(result == ROBBED ? lang(text::EscortRobbedBy, zel::escapeMarkup(robber))
                                                 : lang(text::EscortOutOfTime));
}

std::vector<ConvoyResultAward> ConvoyDefeatView::getAwards(int convoyLevel, int awardLevel, int rate) const {
    // Out of time brings nothing.
    if (_endState == OUT_OF_TIME) return {};
    return ConvoyResultAwards::of(convoyLevel, awardLevel, rate, ConvoyAwards::Kind::SecondFail);
}
