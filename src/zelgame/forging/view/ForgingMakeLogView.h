// The log of makes: the player's own and the whole server's, one page each, asked of the server at each choice.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/DestinyGiftBoxRecord.h"
#include "protocol/ExchangeProtocol.h"

namespace Event {
struct MakeLogReturn;
}

class ForgingMakeLogView : public View<layout::DestinyGiftBoxRecord> {
public:
    using View::View;

    static constexpr int OWN = 1;
    static constexpr int SERVER = 2;

    void active();
    int shownPage() const { return _page; }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onTabAdd(const zel::ItemEvent& event);
    void choosePage(int page);
    void onLog(const Event::MakeLogReturn& log);
    void onRecordAdd(const zel::ItemEvent& event);
    std::string lineOf(const DazaoLogRecord& record) const;

    int _page = 0;
    std::vector<Weak<zel::Widget>> _tabs;
    std::vector<DazaoLogRecord> _records;
};
