/*
 * Leads the player through a queue of expiring blessings, one at a time. After active, setShowInfo
 * hands over the queue and showNext takes entries off its front, each with its own countdown.
 * Cancelling, or letting the countdown run out, goes on to the next entry; agreeing opens the
 * matching character page and closes the window, with the rest left unshown.
 */
#include "zelgame/tip/view/TipConsumeView.h"

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "texts/common.h"
#include "texts/tip.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/global/GameData.h"
#include "zelgame/mount/model/constData/MountDefine.h"
#include "zelgame/tip/view/ChoiceView.h"
#include "zelgame/tip/view/TipTexts.h"

void TipConsumeView::bindAllEvents() {
    ChoiceView::bindAllEvents();
    bindEvent(_ui.checkBox, [this] { runCopyOf(_check, _ui.checkBox->isSelected(), _shownType); });
}

void TipConsumeView::active() {
    ChoiceView::active();
    // Stops the countdown of an earlier opening and lets go of its queue.
    deactive();
    _ui.checkBox->setSelected(false);
    _ui.checkBox->setText(lang(text::DoNotAskAgain));
    setCancelName("稍后再说");
    setSureName("继续进阶");
}

// What was not shown stays in the queue of whoever handed it over.
void TipConsumeView::deactive() {
    // A new queue instead of a cleared one, since the old one is shared with the caller. It is
    // never null here, so showNext and addInfo can use it without a check.
    _waiting = makeShared<ConsumeQueue>();
    _expiry.stop();
}

void TipConsumeView::setShowInfo(Shared<ConsumeQueue> entries) {
    // Must not be null, as showNext reads it at once.
    _waiting = std::move(entries);
    showNext();
}

void TipConsumeView::showNext() {
    if (_waiting->empty()) return close();
    // The entry holds a moment of server time: an expiry at 1000 seen at 940 leaves 60 seconds.
    const std::int64_t secondsLeft = _waiting->front().second - GameData::get().getServerTime();
    // Kept apart because the entry is popped next, while the text, the check box and the sure
    // button still need its type.
    _shownType = _waiting->front().type;
    _waiting->pop_front();
    _ui.checkBox->setSelected(false);
    // One that has already expired shows 0 for a second; the others go on to the next as they reach it.
    _expiry.start(
        secondsLeft, [this](std::int64_t left) { showTimeLeft(left); }, [this] { showNext(); },
        {.overrun = secondsLeft > 0 ? 0 : 1});
}

void TipConsumeView::showTimeLeft(std::int64_t secondsLeft) {
    const std::string timeLeft = Time::getHMSByTime(static_cast<double>(secondsLeft));
    const int kindName = _shownType == MountDefine::MOUNT_TYPE::TYPE_ZQ ? text::WordMount : text::WordWing;
    setContent(TipTexts::centred(lang(text::BlessingWillExpire, timeLeft, lang(kindName))));
}

void TipConsumeView::onCancelClicked() {
    runCopyOf(_cancel);
    showNext();
}

void TipConsumeView::onSureClicked() {
    runCopyOf(_sure);
    const bool isMount = _shownType == MountDefine::MOUNT_TYPE::TYPE_ZQ;
    CharacterController::get().openSubView(isMount ? CharacterDefine::ViewIndex::Mount
                                                   : CharacterDefine::ViewIndex::Wing);
    close();
}
