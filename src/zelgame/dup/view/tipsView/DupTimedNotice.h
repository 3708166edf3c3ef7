// The boss wave's announcement and the limit dungeon's boss warning: a fixed picture that closes 3 s after each
// showing began, so a second showing within those seconds keeps its full time.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/ExpdupBosscoming.h"
#include "layout/LimiteddupBosswarning.h"

template <class Layout>
class DupTimedNotice : public View<Layout> {
public:
    using View<Layout>::View;

    static constexpr double SHOWN_SECONDS = 3;

    /// Also when it is opened again while it shows.
    void active() {
        if (_closing) this->killTimer(*_closing);
        _closing = this->setTimer(SHOWN_SECONDS, [this] {
            this->killTimer(*std::exchange(_closing, std::nullopt));
            this->close();
        });
    }
    void onHide() override {
        if (_closing) this->killTimer(*std::exchange(_closing, std::nullopt));
        View<Layout>::onHide();
    }

private:
    std::optional<TimerId> _closing;
};

class BossNoticeView : public DupTimedNotice<layout::ExpdupBosscoming> {
public:
    using DupTimedNotice::DupTimedNotice;
};

class BossWarningView : public DupTimedNotice<layout::LimiteddupBosswarning> {
public:
    using DupTimedNotice::DupTimedNotice;
};
