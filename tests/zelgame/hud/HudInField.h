// The fixture of HUD tests: the player stands in the field with three skills, and the HUD is up.
#pragma once

#include <cstdint>
#include <string>

#include "protocol/PetProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "support/InWorld.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/sociality/SocialityEvents.h"

class HudInField : public InWorld {
protected:
    HudInField() { startAt(FIELD, MEADOW); }

    void sendFeatureData() override {
        InWorld::sendFeatureData();
        receive(SC_PLAYER_SKILL_LIST{{{1, 1}, {5, 1}, {6, 1}}});
    }

    static void notice(int location, const std::string& text, int priority = 0) {
        fireGlobalEvent(Event::RunningNotice{{.content = text, .priority = priority}, location});
    }
    /// A player's line as the mixed channel keeps it; the strip puts the channel's tag before it.
    static void say(const std::string& from, const std::string& text, ChannelType channel = ChannelType::WORLD) {
        fireGlobalEvent(Event::NewChannelMessage{{.channel = ChannelType::All,
                                                  .oldChannel = channel,
                                                  .content = text,
                                                  .senderId = "7",
                                                  .senderName = from}});
    }
    void touch(zel::EventType<zel::TouchEvent> event, engine::Vec2 point) {
        widget("touch_area").raise(event, {{}, point, {150, 130}});
    }

    /// The dress that draws 青鸾, the fighting pet of these tests.
    static constexpr int QINGLUAN_DRESS = 4100;

    /// The server sends the fighting pet, which then stands beside the player.
    void bringOutPet(std::int64_t hp = 1500) {
        // Beside the player, near enough that it stays there.
        const engine::Vec2 spot = MEADOW + engine::Vec2(100, 0);
        receive(SC_PET_MAIN_PET_INFO{{.id = "pet",
                                      .pet_tid = 101,
                                      .hp = hp,
                                      .max_hp = 2000,
                                      .pos_x = static_cast<int>(spot.x),
                                      .pos_y = static_cast<int>(spot.y),
                                      .speed = 300,
                                      .dress = QINGLUAN_DRESS,
                                      .level = 28,
                                      .fight = 3400,
                                      .pet_name = "青鸾",
                                      .color = 3}});
        advance(0.1s);
    }
};
