// The exchange page: every entry offered, the exchangeable first, with its materials, its reward and its times.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/Exchange.h"
#include "zelgame/exchange/model/ExchangeModel.h"

class ExchangeContentView : public View<layout::Exchange> {
public:
    using View::View;

    void active(int tab = ExchangeModel::TAB);

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    /// Fills the list again only when some row's state changed, so that its scroll stays.
    void refreshList();
    void onRowAdd(const zel::ItemEvent& event);
    void press(const ExchangeEntry& entry);

    std::vector<ExchangeEntry> _rows;
};
