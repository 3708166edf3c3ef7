// The lookup's pet page: a grid of the viewed player's pets and, for the chosen one, its figure with either its
// attributes, equipment and innate skills, or its xinfa slots of the normal or the rebirth set.
#pragma once

#include <optional>
#include <string>

#include "core/mvc/BaseView.h"
#include "layout/CheckOthersPet.h"
#include "zelgame/lookOther/view/OtherPetXinfa.h"

namespace zel {
struct ItemEvent;
}
struct OtherPet;

class OtherPetInfoView : public View<layout::CheckOthersPet> {
public:
    enum PageKind { NaturePage = 0, SkillPage = 1 };
    static constexpr int PET_DAN_EFFECT_ID = 70178;
    static constexpr int HIGH_ATTRIBUTES_LEVEL = 120;

    explicit OtherPetInfoView(const ViewContext& context);

    /// The frame's tab id, then the pet to choose first.
    void active(int tabId = 2, std::optional<std::string> petId = {});
    void deactive() override;

    int getChosenIndex() const { return _choosePetIndex; }
    PageKind getPage() const { return _choosePage; }
    const OtherPetXinfa& xinfa() const { return _xinfa; }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void onPetAdd(const zel::ItemEvent& event);
    void onPetClicked(int index);
    void showFigure();
    void setChoosePage(PageKind page, bool keepSlot);
    void showNature();
    void showEquipment();
    void showInnateSkills();
    void onInnateSkillAdd(const zel::ItemEvent& event);
    /// The chosen equipment slot's and innate skill's marks go out.
    void clearMarks();
    void showDetail();
    const OtherPet* chosen() const;

    int _choosePetIndex = 0;
    std::optional<std::string> _choosePetId;
    PageKind _choosePage = NaturePage;
    int showEquipType = 1;
    std::optional<int> _chosenEquip;
    std::optional<int> _chosenInnate;
    OtherPetXinfa _xinfa;
};
