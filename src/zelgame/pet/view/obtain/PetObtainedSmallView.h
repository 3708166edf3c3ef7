// The popup that presents a companion the player has just obtained: an entrance of its figure, name, stars and power,
// then the form that its standing in the roster calls for, with the buttons that keep it, take it to the merge tab or
// give it up.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/GetpetNew.h"
#include "layout/GetpetSkillSlot.h"
#include "zelgame/pet/model/obtain/ObtainedForms.h"
#include "zelgame/pet/model/topics/PetAdvice.h"

namespace Event {
struct PreviewGiveUpPetAwards;
}

class PetObtainedSmallView : public View<layout::GetpetNew> {
public:
    using View::View;

    void active(const ObtainedPetRecord& record);
    void deactive() override;

    const ObtainedPetRecord& getRecord() const { return _data; }
    ObtainedForms::Form getForm() const { return _form; }
    /// Whether the entrance has faded the buttons in.
    bool isSettled() const { return _isSettled; }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refreshView();
    void showForm();
    void showSkillSlot(const layout::GetpetSkillSlot& slot, std::optional<int> skillId, bool isTagged);
    void showFirstGet();
    void showNewGet();
    void showRepeatGet();
    void showGiveUpAdvice();
    void showNatureLines(Ptr<zel::Label> aptitude, Ptr<zel::Label> intimacy);
    void setButtons(ObtainedForms::TwoButtons buttons);

    void playEntrance();
    void setButtonsTouchable(bool isTouchable);
    void growModel(engine::Vec2 home);
    void settleModel();
    void fadeInForm();
    void settle();

    void onBtnGet();
    void onBtnTwo(ObtainedForms::BtnType kind);
    void onPreviewGiveUpPetAwards(const Event::PreviewGiveUpPetAwards& preview);
    void checkGuide();
    bool isTutorialPet() const;
    bool isGuidePet() const;

    ObtainedPetRecord _data;
    ObtainedForms::Form _form = ObtainedForms::Form::FirstGet;
    ObtainedForms::TwoButtons _buttons;
    Weak<zel::Widget> _model;
    Weak<zel::Widget> _guideArrow;
    bool _isSettled = false;
    /// The preview of the pet shown is the first that comes after the opening; later ones are of other pets.
    bool _hasPreview = false;
};
