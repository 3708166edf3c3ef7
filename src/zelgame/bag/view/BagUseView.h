// Asks how many of an item to use.
#pragma once

#include "layout/Bagamountwindows.h"
#include "zelgame/common/CountStepper.h"
#include "zelgame/props/model/vo/PropsVo.h"
#include "zelgame/tip/view/TipDialogView.h"

// A tip dialog with its own layout, whose stepper is stopped when the view is deactivated. _ui has
// to stay declared before _stepper, because members are initialised in that order and the stepper
// is built on _ui.stepper.
class BagUseView : public TipDialogView {
public:
    explicit BagUseView(const ViewContext& context) : TipDialogView(context, layout::Bagamountwindows::FILENAME) {}

    void deactive() override { _stepper.stop(); }
    void onRefreshUI(const Item& item);

private:
    void initUI() override;
    void onSureClicked() override;
    void onCancelClicked() override { close(); }

    const layout::Bagamountwindows _ui{getRootWidget()};
    CountStepper _stepper{_ui.stepper};
    Item _selectedData;
};
