// The example feature's window. It shows how widget events are wired, and reacts to none.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/Default.h"

class ExampleView : public View<layout::Default> {
public:
    using View::View;

    void active() {}
    void deactive() override {}

private:
    void bindAllEvents() override;
    void onCreate() override;
    void onOkClicked() {}
};
