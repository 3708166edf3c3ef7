#include "zelgame/tip/view/TipConsumeView.h"

#include <algorithm>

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
    deactive();
    _ui.checkBox->setSelected(false);
    _ui.checkBox->setText(lang(text::DoNotAskAgain));
    setCancelName("稍后再说");
    setSureName("继续进阶");
}

// What was not shown stays in the queue of whoever handed it over.
void TipConsumeView::deactive() {
    _waiting = makeShared<ConsumeQueue>();
    clearTimer();
}

void TipConsumeView::setShowInfo(Shared<ConsumeQueue> entries) {
    _waiting = std::move(entries);
    clearTimer();
    setTimer(1, &TipConsumeView::onSecond);
    showNext();
}

void TipConsumeView::showNext() {
    if (_waiting->empty()) return close();
    _secondsToExpiry = _waiting->front().second - GameData::get().getServerTime();
    _shownType = _waiting->front().type;
    _waiting->pop_front();
    _ui.checkBox->setSelected(false);
    showTimeLeft();
}

void TipConsumeView::showTimeLeft() {
    const std::string timeLeft = Time::getHMSByTime(std::max(0.0, static_cast<double>(_secondsToExpiry)));
    const int kindName = _shownType == MountDefine::MOUNT_TYPE::TYPE_ZQ ? text::WordMount : text::WordWing;
    setContent(TipTexts::centred(lang(text::BlessingWillExpire, timeLeft, lang(kindName))));
}

void TipConsumeView::onSecond() {
    --_secondsToExpiry;
    _secondsToExpiry > 0 ? showTimeLeft() : showNext();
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
