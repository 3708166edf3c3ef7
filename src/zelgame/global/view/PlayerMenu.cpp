/*
 * Shows another player's details and a set of actions on them. `showMenu` only asks the server
 * about the player; `show` takes a filled `PlayerMenuData`, keeps it in `_data`, drops the buttons
 * that do not apply, then draws the header, builds the rows and places the menu, in that order.
 * Each step relies on the one before: the rows fix the content's size, and the placing reads that
 * size. A click on a row button ends in `act`, which closes the menu and hands the player's id or
 * name to the friend, guild, chat or clipboard service. A later answer about the same player
 * redraws the header alone.
 */
#include "zelgame/global/view/PlayerMenu.h"

#include <algorithm>
#include <map>

#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/base/Stage.h"
#include "core/managers/TimerManager.h"
#include "core/net/Net.h"
#include "core/sdk/Sdk.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetMarks.h"
#include "core/utils/Lang.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/TextWidget.h"
#include "protocol/PlayerProtocol.h"
#include "texts/common.h"
#include "texts/olderUI.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/view/OlderNodes.h"
#include "zelgame/global/view/TipsWindows.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/lookOther/LookOtherController.h"

namespace older {
namespace {

/// Ranks count from 1 for the leader; below the elders no one may invite or appoint.
constexpr int GUILD_POSITION_ELDERS = 3;
constexpr int LOOK_TYPE = 1;
constexpr int PRIVATE_CHANNEL = 5;
constexpr std::string_view NO_SUCH_MEMBER = "不存在该帮会成员";
constexpr std::string_view NOT_YET_DEVELOPED = "功能未开发";
constexpr double CLOSE_DELAY = 0.05;

// Holds text ids, not texts, so the wording is looked up at each call. A new button kind needs a
// row here, as `playerMenuName` reads the map with `at`, which throws for a missing key.
const std::map<PlayerMenuButton, int> MENU_TEXTS{
    {PlayerMenuButton::CheckInfo, text::MenuCheckInfo},
    {PlayerMenuButton::AddFriend, text::MenuAddFriend},
    {PlayerMenuButton::PrivateChat, text::MenuPrivateChat},
    {PlayerMenuButton::InviteGuild, text::MenuInviteToGuild},
    {PlayerMenuButton::CopyName, text::MenuCopyName},
    {PlayerMenuButton::BlackName, text::MenuBlackList},
    {PlayerMenuButton::GuildPosition, text::MenuGuildPosition},
    {PlayerMenuButton::GuildKickOut, text::MenuKickFromGuild},
    {PlayerMenuButton::Team, text::OlderMenuTeam},
    {PlayerMenuButton::FriendDel, text::MenuDeleteFriend},
    {PlayerMenuButton::Demise, text::MenuDemise},
    {PlayerMenuButton::PresentFlower, text::MenuPresentFlower},
};

int myGuildPosition() {
    return GuildController::getModel().guildJob;
}

/// The game has no city sieges, so a guild is never attacking one.
bool isGuildAttackingCity() {
    return false;
}

// Removes one entry at most: a second button of the same kind would stay, and a list without the
// kind is left as it is.
void eraseFirst(std::vector<PlayerMenuButton>& buttons, PlayerMenuButton kind) {
    if (const auto found = std::ranges::find(buttons, kind); found != buttons.end()) buttons.erase(found);
}

// Gives null when the child is missing or is not a `Control`, so callers test the result and a
// layout without that label just shows nothing there.
Ptr<zel::TextWidget> textOf(const Object& holder, std::string_view name) {
    const auto control = holder.getChildAs<Control>(name);
    return control ? control->getWidget().as<zel::TextWidget>() : nullptr;
}

}  // namespace

std::string playerMenuName(PlayerMenuButton kind) {
    return lang(MENU_TEXTS.at(kind));
}

// `build` comes after `makeShared` because the panel must already be owned by a `Shared` when its
// nodes and callbacks are made.
Shared<WindowPanel> PlayerMenu::make() {
    const auto made = makeShared<PlayerMenu>(readSkin(NAME), std::vector<std::string>{"ui/plist/olderUI.plist"});
    made->build();
    return made;
}

// Opens nothing itself. The button list is checked here but is not part of the message, so whoever
// calls `show` has to supply it again. A missing coordinate goes out as 0 and a fraction is cut
// off: 120.7 is sent as 120.
void PlayerMenu::showMenu(const PlayerMenuData& request) {
    if (request.playerId.empty() || request.playerId == "0" || request.btnList.empty()) return;
    if (request.playerId == MainPlayData::get().getPlayerId()) return;
    sendNetMsg(CS_OTHER_PLAYER_INFO_CHAT{.player_id = request.playerId,
                                         .look_type = LOOK_TYPE,
                                         .x = static_cast<int>(request.x.value_or(0)),
                                         .y = static_cast<int>(request.y.value_or(0))});
}

std::string PlayerMenu::getCurPlayerId() {
    const auto menu = dynamic_cast<PlayerMenu*>(UIManager::get().getOpenedUI(NAME).get());
    return menu ? menu->_data.playerId : "0";
}

void PlayerMenu::filterButtons(std::vector<PlayerMenuButton>& buttons) {
    // The rank is read only for a player who has a guild. Rank 3 keeps the invitation, rank 4
    // loses it.
    if (!GuildController::getModel().getHasGuild() || myGuildPosition() > GUILD_POSITION_ELDERS) {
        eraseFirst(buttons, PlayerMenuButton::InviteGuild);
    }
    eraseFirst(buttons, PlayerMenuButton::PresentFlower);
}

void PlayerMenu::show(PlayerMenuData data) {
    prepare();
    _data = std::move(data);
    // Filters before the rows are built, since the number of buttons left decides how many rows
    // there are and how tall the menu is.
    filterButtons(_data.btnList);
    drawPlayer();
    buildRows();
    place();
}

void PlayerMenu::refreshPlayerInfo(const PlayerMenuData& info) {
    // An answer may arrive after the menu has moved on to another player; it must not overwrite
    // that player's data.
    if (info.playerId != _data.playerId) return;
    // The point and the button list stay as they were, so neither the rows nor the menu's place
    // need redoing.
    _data.playerName = info.playerName;
    _data.playerLv = info.playerLv;
    _data.guildName = info.guildName;
    _data.headIcon = info.headIcon;
    drawPlayer();
}

void PlayerMenu::closeMenue() {
    game().timerManager().delayToTime({this, [this] { close(); }}, CLOSE_DELAY);
}

void PlayerMenu::prepare() {
    // The window can be shown more than once; without this flag each showing would add another
    // click handler to the close button.
    if (_isPrepared) return;
    _isPrepared = true;
    const Stage& stage = Stage::get();
    setContentSize({stage.width, stage.height});
    // This row is only the pattern that `buildRows` copies, so it stays hidden itself.
    if (const auto row = findChild("btnCon")) row->setVisible(false);
    if (const auto close = getChildAs<Control>("closeBtn")) {
        // `this->` is needed because the local variable `close` hides the method of that name.
        close->getWidget()->subscribeEvent(zel::Clicked, {this, [this] { this->close(); }});
    }
}

void PlayerMenu::drawPlayer() {
    if (const auto head = getChildAs<Control>("headIcon")) {
        WidgetMarks::setAvatar(head->getWidget().as<zel::Picturebox>(), _data.headIcon);
    }
    if (const auto name = textOf(*this, "nameTxt")) name->setText(_data.playerName);
    if (const auto level = textOf(*this, "lvTxt"))
        level->setText(UIUtil::transformPlayerLevelWithFlyup(_data.playerLv).text);
    // Three cases: no value gives the "none yet" text, an empty name gives the "no guild" text,
    // and any other name is shown as it is. The guild prefix stands before all three.
    const std::string guild = _data.guildName.value_or(lang(text::NoneYet));
    if (const auto label = textOf(*this, "guildTxt")) {
        label->setText(lang(text::OlderGuildOf) + (guild.empty() ? lang(text::OlderNoGuild) : guild));
    }
}

void PlayerMenu::buildRows() {
    const auto content = findChild("content");
    const auto templateRow = getChildAs<Control>("btnCon");
    if (!content || !templateRow) return;
    // Takes away the rows of an earlier showing, which bear the same names; otherwise the new ones
    // would lie on top of them.
    for (int row = 1; row <= MAX_ROWS; ++row) content->removeChildByName("con" + std::to_string(row));
    const SkinList& skin = getSkinList();
    const int templateIndex = positionOf(skin, "btnCon");
    const int count = static_cast<int>(_data.btnList.size());
    // Rounds up, two buttons to a row: 5 buttons give (5 + 1) / 2 = 3 rows.
    const int rows = (count + 1) / 2;
    for (int row = 1; row <= rows; ++row) {
        const auto made = makeShared<Control>(templateRow->getSkin());
        made->setName("con" + std::to_string(row));
        // The copied row has no children yet; they are made from the skin records whose parent is
        // the pattern's list position.
        made->createChildren(skin, templateIndex);
        const engine::Size size = made->getContentSize();
        // Row 1 is the top one although y points up: with 3 rows the lower edges are at 2 * 60 +
        // 50 = 170, then 110, then 50. Half the size is added to get from the corner to the
        // middle.
        made->setPosition(ROW_X + size.width / 2,
                          static_cast<float>(rows - row) * ROW_HEIGHT + ROW_Y + size.height / 2);
        content->addOlderChild(made);
        for (int slot = 1; slot <= 2; ++slot) {
            const auto button = made->getChildAs<Control>("btn" + std::to_string(slot));
            if (!button) continue;
            // Counts buttons from 1 across the rows: row 3, slot 2 is position 6. With 5 buttons
            // that slot has nothing to show and is hidden.
            const int position = (row - 1) * 2 + slot;
            if (position > count) {
                button->setVisible(false);
                continue;
            }
            const PlayerMenuButton kind = _data.btnList.at(position - 1);
            // From here on the button goes by its kind's number, such as "1" for `CheckInfo`, and
            // no longer by "btn1" or "btn2".
            button->setName(std::to_string(static_cast<int>(kind)));
            button->getWidget().as<zel::TextWidget>()->setText(playerMenuName(kind));
            // `kind` is captured by value, as the loop variable is gone by the time of the click.
            button->getWidget()->subscribeEvent(zel::Clicked, {this, [this, kind] { act(kind); }});
        }
    }
    // The height grows with the rows: 3 rows give 3 * 60 + 243 = 423. The background, the header
    // block and the content all follow it, and `place` reads it from the content.
    const float height = static_cast<float>(rows) * ROW_HEIGHT + BASE_HEIGHT;
    if (const auto background = findChild("menuBg")) {
        background->setContentSize({MENU_WIDTH, height});
        background->setPosition(MENU_WIDTH / 2, height / 2);
    }
    if (const auto info = findChild("infoCon")) {
        const engine::Size size = info->getContentSize();
        info->setPosition(MENU_WIDTH / 2, height - INFO_FROM_TOP + size.height / 2);
    }
    content->setContentSize({MENU_WIDTH, height});
}

void PlayerMenu::place() {
    const auto content = findChild("content");
    if (!content) return;
    const engine::Size size = content->getContentSize();
    const Stage& stage = Stage::get();
    // Without both coordinates the menu is centred on the stage.
    float x = (stage.width - size.width) / 2;
    float y = (stage.height - size.height) / 2;
    if (_data.x && _data.y) {
        // Puts the menu's upper right corner at the point, kept inside the stage. On a stage 1000
        // wide, a point at x 900 gives 900 - 323 = 577; a point at 200 gives -123, which becomes
        // 1.
        x = std::min(*_data.x - size.width, stage.width - size.width - 1);
        if (x < 0) x = 1;
        y = std::min(*_data.y - size.height, stage.height - size.height - 1);
        if (y < 0) y = 1;
    }
    content->setPosition(x + size.width / 2, y + size.height / 2);
}

void PlayerMenu::act(PlayerMenuButton kind) {
    // Each choice closes the menu, even one that ends in no more than a message.
    close();
    const std::string& id = _data.playerId;
    switch (kind) {
        case PlayerMenuButton::CheckInfo:
            LookOtherController::get().lookOther(id);
            return sendNetMsg(CS_OTHER_PLAYER_INFO{.player_id = id, .look_type = LOOK_TYPE});
        case PlayerMenuButton::AddFriend: return FriendController::get().addFriend(id, _data.playerName);
        case PlayerMenuButton::PrivateChat:
            return fireGlobalEvent(Event::OpenChatUI{.channel = PRIVATE_CHANNEL, .id = id, .name = _data.playerName});
        case PlayerMenuButton::InviteGuild: return GuildController::get().sendGuildInvite(id);
        case PlayerMenuButton::CopyName: return Sdk::get().Util.setClipboard(_data.playerName);
        case PlayerMenuButton::BlackName: return FriendController::get().reqAddBlack(id);
        case PlayerMenuButton::GuildPosition: {
            const auto member = GuildController::getModel().getMemberInfoById(id);
            if (!member) return showCenterMsg(std::string(NO_SUCH_MEMBER));
            const int mine = myGuildPosition();
            // A lower number is a higher rank, and the main player must outrank the member: 2 may
            // change a 3, but 3 may not change another 3, and 4 may change no one.
            if (mine > GUILD_POSITION_ELDERS || mine >= member->guildJob)
                return showCenterMsg(lang(text::OlderRankTooLow));
            game().ui().open("ChangeGuildDutyView", {}, {id});
            return;
        }
        case PlayerMenuButton::GuildKickOut: return fireGlobalEvent(Event::GuildKickoutMember{});
        case PlayerMenuButton::Team: return showCenterMsg(std::string(NOT_YET_DEVELOPED));
        case PlayerMenuButton::FriendDel: return FriendController::get().reqDelFriend(id);
        case PlayerMenuButton::Demise:
            if (isGuildAttackingCity()) return showCenterMsg(lang(text::OlderCityAttackBusy));
            // The question is asked first and the request goes out only on confirming. The lambda
            // holds its own copy of the id, so it does not depend on the closed menu's data.
            TipsWindow::showTopTips(lang(text::OlderDemiseAsk, GuildController::memberNameInText(id)),
                                    lang(text::OlderDemiseTitle),
                                    {.onConfirm = {this, [id] {
                                                       GuildController::get().sendMasterDemise(id);
                                                       return false;
                                                   }}});
            return;
        case PlayerMenuButton::PresentFlower: return;  // never shown: the game has no flowers
    }
}

}  // namespace older
