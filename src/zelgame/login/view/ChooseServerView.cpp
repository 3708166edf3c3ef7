/*
 * Fills the server chooser and passes the chosen server id to the login. Each tab's button runs a
 * callback that shows either the character grid or the server grid; both grids ask for their rows
 * through ItemAdd events, which read _characters and _showData by index. Those lists must
 * therefore be set before their grid is reset. A group's page comes from the session's lists if it
 * is fresh, and is requested otherwise.
 */
#include "zelgame/login/view/ChooseServerView.h"

#include "core/ui/UIUtil.h"
#include "platform/base/Numbers.h"
#include "platform/ui/RadioButton.h"
#include "zelgame/global/GameData.h"
#include "zelgame/login/LoginController.h"
#include "zelgame/login/model/AccountHistory.h"
#include "zelgame/login/model/LoginModel.h"

void ChooseServerView::bindAllEvents() {
    bindEvent(_ui.grid_server, zel::ItemAdd, &ChooseServerView::onServerAdd);
    bindEvent(_ui.grid_playerinfo, zel::ItemAdd, &ChooseServerView::onCharacterAdd);
    bindEvent(_ui.btn_close, [this] {
        AccountHistory::saveHistoryServer();
        close();
    });
}

void ChooseServerView::active() {
    const GameData& session = GameData::get();
    _ui.lv_guide->clearItems();
    const auto charactersTab = addTab("已有角色", {this, &ChooseServerView::showCharacters});
    const auto recommendedTab = addTab("推荐服务器", {this, &ChooseServerView::showRecommended});
    // Backwards, so the group with the highest key gets the first tab after the two fixed ones.
    for (auto group = session.serverGroupList.rbegin(); group != session.serverGroupList.rend(); ++group) {
        addTab(group->second.name, {this, [this, id = group->second.gid] { showGroup(id); }});
    }
    // A copy, so the indexes of the rows hold even if the session's list changes while the chooser
    // is open. It must be filled before the click below, which reads it.
    _characters = session.serverPlayerInfo;
    _ui.grid_playerinfo->reset(countOf(_characters));
    (_characters.empty() ? recommendedTab : charactersTab)->performClick();
}

Ptr<zel::Widget> ChooseServerView::addTab(const std::string& caption, Callback<> onSelect) {
    const auto tab = _ui.lv_guide->addItem(_ui.lv_guide->cloneTemplate()).as<zel::RadioButton>();
    tab->setName("item" + std::to_string(_ui.lv_guide->getItemCount()));
    tab->setText(caption);
    bindEvent(tab, [this, onSelect = std::move(onSelect)] {
        // A late answer for the tab just left would otherwise replace the page of the new one.
        _pageRequest.dropCallbacks();
        onSelect();
    });
    return tab;
}

void ChooseServerView::showCharacters() {
    _ui.grid_server->setVisible(false);
    _ui.grid_playerinfo->setVisible(true);
    _ui.labEmpty->setVisible(_characters.empty());
}

void ChooseServerView::showRecommended() {
    showServers(LoginController::getModel().getRecommandServer());
}

void ChooseServerView::showGroup(int groupId) {
    LoginModel& model = LoginController::getModel();
    // Emptying a stale group makes the page below come out empty, which is what triggers a new
    // request.
    if (model.isServerGroupRequestOverTime(groupId)) model.setServerByGroupId(groupId);
    // Reads the group afresh at each call, so the same function serves both the page at hand and
    // the one after the answer.
    const auto show = [this, &model, groupId] { showServers(model.getServerByGroupId(groupId)); };
    show();
    if (_showData.empty()) LoginController::get().requestRecommendAndLoginPfSrvList({_pageRequest, show}, groupId);
}

void ChooseServerView::showServers(std::vector<ServerInfo> servers) {
    _showData = std::move(servers);
    _ui.grid_playerinfo->setVisible(false);
    _ui.grid_server->setVisible(true);
    _ui.grid_server->reset(countOf(_showData));
    _ui.grid_server->jumpToTop();
    _ui.labEmpty->setVisible(_showData.empty());
}

void ChooseServerView::onServerAdd(const zel::ItemEvent& event) {
    const layout::ChooseServer::ServerItem row{event.item};
    const ServerInfo& server = _showData.at(event.index);
    row.serverName->setText(server.name);
    row.serverState->setState(server.state);
    row.tagRecommend->setVisible(server.recommend);
    // Keeps the sid rather than the index, since _showData is replaced when another tab is shown.
    bindEvent(event.item, [this, id = server.sid] { choose(id); });
}

void ChooseServerView::onCharacterAdd(const zel::ItemEvent& event) {
    constexpr int MAN_AVATAR = 1001;
    constexpr int WOMAN_AVATAR = 2001;
    const layout::ChooseServer::PlayerItem row{event.item};
    const ServerPlayerEntry& player = _characters.at(event.index);
    // The id comes as text; one that can't be parsed becomes 0.
    const int serverId = toInt(parseNumber(player.serverId).value_or(0));
    const auto server = findIn(GameData::get().serverList, serverId);
    UIUtil::setAvatar(row.icon, player.sex == LoginDefine::SEX_MAN ? MAN_AVATAR : WOMAN_AVATAR);
    row.level->setText(player.level);
    row.name->setText(player.playerName);
    row.blabViplevel->setText(player.vipLvl > 0 ? "VIP" + std::to_string(player.vipLvl) : "");
    row.blabViplevel->setVisible(player.vipLvl > 0);
    row.serverName->setText(server ? server->name : "");
    // A character may be on a server that the list lacks. Its row then has no server name or
    // state, but can still be tapped.
    row.serverState->setVisible(static_cast<bool>(server));
    if (server) row.serverState->setState(server->state);
    bindEvent(event.item, [this, serverId] { choose(serverId); });
}

void ChooseServerView::choose(int serverId) {
    // Must precede the refresh: LoginView::refreshServer looks the server up by this id.
    GameData::get().serverId = serverId;
    LoginController::get().refreshServer();
    close();
}
