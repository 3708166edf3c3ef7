/*
 * Lists the attack modes as rows and the four groups that the custom mode can spare as check
 * marks. Rows and modes match by position, counted from 0. Touching a row sends a request and
 * leaves the row marks alone; they move when PK_MODEL_CHANGE runs markCurrentMode(). The group
 * marks work the other way round: active() loads them from MainPlayData, a touch flips them on the
 * page, and deactive() writes all four back.
 */
#include "zelgame/setting/view/AttackSettingView.h"

#include <array>

#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/setting.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/playerPVP/PlayerPVPController.h"
#include "zelgame/setting/model/AttackModeRules.h"

void AttackSettingView::bindAllEvents() {
    // The position is the mode number: 0 peace, 1 force, 2 all, 3 custom. A fifth row in the
    // layout would make at() throw until a text is added here.
    constexpr std::array DESCRIPTIONS{text::PeaceModeDesc, text::ForceModeDesc, text::AllModeDesc,
                                      text::CustomModeDesc};
    for (int mode = 0; const auto& row : _ui.wtMode) {
        row.rbBug->setText(AttackModeRules::getModeName(mode));
        row.lab_des->setText(lang(DESCRIPTIONS.at(mode)));
        // The mode is captured by value because the loop goes on counting after the handler is
        // bound.
        bindEvent(row, zel::TouchBegan, [mode] {
            if (AttackModeRules::checkCanChangeMode()) PlayerPVPController::get().reqPlayerChangePkmode(mode);
        });
        ++mode;
    }
    setUpGroup(_ui.team, text::SpareTeam);
    setUpGroup(_ui.guild, text::SpareGuild);
    setUpGroup(_ui.friends, text::SpareFriends);
    setUpGroup(_ui.sameserver, text::SpareSameServer);
}

void AttackSettingView::setUpGroup(const layout::SettingSparedGroup& group, int textId) {
    group.lab_content->setText(lang(textId));
    bindEvent(group, zel::TouchBegan, [mark = group.pbGou] { mark->setSelected(!mark->isSelected()); });
}

void AttackSettingView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::PK_MODEL_CHANGE>(&AttackSettingView::markCurrentMode);
}

void AttackSettingView::active() {
    const MainPlayData& player = MainPlayData::get();
    markCurrentMode();
    _ui.team.pbGou->setSelected(player.customPkMode_Team);
    _ui.guild.pbGou->setSelected(player.customPkMode_Guild);
    _ui.friends.pbGou->setSelected(player.customPkMode_Friend);
    _ui.sameserver.pbGou->setSelected(player.customPkMode_SameServer);
}

void AttackSettingView::deactive() {
    // Four plain flags in the order team, guild, friends, same server; a swapped pair would still
    // compile.
    MainPlayData::get().setCustomModeData(_ui.team.pbGou->isSelected(), _ui.guild.pbGou->isSelected(),
                                          _ui.friends.pbGou->isSelected(), _ui.sameserver.pbGou->isSelected());
}

void AttackSettingView::markCurrentMode() {
    for (int mode = 0; const auto& row : _ui.wtMode) {
        const bool isCurrent = mode++ == MainPlayData::get().pkMode;
        row.rbBug->setSelected(isCurrent);
        row.wt2->setVisible(isCurrent);
    }
}
