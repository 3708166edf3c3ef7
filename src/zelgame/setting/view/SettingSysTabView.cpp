/*
 * Runs the general settings page: sound, picture quality, masks, and the player's avatar, name,
 * server and account. Controls write to SettingModel as soon as they are used, and active() reads
 * the values back into them. Avatar choices go to the server instead, and the page's own picture
 * is redrawn when a player update names the avatar. The picker works on _avatars and
 * _markedAvatar, which openAvatarPicker() must fill before the list asks for cells.
 */
#include "zelgame/setting/view/SettingSysTabView.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/sdk/Sdk.h"
#include "core/ui/UI.h"
#include "core/ui/WidgetMarks.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/login/LoginController.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/setting/model/constData/SettingDefine.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/vip/VipController.h"
#include "zelgame/vip/VipDefine.h"
#include "zelgame/vip/model/VipModel.h"

// Puts music and audio in one shape, widgets first and then the switch and volume keys, so the
// same code serves both.
std::array<SettingSysTabView::SoundControls, 2> SettingSysTabView::getSoundControls() const {
    const auto& music = _ui.wtSound.wtMusic;
    const auto& audio = _ui.wtSound.wtAudio;
    return {{{music.scChoose, music.srMusic, music.labMusicVal, SettingDefine::Music, SettingDefine::MusicVal},
             {audio.scChoose, audio.srAudio, audio.labAudioVal, SettingDefine::Audio, SettingDefine::AudioVal}}};
}

void SettingSysTabView::bindAllEvents() {
    for (const SoundControls& controls : getSoundControls()) bindSound(controls);
    // Qualities count from 1, as the FPS table expects: the second choice stores 2.
    for (int quality = 1; const auto& choice : _ui.wtImage.wt) {
        bindEvent(choice, [quality] { SettingController::getModel().setValue(SettingDefine::ImageQuality, quality); });
        ++quality;
    }
    bindSwitch(_ui.wtMask.wtTitle, SettingDefine::MaskTitle);
    bindSwitch(_ui.wtMask.wtEffect, SettingDefine::MaskEffect);
    bindEvent(_ui.wtPlayer.pbAvatarBg, &SettingSysTabView::openAvatarPicker);
    bindEvent(_ui.wtPlayer.btnChange, &SettingSysTabView::onChangeAccount);
    bindEvent(_ui.wtPlayer.btnReturnCity, &SettingSysTabView::onReturnCity);
    bindEvent(_ui.wtChooseAvatar.pgvList, zel::ItemAdd, &SettingSysTabView::onAvatarAdd);
    bindEvent(_ui.wtChooseAvatar.btn_close, [this] { hidePropPanel(_ui.wtChooseAvatar); });
}

void SettingSysTabView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::VipLvUp>(&SettingSysTabView::showVipBadge);
    addGlobalEventHandler(&SettingSysTabView::onPlayerUpdate);
}

void SettingSysTabView::active() {
    const SettingModel& settings = SettingController::getModel();
    for (const SoundControls& controls : getSoundControls()) showSound(controls);
    for (int quality = 1; const auto& choice : _ui.wtImage.wt) {
        // An absent quality reads as 0 and so marks no choice.
        choice->setSelected(settings.getValue(SettingDefine::ImageQuality).number() == quality++);
    }
    _ui.wtMask.wtTitle->setSelected(static_cast<bool>(settings.getValue(SettingDefine::MaskTitle)));
    _ui.wtMask.wtEffect->setSelected(static_cast<bool>(settings.getValue(SettingDefine::MaskEffect)));
    showAvatar();
    showVipBadge();
    _ui.wtPlayer.wtName.labPlayerName->setText(MainPlayData::get().playerName);
    _ui.wtPlayer.labServerName->setText(LoginController::get().getServerName());
}

void SettingSysTabView::bindSwitch(Ptr<zel::Checkbox> box, const char* key) {
    bindEvent(box, [box, key] { SettingController::getModel().setValue(key, box->isSelected()); });
}

void SettingSysTabView::bindSound(const SoundControls& controls) {
    // The controls are captured by value, since the array they come from ends with the caller's
    // loop. The handlers don't capture the page, so showSound() has to be static.
    bindEvent(controls.toggle, [controls] {
        SettingController::getModel().setValue(controls.switchKey, controls.toggle->isSelected());
        showSound(controls);
    });
    bindEvent(controls.slider, zel::ValueChanged, [controls](const zel::ValueEvent& change) {
        // The slider's value is stored as a whole number, and showSound() then puts the stored one
        // back on slider and label.
        SettingController::getModel().setValue(controls.volumeKey, toInt(change.value));
        showSound(controls);
    });
}

