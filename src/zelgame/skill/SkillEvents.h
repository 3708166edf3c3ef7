// What the main player's skills report.
#pragma once

namespace Event {

/// A cooldown has started, has been cleared, or is found still running.
struct MainPlayerSkillCd {
    int id = 0;
    /// The milliseconds left.
    int time = 0;
};
struct GetNewSkill {
    int skillPos = 0;
    int skillId = 0;
};

// The skills that a battlefield grants.
struct MainPlayerAddWarSkill {
    int skillId = 0;
};
struct MainPlayerUpdateWarSkill {
    int skillId = 0;
};
struct MainPlayerRemoveWarSkill {
    int skillId = 0;
};

}  // namespace Event
