/*
 * Rebuilds a row of buff icons from nothing at each call, going from the back of the list so that
 * the newest buffs get the places. The same list, unfiltered, goes to the buff list view when the
 * row is tapped.
 */
#include "zelgame/hud/view/status/BuffIconRow.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/Numbers.h"
#include "platform/ui/Picturebox.h"
#include "schema/buff_data.h"
#include "zelgame/buffList/BuffListController.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/scene/model/vo/BuffVo.h"

namespace BuffIconRow {

using HudDefine::BuffType;

std::string pictureOf(int buffId) {
    const auto row = ConfigManager::getBuffData(buffId);
    return row ? fmt::format("icons/buff/{}.png", row->icons) : std::string();
}

int show(Ptr<zel::Widget> row, const Buffs& buffs, BuffType kind) {
    constexpr engine::Size ICON_SIZE{26, 26};
    const int limit = kind == BuffType::PetBuffList ? HudDefine::PETBUFFICON_LIMIT : HudDefine::BUFFICON_LIMIT;
    row->destroyAllChildren();
    int withIcons = 0;
    for (auto buff = buffs.rbegin(); buff != buffs.rend(); ++buff) {
        const auto record = ConfigManager::getBuffData((*buff)->buffId);
        // The order of the tests matters: the count rises only for a buff with an icon, and goes
        // on past the limit. With a limit of 5 and 7 such buffs, 5 are drawn and 7 is returned.
        if (!record || record->icons == 0 || ++withIcons > limit) continue;
        const auto icon = row->createChild<zel::Picturebox>("bufficon");
        icon->setPictureName(pictureOf((*buff)->buffId));
        icon->setSize(ICON_SIZE);
        // Widgets made by code float; these stand in the row's flow.
        icon->editBox().floats = false;
    }

    // Asks for buffs, not for icons: buffs that have no icon leave the row bare but their list
    // open.
    if (!buffs.empty()) return withIcons;
    if (kind == BuffType::SelfBuffList) fireGlobalEvent(Event::CloseBuffListView{});
    if (kind == BuffType::PetBuffList) fireGlobalEvent(Event::ClosePetBuffListView{});
    if (kind == BuffType::TargetBuffList) fireGlobalEvent(Event::CloseTargetBuffListView{});
    return withIcons;
}

void openList(Ptr<zel::Widget> row, const Buffs& buffs, BuffType kind) {
    if (!buffs.empty()) BuffListController::get().openEnter(buffs, kind, row->getDerivedPosition());
}

}  // namespace BuffIconRow
