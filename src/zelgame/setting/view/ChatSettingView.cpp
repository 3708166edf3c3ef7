/*
 * Ties the chat checkboxes to the chat options through one table of box, getter and setter.
 * bindAllEvents() walks the table to store a box's state when it is clicked, and active() walks it
 * again to show the stored states, so a new option needs just one more row.
 */
#include "zelgame/setting/view/ChatSettingView.h"

#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/ChatOptions.h"
#include "zelgame/setting/model/SettingModel.h"

// The table is built from _ui on each call. A row that joined one option's getter to another's
// setter would compile, as the signatures are alike, so check the names in pairs.
std::vector<ChatSettingView::Option> ChatSettingView::getOptions() const {
    return {
        {_ui.wtAutoTranslate, &ChatOptions::getAutoTranslate, &ChatOptions::setAutoTranslate},
        {_ui.wtIgnoreWorld, &ChatOptions::getIgnoreWorld, &ChatOptions::setIgnoreWorld},
        {_ui.wtAutoVoice.wtWorld, &ChatOptions::getWorldAutoPlay, &ChatOptions::setWorldAutoPlay},
        {_ui.wtAutoVoice.wtGuild, &ChatOptions::getGuildAutoPlay, &ChatOptions::setGuildAutoPlay},
        {_ui.wtAutoVoice.wtScene, &ChatOptions::getSceneAutoPlay, &ChatOptions::setSceneAutoPlay},
        {_ui.wtAutoVoice.wtRank, &ChatOptions::getRanksAutoPlay, &ChatOptions::setRanksAutoPlay},
        {_ui.wtAutoVoice.wtPrivate, &ChatOptions::getPrivateAutoPlay, &ChatOptions::setPrivateAutoPlay},
        {_ui.wtAddWorld, &ChatOptions::getAddWorld, &ChatOptions::setAddWorld},
        {_ui.wtAddGuild, &ChatOptions::getAddGuild, &ChatOptions::setAddGuild},
        {_ui.wtAddScene, &ChatOptions::getAddScene, &ChatOptions::setAddScene},
        {_ui.wtAddRank, &ChatOptions::getAddRank, &ChatOptions::setAddRank},
        {_ui.wtAddSystem, &ChatOptions::getAddSystem, &ChatOptions::setAddSystem},
        {_ui.wtMultiple.wtWorld, &ChatOptions::getMultipleWorld, &ChatOptions::setMultipleWorld},
        {_ui.wtMultiple.wtGuild, &ChatOptions::getMultipleGuild, &ChatOptions::setMultipleGuild},
        {_ui.wtMultiple.wtScene, &ChatOptions::getMultipleScene, &ChatOptions::setMultipleScene},
        {_ui.wtMultiple.wtRank, &ChatOptions::getMultipleRank, &ChatOptions::setMultipleRank},
        {_ui.wtMultiple.wtSystem, &ChatOptions::getMultipleSystem, &ChatOptions::setMultipleSystem},
    };
}

void ChatSettingView::bindAllEvents() {
    for (const Option& option : getOptions()) {
        // The option is captured by value, since the vector from getOptions() is gone after the
        // loop. The member pointers belong to ChatOptions and apply to the model because
        // SettingModel derives from it.
        bindEvent(option.box, [option] { (SettingController::getModel().*option.set)(option.box->isSelected()); });
    }
}

void ChatSettingView::active() {
    for (const Option& option : getOptions()) option.box->setSelected((SettingController::getModel().*option.get)());
}
