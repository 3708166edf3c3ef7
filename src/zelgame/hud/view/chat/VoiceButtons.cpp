/*
 * Lets the player record voice messages for the world, guild or team channel and choose which
 * channel the main button serves. A button's state names its channel, and refresh() deals the
 * states out from _voiceType: the chosen one to voice1, the other two to the remaining buttons and
 * to the chooser box. CheckVoice() guards both recording and choosing.
 */
#include "zelgame/hud/view/chat/VoiceButtons.h"

#include "core/ChatVoiceUtil.h"
#include "core/mvc/BaseView.h"
#include "core/utils/Lang.h"
#include "params/voice.h"
#include "platform/engine/action/Action.h"
#include "texts/common.h"
#include "texts/hud.h"
#include "zelgame/common/SpeakGesture.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/sociality/model/constData/SocialityDefine.h"
#include "zelgame/team/TeamController.h"

namespace {

// Indexed by a button's state in bindRecording(), so the order must follow the state values.
constexpr std::array VOICE_CHANNELS{ChannelType::WORLD, ChannelType::GUILD, ChannelType::RANKS};
constexpr float VOICE_PITCH = 60;
constexpr double VOICE_SLIDE_SECONDS = 0.1;
constexpr auto TOO_EARLY_TINT = engine::Color::rgb(80, 80, 80);

bool isBelowVoiceLevel() {
    return MainPlayData::get().level < ConfigManager::getSystemParam(param::VoiceChatLevel);
}

}  // namespace

VoiceButtons::VoiceButtons(BaseView& view, const layout::Hudbottommiddle::ConMsg& ui)
    : HudPart(ui), _view(view), _ui(ui) {
    for (const auto& button : {ui.voice1, ui.voice2, ui.voice3}) bindRecording(button);
    bindEvent(ui.wtOpenVoice, [this] { openChooser(); });
    for (const auto& choice : ui.imgVoiceBox.relativePos)
        bindEvent(choice, [this, choice] { choose(choice->getState()); });
    addGlobalEventHandler<Event::PlayerLevelChange>(&VoiceButtons::refreshChooserTint);
    refreshChooserTint();
    refresh();
}

// Defined here, where SpeakGesture is a complete type, as the unique_ptrs in _gestures need to
// delete it.
VoiceButtons::~VoiceButtons() = default;

bool VoiceButtons::CheckVoice(int state) {
    const auto holds = [](bool condition, auto refusal) {
        if (!condition) showMessage(lang(refusal));
        return condition;
    };
    // The guild channel returns before the level check, so the voice level does not bind it. The
    // team channel needs the level, the open function and a team, tested in that order, and the
    // first failure ends the check.
    if (state == GUILD) {
        return FuncOpenController::get().isFuncOpen(FuncId::Guild, true) &&
               holds(ModelManager::getModel<GuildModel>().getHasGuild(), text::NotInGuild);
    }
    if (!holds(!isBelowVoiceLevel(), text::LevelTooLowToChat)) return false;
    return state != TEAM || (FuncOpenController::get().isFuncOpen(FuncId::Team, true) &&
                             holds(TeamController::get().isHasTeam(), text::NotInTeam));
}

void VoiceButtons::bindRecording(Ptr<zel::StatePicture> button) {
    _gestures.push_back(std::make_unique<SpeakGesture>(button, [button] {
        // Read when the gesture starts, not when it is bound, because refresh() gives the buttons
        // new states.
        const int state = button->getState();
        const auto channel = static_cast<int>(VOICE_CHANNELS.at(static_cast<std::size_t>(state)));
        return CheckVoice(state) && ChatVoiceUtil::get().startCheckChatVoice(channel);
    }));
}

// The two states besides the chosen one, without repeats: WORLD gives GUILD and TEAM, GUILD gives
// WORLD and TEAM, TEAM gives WORLD and GUILD.
std::array<int, 2> VoiceButtons::otherStates() const {
    return {_voiceType == WORLD ? GUILD : WORLD, _voiceType == TEAM ? GUILD : TEAM};
}

void VoiceButtons::refresh() {
    const auto [first, second] = otherStates();
    _ui.voice1->setState(_voiceType);
    _ui.voice2->setState(first);
    _ui.voice3->setState(second);
    _ui.imgVoiceBox.relativePos.front()->setState(first);
    _ui.imgVoiceBox.relativePos.back()->setState(second);
}

void VoiceButtons::setExpanded(bool isExpanded) {
    _ui.wtOpenVoice->setVisible(!isExpanded);
    float rise = 0;
    for (const auto& button : {_ui.voice2, _ui.voice3}) {
        rise += VOICE_PITCH;
        // Each button starts again from voice1, with any slide stopped, because moveBy is relative
        // and quick toggling would otherwise shift it. They end 60 and 120 above voice1.
        button->stopAllActions();
        button->setPosition(_ui.voice1->getPosition());
        button->setVisible(isExpanded);
        if (isExpanded) button->runAction(engine::action::moveBy(VOICE_SLIDE_SECONDS, {0, rise}));
    }
}

void VoiceButtons::openChooser() {
    _ui.wtOpenVoice.arrow->setRotation(180);
    _view.showPropPanel(_ui.imgVoiceBox, {.onClose = {*this, [this] { _ui.wtOpenVoice.arrow->setRotation(0); }}});
}

void VoiceButtons::choose(int state) {
    _view.hidePropPanel(_ui.imgVoiceBox);
    _ui.wtOpenVoice.arrow->setRotation(0);
    // The panel is closed by now, so a refused choice closes it too and leaves the former channel
    // in place.
    if (!CheckVoice(state)) return;
    _voiceType = state;
    refresh();
}

void VoiceButtons::refreshChooserTint() {
    // The tint is only a hint: below the level the chooser still opens, and CheckVoice() does the
    // refusing.
    _ui.imgVoiceBox->setColor(isBelowVoiceLevel() ? TOO_EARLY_TINT : engine::Color::white());
}
