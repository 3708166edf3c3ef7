// The dice board of each character: box rows dealt to grids 1 to 24 with the final box on 25, the grid it stands on,
// the free throws and resets used today and the log of its box awards. A throw moves it one to six grids; each grid
// that the throw passed gives its box once when asked; a reset on the last grid takes gold, gives a gift and deals a
// new board.
#pragma once

#include <optional>
#include <vector>

#include "devserver/server/Server.h"
#include "protocol/DiceTreasureHuntProtocol.h"

namespace dev {

class DiceBoards : public Topic {
public:
    static constexpr int LastGrid = 25;
    static constexpr int FinalBox = 201;
    /// Box rows start above the grid rows.
    static constexpr int FirstBoxRow = 100;
    static constexpr int DiceFaces = 6;

    explicit DiceBoards(Server& server);

    void onEntry(Session& session) override;

    /// Grids 1 to 24 from the weighted box rows, the final box on the last.
    std::vector<int> deal();

private:
    void onLog(Session& session, const CS_YAOPOOL_TREASURE_LOG&);
    void onThrow(Session& session, const CS_YAOPOOL_TREASURE& request);
    void onBox(Session& session, const CS_YAOPOOL_TREASURE_BOX& request);
    void onReset(Session& session, const CS_YAOPOOL_TREASURE_RESET&);
    void onNewDay();

    SC_YAOPOOL_TREASURE_INFO& boardOf(Character& character);
    /// Gives the box of a grid that the last throw passed, once, and tells the client.
    void openBox(Session& session, const SC_YAOPOOL_TREASURE_INFO& board, int grid);
    /// The boxes that the last throw passed and the client never asked for, as when the board was closed during its
    /// walk: they are the player's all the same.
    void openPassedBoxes(Session& session, const SC_YAOPOOL_TREASURE_INFO& board);
    /// A free throw, or the exchange items (bought with gold when asked): none when paid, else the refusal's text.
    std::optional<int> payThrow(Session& session, SC_YAOPOOL_TREASURE_INFO& board, bool buysMissing);
    void addGmCommands();
};

}  // namespace dev
