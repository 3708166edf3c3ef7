// Warns, one after another, of the mount's and the wing's blessing that is about to expire.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "zelgame/common/CountedCountdown.h"
#include "zelgame/tip/topics/TipDialogs.h"
#include "zelgame/tip/view/CheckedChoiceView.h"

class TipConsumeView : public CheckedChoiceView {
public:
    using CheckedChoiceView::CheckedChoiceView;

    void active();
    void deactive() override;

    void setCheck(Callback<void(bool, int)> callback) { _check = std::move(callback); }
    /// Shows the entries from the front, taking each off as it is shown; an empty queue closes the window.
    void setShowInfo(Shared<ConsumeQueue> entries);
    void addInfo(const ConsumeEntry& entry) { _waiting->push_back(entry); }
    int getShowType() const { return _shownType; }

private:
    void bindAllEvents() override;
    void onSureClicked() override;
    void onCancelClicked() override;
    void showNext();
    void showTimeLeft(std::int64_t secondsLeft);

    Callback<void(bool, int)> _check;
    Shared<ConsumeQueue> _waiting = makeShared<ConsumeQueue>();
    /// The shown entry's time to its expiry.
    CountedCountdown _expiry{*this};
    int _shownType = 0;
};
