// The gifts of the collected kinds of pet: activating and raising them, their timed awards and the gold exchange.
#pragma once

#include <optional>

#include "devserver/server/Server.h"

struct CS_ACTIVE_GIFT;
struct CS_PIC_GIFT_AWARD;
struct CS_PIC_GIFT_LVUP;
struct PetGiftInfo;
struct PicGiftRow;

namespace dev {

/// A timed award comes due a short while after the kind is collected and after each claim, so that it can be seen by
/// hand. Claims give nothing but the gold exchange's bound gold.
class Talents : public Topic {
public:
    explicit Talents(Server& server);

    /// What the character's gifts of the pet dungeon kind add, at their levels, to the experience that its stages
    /// give the pets, in ten-thousandths.
    static int dungeonExpBonus(Character& character);
    /// Whether a gift of the fly-shoes kind stands at its highest level, which makes every flight free.
    static bool fliesFree(Character& character);

    /// The gold exchanges of a day missed asleep start again from the first.
    void onEntry(Session& session) override { renewExchanges(session); }
    void onResume(Session& session) override { renewExchanges(session); }

private:
    void onNewDay(std::int64_t day);
    /// Once a day every gold exchange starts again from its first offer.
    void renewExchanges(Session& session);
    void onPetGained(Session& session, int tid);
    void onActivate(Session& session, const CS_ACTIVE_GIFT& request);
    void onLevelUp(Session& session, const CS_PIC_GIFT_LVUP& request);
    void onAward(Session& session, const CS_PIC_GIFT_AWARD& request);
    /// The text of the refusal, or none when the exchange was made.
    std::optional<int> exchangeGold(Session& session, PetGiftInfo& gift, const PicGiftRow& first);
    /// Gives what a claim of a timed gift of that kind brings.
    void payAward(Session& session, const PetGiftInfo& gift, int kind);
    void startAward(PetGiftInfo& gift, const PicGiftRow& first) const;
};

}  // namespace dev
