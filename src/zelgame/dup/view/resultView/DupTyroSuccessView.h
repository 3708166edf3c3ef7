// A story dungeon passed: its featured award above the rest, or all its awards in one row. Closing it leaves the
// dungeon, and the main task goes on however it closes.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/NewPlayerGuideDupSuccess.h"

class DupTyroSuccessView : public View<layout::NewPlayerGuideDupSuccess> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void onClose();
};
