// The merge pay rewards page: a row for each merge day of the chosen list, whose awards are claimed one payment at a
// time, and the way to the recharge.
#pragma once

#include "core/mvc/BaseView.h"
#include "core/ui/ViewArgs.h"
#include "layout/ServerMergerChargeMulti.h"
#include "protocol/MergeActivityProtocol.h"

class MergePayView : public View<layout::ServerMergerChargeMulti> {
public:
    using View::View;

    /// Opens on the low list, whichever was looked at last.
    void active(int tab, const ViewArg& sub = {});
    void deactive() override { _listType = 0; }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void chooseList(int listType);
    void refresh();
    void fillRow(const layout::ServerMergerChargeMulti::WtDay& item, const MergePayDayInfo& row);
    void press(const MergePayDayInfo& row, int state);
    int stateOf(const MergePayDayInfo& row) const;

    int _listType = 0;
};
