/*
 * Sets up the shared full-screen frame from widgets it finds by name, and leads the player back on
 * closing. The constructor builds the currency bar and binds the close button, so the layout must
 * hold both from the start. `active` then fills in the backdrop, the title and the currencies, and
 * a derived window can replace either picture afterwards.
 */
#include "zelgame/pet/view/manual/PetSkillManualViewMaster.h"

#include "core/sdk/Sdk.h"
#include "core/ui/UI.h"
#include "platform/ui/Handle.h"
#include "platform/ui/Picturebox.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"

namespace {

constexpr const char* PET_WINDOW_PAGE = "PetNatureView";
constexpr float NOTCHED_TITLE_X = 89;
constexpr float NOTCHED_HELP_X = 181;

}  // namespace

PetSkillManualViewMaster::PetSkillManualViewMaster(const ViewContext& context, std::string_view layoutFile)
    : BaseView(context, layoutFile), _currencies(zel::needMember(getRootWidget(), "currencyBar"), {}) {
    bindEvent(frameWidget("btn_close"), [this] { closeAndReturn(); });
}

Ptr<zel::Widget> PetSkillManualViewMaster::frameWidget(std::string_view name) const {
    return zel::needMember(getRootWidget(), name);
}

void PetSkillManualViewMaster::fitNotch(Ptr<zel::Widget> title, Ptr<zel::Widget> help) {
    if (!Sdk::get().isIphoneX()) return;
    title->setPositionX(NOTCHED_TITLE_X);
    help->setPositionX(NOTCHED_HELP_X);
}

void PetSkillManualViewMaster::active() {
    // The title is a picture.
    frameWidget("dialogTitle")->setVisible(false);
    setBgImg();
    setTitle();
    refreshGolds();
}

void PetSkillManualViewMaster::setTitle(const std::string& picture) {
    frameWidget("imgTitle").as<zel::Picturebox>()->setPictureName(picture);
}

void PetSkillManualViewMaster::setBgImg(const std::string& picture) {
    frameWidget("img_bg").as<zel::Picturebox>()->setPictureName(picture);
}

// The remembered name decides the way back: without one, or with an empty one, the window just
// closes; the pet window is entered through its controller, and another name is opened directly.
void PetSkillManualViewMaster::closeAndReturn() {
    close();
    const auto& back = PetController::getModel().getLastPetSkillUIName();
    if (!back || back->empty()) return;
    if (*back == PET_WINDOW_PAGE) return PetController::get().openEnter();
    game().ui().open(*back);
}
