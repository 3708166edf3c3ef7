// The player's or the pet's blood pool, as the offer to refill it sees it.
#pragma once

struct BloodPool {
    enum : int { PLAYER = 1, PET };

    int getPotionTid() const;
    bool hasRefill() const;
    /// Whether the player has asked not to be reminded; that wish is kept apart for having a refill and having none.
    bool isSilencedToday() const;
    void setSilencedToday(bool isSilenced) const;

    int type = PLAYER;
};
