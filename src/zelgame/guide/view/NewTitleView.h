// Presents a title the server has granted, and leads to the character window's title page.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/GetNewTitle.h"

class NewTitleView : public View<layout::GetNewTitle> {
public:
    using View::View;

    void active(int titleId);

private:
    void bindAllEvents() override;
    void refreshView();
    void onGetClick();

    int _titleId = 0;
    bool _hasEffects = false;
};
