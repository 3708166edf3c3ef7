// The tip of a piece that a pet wears for its awakening: its attributes and ways to get it, and for a given pet a
// button to put it on or to compose it.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/PetAwakingMaterialTips.h"

class PetInfoVo;
struct GetWay;
struct ItemDataRow;

/// Lives in the tip container, which refreshes it in place.
class TipAwakenEquipView : public View<layout::PetAwakingMaterialTips> {
public:
    using View::View;

    void active(int tid, const Shared<PetInfoVo>& pet = {});
    void deactive() override;
    void refreshDataById(int tid, const Shared<PetInfoVo>& pet);

private:
    void bindAllEvents() override;
    void showTop(const ItemDataRow& item);
    void showAttributes(const ItemDataRow& item);
    void showGetWays();
    void addHeading(const std::string& text, int quality);
    void showButtons();
    void onWearClick();
    void onCombineClick();
    void follow(const GetWay& way);

    int _tid = 0;
    Shared<PetInfoVo> _pet;
};
