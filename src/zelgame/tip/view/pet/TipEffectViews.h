// The preview of a title or a pet card, and the two tips that share its companion page: an owned pet's and a chip's.
#pragma once

#include "core/mvc/BaseView.h"
#include "core/ui/WidgetFigure.h"
#include "layout/ShowTips.h"

class PetInfoVo;
class WindowModel;
struct ItemDataRow;

/// Lives in the tip container, which refills it with `resetData`.
class TipEffectView : public View<layout::ShowTips> {
public:
    using View::View;

    void active(int tid);
    void deactive() override;
    /// Nothing happens for the item that shows.
    void resetData(int tid);

private:
    void bindAllEvents() override;
    void clearModelArea();
    void showTitle(const ItemDataRow& item);
    void showPetCard(const ItemDataRow& item);
    void addHeading(const std::string& text);
    void addText(const std::string& markup);

    int _tid = 0;
    WidgetFigure _playerFigure;
    Weak<zel::Widget> _petFigure;
};

/// One of the player's pets as it stands.
class TipPetView : public View<layout::ShowTips> {
public:
    using View::View;

    void active(const Shared<PetInfoVo>& pet);
    void deactive() override;

private:
    void bindAllEvents() override;
    void addGift(const PetInfoVo& pet);
    void addSkills(const PetInfoVo& pet);
    void showOutfit(const PetInfoVo& pet);

    Weak<zel::Widget> _figure;
    Weak<WindowModel> _outfit;
};

/// The pet that a chip composes into, and how many chips that takes.
class TipPetChipView : public View<layout::ShowTips> {
public:
    using View::View;

    void active(int chipTid);
    void deactive() override;

private:
    void bindAllEvents() override;

    Weak<zel::Widget> _figure;
};
