// The server chooser: the account's characters, the recommended servers, and a tab for each group.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "core/sdk/PlatformSession.h"
#include "layout/ChooseServer.h"

class ChooseServerView : public View<layout::ChooseServer> {
public:
    using View::View;

    void active();

private:
    void bindAllEvents() override;
    /// Gives the tab's button.
    Ptr<zel::Widget> addTab(const std::string& caption, Callback<> onSelect);
    void showCharacters();
    void showRecommended();
    void showGroup(int groupId);
    void showServers(std::vector<ServerInfo> servers);
    void onServerAdd(const zel::ItemEvent& event);
    void onCharacterAdd(const zel::ItemEvent& event);
    void choose(int serverId);

    std::vector<ServerInfo> _showData;
    std::vector<ServerPlayerEntry> _characters;
    /// Owns the wait for the selected tab's page.
    Owner _pageRequest;
};
