/*
 * Shows one fixed pet with its name, figure and a turning light until the player takes it. Taking
 * it does no more than close the window; the follow-up sits in deactive, which clears the figure
 * and opens the unlock presentation, so it comes however the window is closed.
 */
#include "zelgame/guide/view/NewPetView.h"

#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "schema/pet_cfg.h"
#include "texts/guide.h"
#include "zelgame/common/Spinning.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/funcOpen/view/FuncOpenView.h"
#include "zelgame/guide/GuideShowcases.h"
#include "zelgame/guide/model/constData/GuideDefine.h"

namespace {

constexpr double PET_LIGHT_TURN_SECONDS = 4;
// The name is a fixed picture while the figure comes from the row of NewPetId, so presenting
// another pet means changing both.
const std::string FIRST_PET_NAME = "icons/petname/503.png";

}  // namespace

void NewPetView::bindAllEvents() {
    bindEvent(_ui.Panel.btnReceive, &NewPetView::onReceiveClick);
}

void NewPetView::onCreate() {
    _ui.Panel.labPetInfo->setText(lang(text::NewPetInfo));
}

void NewPetView::active() {
    _ui.Panel.wtName.imgName->setPictureName(FIRST_PET_NAME);
    _ui.Panel.wtName.imgName->sizeToPicture();
    updatePet();
    if (!std::exchange(_hasGlow, true)) UIUtil::addEffect(_ui.Panel.btnReceive, ShowcaseLook::BUTTON_GLOW);
    spinForever(_ui.Panel.Picturebox_5, PET_LIGHT_TURN_SECONDS);
}

void NewPetView::updatePet() {
    const auto pet = ConfigManager::getPetCfg(GuideDefine::NewPetId);
    // Without a row or a model the window still opens, and _figure stays zero, which tells
    // deactive that there is nothing to remove.
    if (!pet || pet->model.empty()) return;
    _figure = pet->model.front();
    UIUtil::addEffect(_ui.Panel.imgModel, _figure);
}

void NewPetView::deactive() {
    if (_figure) UIUtil::removeEffect(_ui.Panel.imgModel, std::exchange(_figure, 0));
    stopSpinning(_ui.Panel.Picturebox_5);
    // A presentation that is already open is left as it stands rather than opened a second time.
    if (!game().ui().isOpened<FuncOpenView>()) game().ui().open<FuncOpenView>(FuncId::Pet);
}
