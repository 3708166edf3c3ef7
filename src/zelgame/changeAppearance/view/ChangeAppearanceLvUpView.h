// The result of an act figure just activated, renewed or strengthened: its animation, name and level, its fight
// value and attributes, and for a strengthening what they rose by.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/TransformLevelup.h"
#include "protocol/ChangeAppearanceProtocol.h"
#include "zelgame/common/StepUpResult.h"

struct AppearanceRow;

class ChangeAppearanceLvUpView : public View<layout::TransformLevelup> {
public:
    using View::View;

    /// `isNew` for an activation or a renewal, which compares nothing.
    void active(bool isNew, ActFigureRecord record);
    void deactive() override;

private:
    void bindAllEvents() override;
    void onShow() override;
    void showName(const AppearanceRow& row);
    void showFigure(const AppearanceRow& row);
    void showAttributes(const AppearanceRow& row);
    void removeFigure();

    StepUpResult _result{_ui.Panel.result};
    bool _isNew = true;
    ActFigureRecord _record;
};
