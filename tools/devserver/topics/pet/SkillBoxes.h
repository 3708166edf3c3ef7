// The xinfa boxes: the ladder of five boxes and its stones, the openings and the advance, super open, and the stone
// shop with its free buys. The xinfa won goes to the depot and the chips to the account.
#pragma once

#include <vector>

#include "devserver/server/Server.h"
#include "protocol/PetProtocol.h"

namespace dev {

class SkillBoxes : public Topic {
public:
    explicit SkillBoxes(Server& server);

    /// The xinfa that an opening put into the depot, and how many.
    Signal<Session&, int> xinfaWon;

private:
    struct Draw {
        /// The xinfa item won; 0 for none.
        int itemTid = 0;
        int skillId = 0;
        int color = 0;
        std::int64_t chips = 0;
    };

    void onPanelAsked(Session& session, const CS_PET_XINFA_BOX_PANEL&);
    void onOpen(Session& session, const CS_PET_XINFA_BOX_OPEN& request);
    void onSuperOpen(Session& session, const CS_PET_XINFA_BOX_SUPER_OPEN& request);
    void onShopAsked(Session& session, const CS_PET_XINFA_STONE_SHOP_INFO&);
    void onBuy(Session& session, const CS_PET_XINFA_STONE_SHOP_BUY& request);

    SC_PET_XINFA_BOX_PANEL& panelOf(Character& character);
    std::vector<StoneShopOffer>& offersOf(Character& character);
    /// Takes the advance's key, or else its gold; false when neither is there.
    bool payAdvance(Session& session);
    Draw draw(int box, bool isGuided = false);
    void moveLadder(SC_PET_XINFA_BOX_PANEL& panel, int openedBox, bool isNewbie);
    void sendPanel(Session& session);
    void addStones(Session& session, std::int64_t stones);
    void giveStarterStones(Session& session);
    /// The new day's free buys, to the players on line.
    void tellFreeBuys();
};

}  // namespace dev
