/*
 * Answers the lobby panel requests by handing each to its kind's own panel code, found through the
 * rule table. The VIP reset is the one request here that changes saved state: it checks the right
 * to reset, takes the gold, then rewrites the day's counters. The VIP panel also goes out unasked
 * when the player's VIP attribute changes.
 */
#include "devserver/topics/dup/DupPanels.h"

#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/dup/DupKinds.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/shop/Recharge.h"
#include "schema/dup_config.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {

DupPanels::DupPanels(Server& server) : Topic(server), _dungeons(server.topic<Dungeons>()) {
    server.on(this, &DupPanels::onExpPanel);
    server.on(this, &DupPanels::onVipPanel);
    server.on(this, &DupPanels::onPushPanel);
    server.on(this, &DupPanels::onVipReset);
    // A VIP level reached, by a recharge or otherwise, opens its dungeons on the page at once.
    server.topic<Players>().attributeChanged.connect({*this, [this](Session& session, int attribute, std::int64_t) {
                                                          if (attribute == AttributeConsts::UPDATE_VIP)
                                                              sendPanelOf(session, DupDefine::VipType);
                                                      }});
}

// A type with no row in the rule table sends nothing.
void DupPanels::sendPanelOf(Session& session, int type) {
    if (const auto rule = dupRuleOf(type)) rule->kind->sendPanel(_dungeons, session);
}

void DupPanels::onExpPanel(Session& session, const CS_DUP_EXP_PANEL&) {
    sendPanelOf(session, DupDefine::ExpType);
}

void DupPanels::onVipPanel(Session& session, const CS_DUP_VIP_PANEL&) {
    sendPanelOf(session, DupDefine::VipType);
}

void DupPanels::onPushPanel(Session& session, const CS_DUP_PUSH_PANEL&) {
    sendPanelOf(session, DupDefine::PushType);
}

void DupPanels::onVipReset(Session& session, const CS_DUP_VIP_RESET& request) {
    const auto row = ConfigManager::getDupCfg(request.dup_id);
    if (row && row->type == DupDefine::VipType) {
        DupSaves saves = _dungeons.savesOf(*session.character);
        const int vip = _server.topic<Recharge>().vipLevel(*session.character);
        // The order matters: the gold is spent only once the reset is allowed, and the counters
        // change only if the spending succeeds.
        if (mayResetVip(saves, *row, vip) &&
            _server.topic<Purse>().spend(session, AttributeConsts::UPDATE_GOLD, vipResetPriceOf(*row))) {
            // Both counters are daily ones kept under the dungeon's id: the reset is marked as
            // used and the runs start again from 0.
            saves.daily(row->id, "resets") = 1;
            saves.daily(row->id, "runs") = 0;
        }
    }
    // Sent after a refusal as well, so the client always gets the current state back.
    sendPanelOf(session, DupDefine::VipType);
}

}  // namespace dev
