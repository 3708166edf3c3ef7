// The player's equipment: wearing it, what it adds, and decomposing it.
#pragma once

#include "devserver/topics/bag/Bag.h"

namespace dev {

class Gear : public Topic {
public:
    explicit Gear(Server& server);

    /// A piece has been put on.
    Signal<Session&, const ItemRecord&> worn;

private:
    void onWear(Session& session, const CS_ON_EQUIP& request);
    void onTakeOff(Session& session, const CS_OFF_EQUIP& request);
    void onDecompose(Session& session, const CS_EQUIP_RESOLVE& request);

    Bag& _bag;
};

}  // namespace dev
