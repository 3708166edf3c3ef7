// Tears pet cards down into pet experience, skill experience and pet materials: the cards the server lists, chosen
// by colour or one by one, what the player holds of each yield and what the chosen cards would add.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/PetTearDown.h"
#include "zelgame/pet/model/topics/PetTearDown.h"

class PetTearDownView : public View<layout::PetTearDown> {
public:
    using View::View;

    void active();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void reset();
    void showCardList();
    void showNumbers();
    void onCardAdd(const zel::ItemEvent& event);
    void onCardClick(int position);
    void onColourBox(Ptr<zel::Checkbox> box);
    void applyColourBox(Ptr<zel::Checkbox> box);
    void onCardsArrived();
    void requestPreview();
    void onTearDown();

    PetTearDown::CardSelection _selection;
    PetTearDown::Yield _held;
    PetTearDown::Yield _added;
};
