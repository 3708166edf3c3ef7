/*
 * Fills the window from the dress row with its figure, name picture, combat value and description,
 * then hands the dress over when the player takes it. The active method checks that the row exists
 * before refreshView reads it. The button, the backdrop and receive() lead to onReceiveClick,
 * which splits in two: a starter dress sends a picture to the HUD and runs checkGuide on landing,
 * while another dress opens the character window's dress page and closes at once.
 */
#include "zelgame/guide/view/NewDressView.h"

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "schema/dress.h"
#include "texts/common.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/common/Spinning.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideShowcases.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/props/view/PropItem.h"

namespace {

constexpr double DRESS_LIGHT_SECONDS = 3;
constexpr engine::Vec2 FIGURE_OFFSET{0, 30};

// Decides the route in onReceiveClick: these two ids take the flight to the HUD, other ids the
// dress page.
bool isStarterDress(int dressId) {
    return dressId == GuideDefine::NewDressIdMan || dressId == GuideDefine::NewDressIDWoman;
}

}  // namespace

void NewDressView::bindAllEvents() {
    bindEvent(_ui.Panel.btnReceive, &NewDressView::onReceiveClick);
    bindEvent(_ui.img3, &NewDressView::onBgClick);
}

void NewDressView::active(int dressId, bool hasArrow) {
    _dressId = dressId;
    _hasArrow = hasArrow;
    _ui.Panel->setVisible(true);
    // A dress without a row opens no showcase, and a guide that waits on it ends.
    if (!ConfigManager::getDress(dressId)) {
        log_error("dress {} has no row", dressId);
        if (GuideController::get().getGuideState()) GuideController::get().onGuideOneStepEnd();
        return close();
    }
    refreshView();
    // Lowered at each opening that gets this far, so a view object used again can start the guide
    // step for its next dress.
    _isGuideChecked = false;
    spinForever(_ui.Panel.wtBg.Picturebox_5, DRESS_LIGHT_SECONDS);
}

void NewDressView::refreshView() {
    // The row is there by now: active closes the window before this call when the id has none.
    const auto dress = ConfigManager::getDress(_dressId);
    const auto body = _ui.Panel.wtBg.showBody.get();
    body->setScale(1);
    _ui.Panel.wtBg.wtFight.blab1->setText(dress->combat);
    UIUtil::addEffect(body, dress->show_id, {.offset = FIGURE_OFFSET});
    _ui.Panel.labMountInfo->setText(lang(dress->language_id));
    // The flag outlives the closing, and deactive leaves the button's effect in place, so a second
    // opening does not lay another glow over the first.
    if (!std::exchange(_hasGlow, true)) UIUtil::addEffect(_ui.Panel.btnReceive, ShowcaseLook::BUTTON_GLOW);
    updateName(dress->name_res);
    if (_hasArrow)
        GuideController::get().createGuideArrow(_ui.Panel.btnReceive, lang(text::ClickToTake),
                                                GuideDefine::GUIDE_ARROW_DIR::RIGHT);
}

// The layout also serves the mount window, so the parts for a mount's name and class are hidden
// here. The number is padded to two digits: nameRes 7 gives clothName_07.png and 12 gives
// clothName_12.png.
void NewDressView::updateName(int nameRes) {
    const auto names = _ui.Panel.wtBg.nameNode;
    names.blabClassNum->setVisible(false);
    names.imgClassBg->setVisible(false);
    names.mountName->setVisible(false);
    names.imgDress->setVisible(true);
    const auto picture = names.mountNameBg->getOrCreateChild<zel::Picturebox>("name");
    picture->setPictureName(fmt::format("icons/cloth/clothName_{:02d}.png", nameRes));
    picture->sizeToPicture();
}

void NewDressView::removeGuideArrowt() {
    GuideController::get().removeGuideArrow();
}

void NewDressView::onReceiveClick() {
    removeGuideArrowt();
    if (!isStarterDress(_dressId)) {
        fireGlobalEvent(Event::ChangeBottomRightState{HudDefine::ShowSkillIcon});
        CharacterController::get().openSubView(CharacterDefine::ViewIndex::Dress, _dressId);
        return close();
    }
    fireGlobalEvent(Event::ChangeBottomRightState{HudDefine::ShowMenuIcon});
    _ui.Panel->setVisible(false);
    const auto body = _ui.Panel.wtBg.showBody.get();
    const auto picture = body->getOrCreateChild<zel::Picturebox>("xy");
    picture->setPictureName(_dressId == GuideDefine::NewDressIdMan ? "icons/guide/dressM.png"
                                                                   : "icons/guide/dressL.png");
    picture->sizeToPicture();
    // Used by the end of the flight and by the case without a HUD node, so the guide check and the
    // close happen on both routes.
    const Callback<> landed{whileOpen(), [this] {
                                checkGuide();
                                close();
                            }};
    const auto target = HudController::get().getCharNode();
    if (!target) return landed();
    PropItem::moveTo(picture, target, landed, ShowcaseLook::FLIGHT_SCALE, ShowcaseLook::FLIGHT_SECONDS);
}

void NewDressView::checkGuide() {
    namespace Id = GuideDefine::GUIDE_ID;
    GuideController& guide = GuideController::get();
    // The order of the two tests matters: the flag goes up only once the guide check has passed,
    // so a call that fails the check leaves a later one free to try again.
    if (!guide.checkGuideById(Id::DRESS_OPEN_GUIDE, 1) || std::exchange(_isGuideChecked, true)) return;
    guide.doGuide(HudController::get().getCharNode(), Id::DRESS_OPEN_GUIDE, 2);
}

void NewDressView::deactive() {
    // An id without a row also ends up closing the window, and then there is no effect to remove.
    if (const auto dress = ConfigManager::getDress(_dressId))
        UIUtil::removeEffect(_ui.Panel.wtBg.showBody, dress->show_id);
    // The flight's picture goes too; otherwise it would still hang on the figure node when the
    // next dress is shown there.
    _ui.Panel.wtBg.showBody->destroyChild("xy");
    stopSpinning(_ui.Panel.wtBg.Picturebox_5);
}
