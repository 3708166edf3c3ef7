// The kinds of dungeon that the rule table names, one a file.
#pragma once

#include "devserver/topics/dup/DupRules.h"

namespace dev {

const DupKind& storyKind();
const DupKind& bountyKind();

}  // namespace dev
