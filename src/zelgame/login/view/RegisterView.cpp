/*
 * Lets a new account pick a sex and a name and hands both to LoginController. Choosing a sex runs
 * one path, on opening as on a tap: the sex is stored, the figure is redrawn and a random name for
 * that sex is put in the field. Whether the figure is a still picture or an animated model is
 * settled once in onCreate, and the later steps follow that flag. Going back drops the connection
 * before the login screen is opened.
 */
#include "zelgame/login/view/RegisterView.h"

#include "core/Config.h"
#include "core/base/Stage.h"
#include "core/sdk/Sdk.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "core/utils/WebUtil.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Random.h"
#include "platform/base/Utf8.h"
#include "platform/engine/animation/SkeletonAnimation.h"
#include "platform/ui/SpriteWidget.h"
#include "zelgame/global/GameData.h"
#include "zelgame/login/LoginController.h"
#include "zelgame/login/model/PlayerNames.h"
#include "zelgame/login/view/Backdrop.h"
#include "zelgame/main/MainController.h"
#include "zelgame/tip/TipController.h"

using LoginDefine::SEX_MAN;
using LoginDefine::SEX_WOMAN;

namespace {

constexpr auto STATIC_MAN_PICTURE = "platform/register_static_man.jpg";
constexpr auto STATIC_WOMAN_PICTURE = "platform/register_static_woman.jpg";
constexpr int MAN_MODEL_EFFECT = 70077;
constexpr int WOMAN_MODEL_EFFECT = 70079;

// Both pictures must exist, not just the one needed first, because the player can switch sex at
// any time and the choice between pictures and models is not made again.
bool wantsStaticPictures() {
    return game().config().isRegisterStatic && (GameData::get().getIsExaminePackage() || Sdk::get().isWin32) &&
           game().files().isFileExist(STATIC_MAN_PICTURE) && game().files().isFileExist(STATIC_WOMAN_PICTURE);
}

}  // namespace

void RegisterView::bindAllEvents() {
    bindEvent(_ui.wtBegin, &RegisterView::onCreateClicked);
    bindEvent(_ui.btnStart, &RegisterView::onCreateClicked);
    bindEvent(_ui.btn_random, &RegisterView::offerRandomName);
    bindEvent(_ui.btn_return, &RegisterView::onReturn);
    bindEvent(_ui.manTouchBox, [this] { chooseSex(SEX_MAN); });
    bindEvent(_ui.womanTouchBox, [this] { chooseSex(SEX_WOMAN); });
    bindEvent(_ui.txt_name, zel::TextChanged, &RegisterView::onNameChanged);
}

void RegisterView::onCreate() {
    _sex = game().random().between(SEX_MAN, SEX_WOMAN);
    _isStatic = wantsStaticPictures();
    _ui.imgBg->setVisible(_isStatic);
    _ui.btnStart->setVisible(_isStatic);
    _ui.imgModel->setVisible(!_isStatic);
    _ui.wtBegin->setVisible(!_isStatic);
}

void RegisterView::active() {
    const Stage& stage = Stage::get();
    const float width = stage.adjustDesignSize.width;
    engine::Node& holder = *_ui.wtSkeletonContainer;
    // Emptied first, so that opening the view again does not stack a second set of animations.
    holder.removeAllChildren();
    const auto scenery = Backdrop::addAnimation(holder, "res_common/ui/chooseCharactor/bg/addd",
                                                width / 2 - Backdrop::SHIFT, Backdrop::getCoverScale());
    // It stands still on its first frame.
    scenery->setAnimation(0, Backdrop::ANIMATION, false);
    scenery->clearTracks();
    // Keeps half a design width from the stage's full width: a stage 1400 wide with a design width
    // of 1280 gives 1400 - 640 = 760.
    _startNode = Backdrop::addAnimation(holder, "res_common/ui/chooseCharactor/startGame/addd",
                                        width - stage.designSize.width / 2);
    // Has to follow the assignment of _startNode, since showRole plays its animation through that
    // weak pointer.
    chooseSex(_sex);
    WebUtil::get().uploadLoginStep(GameConsts::LOGIN_STEP_ENTER_CREATE);
}

void RegisterView::deactive() {
    _ui.imgModel->destroyAllChildren();
    _ui.wtSkeletonContainer->removeAllChildren();
}

// The sex is stored first because both calls read it. A name already typed is replaced, even when
// the sex already chosen is tapped again.
void RegisterView::chooseSex(int sex) {
    _sex = sex;
    showRole();
    offerRandomName();
}

void RegisterView::showRole() {
    const bool isMan = _sex == SEX_MAN;
    _ui.manTouchBox.imgChoose->setVisible(isMan);
    _ui.womanTouchBox.imgChoose->setVisible(!isMan);
    if (_isStatic) return _ui.imgBg->setPictureName(isMan ? STATIC_MAN_PICTURE : STATIC_WOMAN_PICTURE);
    _startNode->setAnimation(0, Backdrop::ANIMATION, false);
    // The other sex's model is taken off first, so that the two do not stand in the same place.
    UIUtil::removeEffect(_ui.imgModel, isMan ? WOMAN_MODEL_EFFECT : MAN_MODEL_EFFECT);
    UIUtil::addEffectRo(_ui.imgModel, isMan ? MAN_MODEL_EFFECT : WOMAN_MODEL_EFFECT);
}

void RegisterView::offerRandomName() {
    _ui.txt_name->setText(PlayerNames::makeRandom(_sex));
}

void RegisterView::onNameChanged() {
    // An edit that makes the name too long is undone as a whole: the last text that fitted comes
    // back, so a long paste is dropped, not cut.
    if (Utf8::length(getPlayerName()) > PlayerNames::MOST_CHARACTERS) return _ui.txt_name->setText(_textWord);
    _textWord = getPlayerName();
}

void RegisterView::onCreateClicked() {
    const std::string name = getPlayerName();
    // A fault is the text to show for it; the request is sent only when there is none.
    if (const auto fault = PlayerNames::findFault(name)) return TipController::get().showMsgOnNode(lang(*fault));
    LoginController::get().reqCreatePlayer(name, _sex);
}

void RegisterView::onReturn() {
    MainController::get().doDisconnect();
    close();
    game().ui().open("LoginView");
}
