// The older player menu: another player's head, name, level and guild, and up to twelve action buttons, two to a
// row, hung to the lower left of a point. Its actions go through the features that the live menu calls.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zelgame/global/view/OlderViewManager.h"

namespace Event {
/// Of the older player menu; nothing listens to these two.
struct OpenChatUI {
    int channel = 0;
    std::string id;
    std::string name;
};
struct GuildKickoutMember {};
}  // namespace Event

namespace older {

enum class PlayerMenuButton {
    CheckInfo = 1,
    AddFriend,
    PrivateChat,
    InviteGuild,
    CopyName,
    BlackName,
    GuildPosition,
    GuildKickOut,
    Team,
    FriendDel,
    Demise,
    PresentFlower,
};

/// The label of a button kind.
std::string playerMenuName(PlayerMenuButton kind);

struct PlayerMenuData {
    std::optional<float> x;
    std::optional<float> y;
    std::string playerId = "0";
    std::string playerName;
    int playerLv = 0;
    std::optional<std::string> guildName;
    int headIcon = 1;
    std::vector<PlayerMenuButton> btnList;
};

class PlayerMenu : public WindowPanel {
public:
    static constexpr std::string_view NAME = "PlayerMenuUI";
    static constexpr float MENU_WIDTH = 323;
    static constexpr float ROW_HEIGHT = 60;
    static constexpr float BASE_HEIGHT = 243;
    static constexpr float INFO_FROM_TOP = 249;
    static constexpr float ROW_X = 38;
    static constexpr float ROW_Y = 50;
    static constexpr int MAX_ROWS = 12;

    static Shared<WindowPanel> make();
    /// Asks the server for the player's data; nothing for the main player himself or a request without a player or
    /// buttons.
    static void showMenu(const PlayerMenuData& request);
    /// The player of the open menu, or "0".
    static std::string getCurPlayerId();
    /// Drops the invitation when the main player may not invite, and always the flowers.
    static void filterButtons(std::vector<PlayerMenuButton>& buttons);

    using WindowPanel::WindowPanel;

    unsigned uiEffect() const override { return kTransparent | kTouch2Close; }
    void show(PlayerMenuData data);
    const PlayerMenuData& getData() const { return _data; }
    void act(PlayerMenuButton kind);
    /// Takes the name, level, guild and head of a later answer about the same player.
    void refreshPlayerInfo(const PlayerMenuData& info);
    /// Closes the menu a moment later.
    void closeMenue();

private:
    void prepare();
    void drawPlayer();
    void buildRows();
    void place();

    PlayerMenuData _data;
    bool _isPrepared = false;
};

}  // namespace older