void SettingSysTabView::showSound(const SoundControls& controls) {
    const SettingModel& settings = SettingController::getModel();
    const bool isOn = static_cast<bool>(settings.getValue(controls.switchKey));
    controls.toggle->setSelected(isOn);
    // Switching the sound off disables the slider but keeps the volume, which has its own key and
    // is there again when the sound comes back.
    setWidgetEnabled(controls.slider, isOn);
    controls.slider->setValue(settings.getValue(controls.volumeKey).number());
    controls.percent->setText(fmt::format("{}%", settings.getValue(controls.volumeKey).number()));
}

void SettingSysTabView::showAvatar() {
    WidgetMarks::setAvatar(_ui.wtPlayer.pbAvatarBg.pbAvatar, MainPlayData::get().avatar);
}

void SettingSysTabView::showVipBadge() {
    const int level = VipController::getModel().getVipLv();
    const auto& line = _ui.wtPlayer.wtName;
    line.pbVip->setPictureName(VipDefine::VipIcons(level));
    // At level 0 the name stands where the server's name stands, and the badge keeps beside it.
    const float shift = level == 0 ? -(line.pbVip->getWidth() + line->getBox().gap.x) / 2 : 0;
    // The offset is set at other levels too, so that a rise from level 0 takes the shift back to
    // 0.
    line.pbVip->setOffset({shift, 0});
    line.labPlayerName->setOffset({shift, 0});
}

void SettingSysTabView::onPlayerUpdate(const Event::PlayerDataUpdateCached& update) {
    // Updates that don't name the avatar are ignored.
    if (update.keys.contains(AttributeConsts::UPDATE_AVATER)) showAvatar();
}

void SettingSysTabView::openAvatarPicker() {
    // The picker works on its own copy of the list, so the indexes in onAvatarAdd() fit the count
    // given to reset().
    _avatars = SettingController::getModel().getAllAvatarIcons();
    _markedAvatar = MainPlayData::get().avatar;
    showPropPanel(_ui.wtChooseAvatar, {.color = UIDefine::UI_MASK_COLOR});
    _ui.wtChooseAvatar.pgvList->reset(countOf(_avatars));
}

void SettingSysTabView::onAvatarAdd(const zel::ItemEvent& event) {
    const layout::SettingSys::WtChooseAvatar::WtAvatar cell{event.item};
    const AvatarChoice choice = _avatars.at(event.index);
    WidgetMarks::setAvatar(cell.pbAvatar, choice.avatarId);
    // An avatar that needs no VIP level has 0 here and shows no label.
    cell.labVipLv->setVisible(choice.needVipLv > 0);
    cell.labVipLv->setText(fmt::format("VIP{}", choice.needVipLv));
    cell.pbGou->setVisible(choice.avatarId == _markedAvatar);
    bindEvent(cell, [this, choice] { chooseAvatar(choice); });
}

// The choice is passed by value, so it stays valid for the request even if updating the cells
// replaces the handler that passed it.
void SettingSysTabView::chooseAvatar(AvatarChoice choice) {
    if (choice.avatarId == _markedAvatar) return;
    // At VIP level 3, an avatar that needs 5 gets the message, and the mark stays where it was.
    if (VipController::getModel().getVipLv() < choice.needVipLv) {
        return TipController::get().showMsgOnNode(lang(text::AvatarNeedsVip, choice.needVipLv));
    }
    // The mark moves at once, before the server answers, and must be set before the visible cells
    // are updated, as they compare with it.
    _markedAvatar = choice.avatarId;
    _ui.wtChooseAvatar.pgvList->updateVisitItems();
    SettingController::get().csUpdateAvatar(choice.avatarId);
}

void SettingSysTabView::onChangeAccount() {
    Sdk& sdk = Sdk::get();
    // An SDK login switches accounts through the SDK; any other goes back to the login.
    sdk.Info.getUserSdkInfo().isSdkLogin ? sdk.User.switchAccount() : LoginController::get().doBackLogin();
}

void SettingSysTabView::onReturnCity() {
    SceneController::get().sendMapReturn();
    // The whole settings window is closed by name, not just this tab.
    game().ui().close("SettingView");
}
