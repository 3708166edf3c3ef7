/*
 * Draws the middle area from what GodPetDevView hands in and keeps no data besides its copy of the
 * layout. The state of scMiddle steers the rest: showModel and modelHolder read it back to pick a
 * holder, so setState has to run before them. Light levels count from 1, and GodPetLevelUpShow
 * uses setLight, lightOf, petIcon and modelHolder to animate the same widgets afterwards.
 */
#include "zelgame/godPet/view/GodPetDevMiddle.h"

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/bars/StarBar.h"
#include "schema/pet_cfg.h"
#include "texts/godPet.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/godPet/model/GodPetModel.h"
#include "zelgame/godPet/view/GodPetLooks.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/topics/PetLooks.h"

namespace {

constexpr int LIGHT_OFF = 0;
constexpr int LIGHT_ON = 1;
constexpr int FULL_GLOW = 70235;
constexpr int MODEL_STARS = 5;
// Handed to showGodForm as lowerBy, which negates it: the form's vertical offset becomes -90.
constexpr float DEV_FORM_DROP = 90;
constexpr float DEV_FORM_SCALE = 0.8F;

}  // namespace

void GodPetDevMiddle::showPetIcon(const PetInfoVo& pet) {
    const auto& normal = _ui.wtMiddleArea.scMiddle.wtNormal;
    PetLooks::showQualityLook(pet, {.name = normal.labName, .stars = normal.barStars, .head = normal.wtPetIcon.head});
    normal.wtPetIcon.imgStepTag->setState(pet.getGodStep());
}

// With ten lights in the layout, a template maximum of 8 and step level 3, lights 1 to 3 are on, 4
// to 8 off, and 9 and 10 hidden.
void GodPetDevMiddle::showLights(int godTid, int stepLv) {
    const auto& lights = _ui.wtMiddleArea.scMiddle.wtNormal.wtLights.wtLightPoint;
    const int most = GodPetController::getModel().getNorPetMaxLv(godTid);
    for (int level = 1; level <= countOf(lights); ++level) {
        const auto light = nth(lights, level);
        light->setVisible(level <= most);
        light.labLevel->setText(lang(text::GodPetLightLevel, level));
        setLight(level, level <= stepLv);
    }
}

void GodPetDevMiddle::setLight(int level, bool isLit) {
    const auto& lights = _ui.wtMiddleArea.scMiddle.wtNormal.wtLights.wtLightPoint;
    // Level 0 and levels past the layout's lights are ignored, so callers may pass a step level
    // unchecked.
    if (level < 1 || level > countOf(lights)) return;
    nth(lights, level).imgLight->setState(isLit ? LIGHT_ON : LIGHT_OFF);
}

void GodPetDevMiddle::showModel(int godTid) {
    const auto& normal = _ui.wtMiddleArea.scMiddle.wtNormal;
    const auto& god = _ui.wtMiddleArea.scMiddle.wtGod;
    const bool isNormal = getState() == NORMAL;
    const Ptr<zel::Widget> shown = isNormal ? normal.wtModelRight.get() : god.wtModelSingle.get();
    const Ptr<zel::Widget> emptied = isNormal ? god.wtModelSingle.get() : normal.wtModelRight.get();
    emptied->destroyAllChildren();
    // The shown holder is emptied too, or each redraw would put another god form on top of the
    // last. This also drops effects still attached there, so a show has to start after this call.
    shown->destroyAllChildren();
    GodPetLooks::showGodForm(shown, godTid, DEV_FORM_DROP, DEV_FORM_SCALE);
    _ui.wtMiddleArea.wtNameRow.imgName->setPictureName(fmt::format("img_godPetName{}.png", godTid));
    _ui.wtMiddleArea.wtNameRow.imgName->sizeToPicture();
    UIUtil::setStarImgByStep(_ui.wtMiddleArea.wtNameRow.barModelStars, MODEL_STARS);
    const auto row = ConfigManager::getPetCfg(godTid);
    _ui.wtMiddleArea.wtNameRow.imgType->setVisible(row && row->god_type > 0);
    // The state is set just for a positive god_type; otherwise the picture is hidden and keeps its
    // former state.
    if (row && row->god_type > 0) _ui.wtMiddleArea.wtNameRow.imgType->setState(row->god_type);
}

void GodPetDevMiddle::setFullGlow(bool isOn) {
    const auto frame = _ui.wtMiddleArea.scMiddle.wtNormal.wtPetIcon;
    if (isOn) {
        UIUtil::addEffect(frame, FULL_GLOW);
    } else {
        UIUtil::removeEffect(frame, FULL_GLOW);
    }
}

Ptr<zel::Widget> GodPetDevMiddle::modelHolder() const {
    return getState() == NORMAL ? Ptr<zel::Widget>(_ui.wtMiddleArea.scMiddle.wtNormal.wtModelRight)
                                : Ptr<zel::Widget>(_ui.wtMiddleArea.scMiddle.wtGod.wtModelSingle);
}

Ptr<zel::Widget> GodPetDevMiddle::lightOf(int level) const {
    const auto& lights = _ui.wtMiddleArea.scMiddle.wtNormal.wtLights.wtLightPoint;
    // The same bounds as in setLight; the caller has to test for the empty pointer.
    if (level < 1 || level > countOf(lights)) return nullptr;
    return nth(lights, level);
}
