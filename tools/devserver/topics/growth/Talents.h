// The talents of the collected kinds of pet: activating and raising them, and their timed awards, which give nothing.
#pragma once

#include "devserver/server/Server.h"

struct CS_ACTIVE_GIFT;
struct CS_PIC_GIFT_AWARD;
struct CS_PIC_GIFT_LVUP;

namespace dev {

class Talents : public Topic {
public:
    explicit Talents(Server& server);

private:
    void onActivate(Session& session, const CS_ACTIVE_GIFT& request);
    void onLevelUp(Session& session, const CS_PIC_GIFT_LVUP& request);
    void onAward(Session& session, const CS_PIC_GIFT_AWARD& request);
};

}  // namespace dev
