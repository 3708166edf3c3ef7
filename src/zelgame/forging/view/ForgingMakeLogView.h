// The log of makes: the player's own and the whole server's, one page each, asked of the server at each choice.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/DestinyGiftBoxRecord.h"
#include "protocol/ExchangeProtocol.h"
#include "zelgame/common/DrawLogTabs.h"
#include "zelgame/forging/ForgingController.h"

namespace Event {
struct MakeLogReturn;
}

class ForgingMakeLogView : public View<layout::DestinyGiftBoxRecord> {
public:
    using View::View;

    static constexpr int OWN = DrawLogTabs::OWN_PAGE;
    static constexpr int SERVER = DrawLogTabs::SERVER_PAGE;

    void active();
    int shownPage() const { return _tabs.selectedPage(); }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onLog(const Event::MakeLogReturn& log);
    void onRecordAdd(const zel::ItemEvent& event);
    std::string lineOf(const DazaoLogRecord& record) const;

    DrawLogTabs _tabs{_ui, [this](int page) {
                          _records.clear();
                          ForgingController::get().csMakeLog(page);
                      }};
    std::vector<DazaoLogRecord> _records;
};
