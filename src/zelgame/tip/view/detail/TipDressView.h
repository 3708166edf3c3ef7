// Shows what a dress or an appearance looks like, what it gives and where it can be had.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/ShowTipsCloth.h"

class ItemTemplate;

class TipDressView : public View<layout::ShowTipsCloth> {
public:
    using View::View;

    void active(int tid, std::optional<int> level = {});
    void deactive() override { _ui.modelArea->destroyAllChildren(); }

private:
    void bindAllEvents() override { bindEvent(_ui.btn_close, &TipDressView::close); }
    void showDress(int dressId);
    void showAppearance(const ItemTemplate& item, std::optional<int> level);
    void showComposeNote(const ItemTemplate& material, int composedTid);
    template <class Row>
    void showFigure(const Row& figure, int level);
    void addAttribute(const std::string& name, const std::string& value, bool isSpecial);
    void addWay(const std::string& caption, Callback<> follow);
};
