// The talent loft's page: the pets of one class with their talents, the cost of the next level or the ways to the pet.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/BeautyTalentView.h"
#include "layout/LoftTalent.h"

struct BeautyBoxExchangeCfgRow;
namespace Event {
struct PetGiftLvup;
}

class PetTalentLoftView : public View<layout::BeautyTalentView> {
public:
    using View::View;

    void active(int tab = 1);
    void deactive() override;
    void showClass(int class_);

    /// The pet templates of the shown items, in their order.
    std::vector<int> shownPets() const;

private:
    struct Shown {
        int petTid = 0;
        Weak<zel::Widget> item;
        /// The talent that the icon's tip shows.
        int giftId = 0;
        int giftLevel = 1;
    };

    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void clearItems();
    void addItem(const BeautyBoxExchangeCfgRow& row, int index, int class_);
    void drawTalent(Shown& shown);
    void drawWays(const layout::LoftTalent& talent, int petTid);
    void raise(int petTid);
    void toggleWays(Ptr<zel::Widget> list, Ptr<zel::Widget> arrow);
    void hideOpenWays();
    void onGiftRaised(const Event::PetGiftLvup& raised);

    std::vector<Shown> _items;
    std::vector<Weak<zel::Widget>> _figures;
    Weak<zel::Widget> _openWays;
    Weak<zel::Widget> _openArrow;
    int _class = 1;
};
