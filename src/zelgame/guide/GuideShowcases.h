// The windows that present what the player has just gained: a skill, a mount or wing, the starter dress, a companion.
#pragma once

#include <deque>
#include <functional>

namespace Event {
struct GetNewSkill;
struct GetNewConsume;
struct UIClose;
}  // namespace Event

/// What the showcases share: the glow on their buttons, and the flight of a picture to the HUD.
namespace ShowcaseLook {
constexpr int BUTTON_GLOW = 70028;
constexpr double FLIGHT_SECONDS = 0.8;
constexpr float FLIGHT_SCALE = 0.5F;
}  // namespace ShowcaseLook

/// A showcase window: its button takes what is shown.
class ShowcaseReceiver {
public:
    virtual void receive() = 0;

protected:
    ~ShowcaseReceiver() = default;
};

class GuideShowcases {
public:
    /// A skill learnt while the new-skill window presents another waits for its turn, so that each one is shown and
    /// flies to its own slot.
    void onGetNewSkill(const Event::GetNewSkill& event);
    /// The new-skill window has done with its skill: the next one learnt meanwhile comes up.
    void onNewSkillShown();
    /// The return to login forgets the skills and the showcases that waited for their turn.
    void forgetWaiting();
    void onGetNewConsume(const Event::GetNewConsume& event);
    void onGetNewDress();
    void onGetNewPet();
    /// What a lost connection does: each open showcase acts as if its button had been tapped.
    void receiveAll();
    /// The story's last window that has gone lets the showcases that came meanwhile up, in the order they came.
    void onWindowClosed(const Event::UIClose& event);

private:
    /// A showcase that comes while a chapter's card unrolls or a task's dialog stands waits for its end: over them,
    /// their lines would show through the showcase's dimming.
    void present(std::function<void()> open);

    std::deque<int> _waitingSkills;
    std::deque<std::function<void()>> _waitingCards;
};
