// The pet card exchange's page: the cards of one class with their material, figure, stars and collected skill.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/BeautyExchangeView.h"

class PetExchangeVo;
namespace Event {
struct BagRefresh;
struct CloseGetPetView;
}  // namespace Event

class PetExchangeView : public View<layout::BeautyExchangeView> {
public:
    using View::View;

    void active(int tab = 1);
    void deactive() override;
    /// Draws the class's cards; the card asked for, if any, is what the opener came for.
    void showClass(int class_, std::optional<int> cardItemTid = {});

private:
    struct Shown {
        Shared<PetExchangeVo> entry;
        Weak<zel::Widget> item;
    };

    void addAllGlobalEventHandler() override;
    void clearItems();
    void fillItem(const Shown& shown, int class_);
    void fillMaterial(const Shown& shown);
    void fillCollected(const Shown& shown);
    void exchange(const PetExchangeVo& entry);
    void onBagRefresh(const Event::BagRefresh& change);
    void onPetObtained(const Event::CloseGetPetView& obtained);

    std::vector<Shown> _items;
    std::vector<Weak<zel::Widget>> _figures;
};
