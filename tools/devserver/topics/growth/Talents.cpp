#include "devserver/topics/growth/Talents.h"

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "protocol/PetProtocol.h"
#include "schema/pet_tables.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/constData/PetConst.h"

namespace dev {
namespace {

constexpr std::int64_t TALENT_AWARD_SECONDS = 600;

Ptr<PetGiftInfo> talentOf(Session& session, int tid) {
    for (PetPicRecord& kind : session.character->kept<SC_PET_PIC_LIST>().pics) {
        if (kind.tid == tid) return &kind.gift;
    }
    return nullptr;
}

Ptr<const PicGiftRow> talentRow(int id, int level) {
    for (const PicGiftRow& row : conf(table::pic_gift_cfg)) {
        if (row.id == id && row.level == level) return &row;
    }
    return nullptr;
}

}  // namespace

Talents::Talents(Server& server) : Topic(server) {
    server.on(this, &Talents::onActivate);
    server.on(this, &Talents::onLevelUp);
    server.on(this, &Talents::onAward);
}

void Talents::onActivate(Session& session, const CS_ACTIVE_GIFT& request) {
    const auto talent = talentOf(session, request.tid);
    const auto first = talentRow(request.gift_id, 1);
    if (!talent || !first || talent->is_active) return;
    *talent = {.id = first->id, .lv = 1, .is_active = 1, .total_time = TALENT_AWARD_SECONDS, .fetch_times = 1};
    if (first->effect_type == PetConst::GiftEffectType::DailyAward) talent->award_time = _server.wholeNow();
    session.send(SC_PIC_GIFT_UPDATE{request.tid, *talent});
    session.send(SC_ACTIVE_GIFT{request.tid, talent->id});
}

void Talents::onLevelUp(Session& session, const CS_PIC_GIFT_LVUP& request) {
    const auto talent = talentOf(session, request.tid);
    if (!talent || !talent->is_active || !talentRow(talent->id, talent->lv + 1)) return;
    const PicGiftRow& row = *talentRow(talent->id, talent->lv);
    const bool isPaid = row.skill_exp > 0
                            ? _server.topic<Players>().spend(session, AttributeConsts::EQUIP_SKILL_EXP, row.skill_exp)
                            : _server.topic<Bag>().take(session, row.cost_type, row.cost_num);
    if (!isPaid) return;
    ++talent->lv;
    session.send(SC_PIC_GIFT_UPDATE{request.tid, *talent});
    session.send(SC_PIC_GIFT_LVUP{request.tid, talent->id});
}

void Talents::onAward(Session& session, const CS_PIC_GIFT_AWARD& request) {
    const auto talent = talentOf(session, request.tid);
    if (!talent || talent->award_time == 0 || talent->award_time > _server.wholeNow()) return;
    talent->award_time = _server.wholeNow() + TALENT_AWARD_SECONDS;
    session.send(SC_PIC_GIFT_UPDATE{request.tid, *talent});
    session.send(SC_PIC_GIFT_AWARD{request.tid, talent->id});
}

}  // namespace dev
