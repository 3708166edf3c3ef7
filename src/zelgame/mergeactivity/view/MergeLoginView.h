// The merge login gift page: the gift's items, claimed once.
#pragma once

#include "core/mvc/BaseView.h"
#include "core/ui/ViewArgs.h"
#include "layout/ServerMergerGift.h"

class MergeLoginView : public View<layout::ServerMergerGift> {
public:
    using View::View;

    void active(int tab, const ViewArg& sub = {});

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refresh();
};
