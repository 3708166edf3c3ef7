// The windows that present what the player has just gained: a skill, a mount or wing, the starter dress, a companion.
#pragma once

namespace Event {
struct GetNewSkill;
struct GetNewConsume;
}  // namespace Event

/// A showcase window: its button takes what is shown.
class ShowcaseReceiver {
public:
    virtual void receive() = 0;

protected:
    ~ShowcaseReceiver() = default;
};

class GuideShowcases {
public:
    void onGetNewSkill(const Event::GetNewSkill& event);
    void onGetNewConsume(const Event::GetNewConsume& event);
    void onGetNewDress();
    void onGetNewPet();
    /// What a lost connection does: each open showcase acts as if its button had been tapped.
    void receiveAll();
};
