// The bonds window: one card a bond in a row; an opened card shows the bond's pets and the way to its next effect
// or its training.
#pragma once

#include <memory>
#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/PetRelationship.h"
#include "zelgame/common/PetWaysPopup.h"

class FetterPetPanel;
struct FettersCfgRow;

class FettersView : public View<layout::PetRelationship> {
public:
    explicit FettersView(const ViewContext& context);
    ~FettersView() override;

    /// `index` is the list position of the card to open.
    void active(std::optional<int> index = {});
    void deactive() override;
    /// The open card's position, from 1; 0 when none is open.
    int getSelectIndex() const { return _selectIndex; }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refresh();
    void buildCards();
    void fillCard(Ptr<zel::Widget> card, const FettersCfgRow& bond);
    void select(int position);
    void openCard(int position);
    void closeCard(int position);
    void fillDetails(Ptr<zel::Widget> details, const FettersCfgRow& bond, int position);
    void scrollTo(int position);
    Ptr<zel::Widget> cardAt(int position) const;

    int _selectIndex = 0;
    PetWaysPopup _ways;
    std::unique_ptr<FetterPetPanel> _pets;
};
