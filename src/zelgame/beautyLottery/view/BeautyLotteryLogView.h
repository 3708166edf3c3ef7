// The draw logs of the girl box or the super box: the player's own draws and the whole server's, one tab each, asked of
// the server at each choice.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/DestinyGiftBoxRecord.h"
#include "protocol/DrawProtocol.h"
#include "zelgame/common/DrawLogTabs.h"

namespace Event {
struct UpdateBeautyLotteryLog;
}  // namespace Event
namespace zel {
struct ItemEvent;
}  // namespace zel

class BeautyLotteryLogView : public View<layout::DestinyGiftBoxRecord> {
public:
    using View::View;

    /// 1 the girl box, 2 the super box.
    void active(int logKind = 1, std::optional<int> firstPage = {});
    int selectedPage() const { return _tabs.selectedPage(); }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void requestPage(int page) const;
    void onLog(const Event::UpdateBeautyLotteryLog& event);
    void onRowAdd(const zel::ItemEvent& event);

    int _logKind = 1;
    DrawLogTabs _tabs{_ui, [this](int page) { requestPage(page); }};
    std::vector<DrawLogEntry> _rows;
};
