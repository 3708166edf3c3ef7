// The draw records of the destiny gift box and of the nine-day treasure: the player's own draws and the whole server's
// treasures, one tab each, asked of the server at each choice. The destiny log stays in the model; the nine-day log
// lives only in its window.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/DestinyGiftBoxRecord.h"
#include "protocol/PropsProtocol.h"
#include "zelgame/common/DrawLogTabs.h"

namespace Event {
struct UpdateDestinyBoxLog;
struct UpNineDayTreasureLog;
}  // namespace Event
namespace zel {
struct ItemEvent;
}  // namespace zel

class RingRecordView : public View<layout::DestinyGiftBoxRecord> {
public:
    using View::View;

    void active();
    void deactive() override;
    /// The server's log type of the chosen tab.
    int selectedLogType() const;

protected:
    virtual void request(int logType) const = 0;
    void show(const std::vector<DestinyBoxLogEntry>& logs);

private:
    void bindAllEvents() override;
    void onRowAdd(const zel::ItemEvent& event);

    DrawLogTabs _tabs{_ui, [this](int page) { request(logTypeOf(page)); }};
    std::vector<DestinyBoxLogEntry> _rows;

    static int logTypeOf(int page);
};

class DestinyGiftBoxRecordView : public RingRecordView {
public:
    using RingRecordView::RingRecordView;

private:
    void addAllGlobalEventHandler() override;
    void request(int logType) const override;
    void onLog(const Event::UpdateDestinyBoxLog& event);
};

class NineDayTreasureRecordView : public RingRecordView {
public:
    using RingRecordView::RingRecordView;

private:
    void addAllGlobalEventHandler() override;
    void request(int logType) const override;
    void onLog(const Event::UpNineDayTreasureLog& event);
};
