// The spinners that block the screen while the client waits for a server.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/Disconnect.h"

class BusyView : public View<layout::Disconnect> {
public:
    using View::View;

    void deactive() override { clearTimer(); }

protected:
    void startSpinning(int textId);
};

/// While the web's server lists load.
class ReqServerListView : public BusyView {
public:
    using BusyView::BusyView;

    void active();
};

/// While a lost connection is being won back.
class DisconnectView : public BusyView {
public:
    using BusyView::BusyView;

    void active();
};
