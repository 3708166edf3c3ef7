/*
 * Routes short texts, gains and counters to the views that draw them, and keeps no state itself.
 * The queueing calls and the immediate one share a single TipView, which is also where a message
 * is withdrawn. Withdrawing and stopping look for an open view and do nothing when there is none.
 */
#include "zelgame/tip/topics/TipMessages.h"

#include <algorithm>

#include "zelgame/global/GameData.h"
#include "zelgame/tip/model/constData/TipDefine.h"
#include "zelgame/tip/view/TipBottomLeftView.h"
#include "zelgame/tip/view/TipFightCountDownView.h"
#include "zelgame/tip/view/TipFightView.h"
#include "zelgame/tip/view/TipOpening.h"
#include "zelgame/tip/view/TipView.h"

void TipMessages::showMsgOnNode(const std::string& text) {
    showMsgAndPropTip(text, std::nullopt);
}

void TipMessages::showMsgAndPropTip(const std::string& text, std::optional<int> itemTid) {
    // The check comes before the opening, so a dropped message does not even create the view. The
    // other calls here make no such check.
    if (!game().ui().isOpened("LoadingView")) openUnlessOpen<TipView>()->addWordAndPropTip(text, itemTid);
}

void TipMessages::showGetMsgByCount(const std::string& text, std::optional<int> itemTid,
                                    std::optional<std::int64_t> count) {
    openUnlessOpen<TipView>()->addWordAndCount(text, itemTid, count);
}

void TipMessages::showRickLabel(const std::string& text) {
    openUnlessOpen<TipView>()->addWord(text);
}

void TipMessages::withdrawMsg(const std::string& text) {
    if (const auto tips = game().ui().findView<TipView>()) tips->withdrawWord(text);
}

void TipMessages::showBottomRight(std::int64_t value, TipDefine::BottomRightType kind) {
    openUnlessOpen<TipBottomLeftView>()->addSpecialTip(value, kind);
}

void TipMessages::starFightChange(std::int64_t value, Ptr<zel::TextWidget> label, double seconds) {
    game().ui().open<TipFightView>(value, label, seconds);
}

void TipMessages::stopFightChange() {
    if (const auto counter = game().ui().findView<TipFightView>()) counter->stopAction();
}

void TipMessages::showFightCountDown(std::int64_t endTime) {
    constexpr std::int64_t LONGEST_COUNTDOWN = 10;
    // Capped while still 64 bits wide, so a far end time cannot overflow the int below: 25 seconds
    // ahead gives 10, 4 gives 4.
    const std::int64_t secondsLeft = std::min(endTime - GameData::get().getServerTime(), LONGEST_COUNTDOWN);
    // An end time that is now or already past opens no window.
    if (secondsLeft > 0) game().ui().open<TipFightCountDownView>(static_cast<int>(secondsLeft));
}
