// What the skill boxes reports.
#pragma once

namespace Event {

struct UpdatePetSkillBoxRedDot {};
}  // namespace Event
