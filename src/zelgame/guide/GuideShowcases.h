// The windows that present what the player has just gained: a skill, a mount or wing, the starter dress, a companion.
#pragma once

namespace Event {
struct GetNewSkill;
struct GetNewConsume;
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
    void onGetNewSkill(const Event::GetNewSkill& event);
    void onGetNewConsume(const Event::GetNewConsume& event);
    void onGetNewDress();
    void onGetNewPet();
    /// What a lost connection does: each open showcase acts as if its button had been tapped.
    void receiveAll();
};
