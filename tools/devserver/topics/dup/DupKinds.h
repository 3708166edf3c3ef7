// The kinds of dungeon that the rule table names, one a file.
#pragma once

#include "devserver/topics/dup/DupRules.h"

namespace dev {

const DupKind& storyKind();
const DupKind& bountyKind();
const DupKind& stressKind();
const DupKind& towerKind();
const DupKind& limitKind();
const DupKind& guideKind();
const DupKind& regionKind();
const DupKind& extraterritorialBossKind();
const DupKind& multiKind();

}  // namespace dev
