// Asks whether to pay gold in place of fly shoes. The answer can be kept for the rest of the day.
#pragma once

#include <string>

#include "core/mvc/BaseView.h"
#include "layout/Doublecheckmaster.h"

class UseGoldBuyFlyShoesView : public View<layout::Doublecheckmaster> {
public:
    using View::View;

    void active(const std::string& key = {}, bool isTicked = false);

    void setContent(const std::string& text) { _ui.content->setText("<text align = center>" + text + "</text>"); }
    void setSure(Callback<> onSure) { _onSure = std::move(onSure); }
    void setCancel(Callback<> onCancel) { _onCancel = std::move(onCancel); }

private:
    void bindAllEvents() override;
    void answer(bool pays);

    std::string _key;
    Callback<> _onSure;
    Callback<> _onCancel;
};
