// The merge buying page: the personal and the server goods, each bought at its price against the gold or bound gold
// held, and counted down when the server confirms it.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/ServerMergerSale.h"
#include "protocol/MergeActivityProtocol.h"

namespace Event {
struct MergeBuyingServerItemChange;
struct MergeBuyingAfterBuySuccess;
}  // namespace Event

class MergeBuyingView : public View<layout::ServerMergerSale> {
public:
    using View::View;

    /// `sub` is the list, 1 personal or 2 server.
    void active(int tab, std::optional<int> sub = {});

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void selectList(int type);
    void rebuildList(bool toTop);
    void onItemAdd(const zel::ItemEvent& event);
    void fillCell(const layout::ServerMergerSale::WtItem& cell, const MergeBuyingItemInfo& row);
    void buy(Ptr<zel::Button> button, const MergeBuyingItemInfo& row);
    void onInfoInit();
    void onServerItemChange(const Event::MergeBuyingServerItemChange& event);
    void onBuySuccess(const Event::MergeBuyingAfterBuySuccess& event);
    bool isServerList() const;

    int _selected = 0;
    std::vector<MergeBuyingItemInfo> _rows;
};
