// The bond boxes of the development server: each box in the bag has a board of twelve slots from a file, slot 1 the
// bond material, with its drawn marks, its draws and its state on the item. The first draw is free; a draw takes
// bound gold when that covers the price, else gold, picks an undrawn slot and adds wish points. The wish claim at the
// limit gives the material; the exchange turns materials into a pet card.
#pragma once

#include <vector>

#include "devserver/server/Server.h"
#include "platform/base/Random.h"
#include "protocol/PropsProtocol.h"

namespace dev {

class BondBoxes : public Topic {
public:
    explicit BondBoxes(Server& server);

    void load();
    /// A new box in the bag; `expiresIn` seconds from now, none when 0; `isUsedUp` has every draw done.
    void giveBox(Session& session, std::int64_t expiresIn = 0, bool isUsedUp = false);

private:
    void onInfo(Session& session, const CS_TREASURE_BOX_INFO& request);
    void onDraw(Session& session, const CS_TREASURE_BOX_DRAW& request);
    void onWishAward(Session& session, const CS_TREASURE_BOX_GET_WISH_AWARD&);
    void onExchange(Session& session, const CS_TREASURE_BOX_EXCHANGE_PET&);

    /// Slots drawn from the box, as bits by index.
    std::int64_t& drawnOf(Character& character, std::int64_t boxId);
    std::int64_t& drawsOf(Character& character, std::int64_t boxId);
    std::int64_t& wishOf(Character& character);
    std::int64_t priceOf(Character& character, std::int64_t boxId);
    SC_TREASURE_BOX_INFO boardOf(Character& character, std::int64_t boxId);
    bool isUsableBox(Character& character, std::int64_t boxId) const;
    /// Writes the box's draws and state on its item.
    void markBox(Session& session, std::int64_t boxId);
    void addGmCommands();

    std::vector<int> _petCards;
    std::vector<int> _exchangeCards;
    int _wishPerDraw = 0;
    std::vector<std::int64_t> _prices;
    std::vector<TreasureBoxSlotEntry> _slots;
    std::vector<int> _weights;
    Random _random;
};

}  // namespace dev
