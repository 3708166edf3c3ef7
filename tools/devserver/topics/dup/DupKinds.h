// The kinds of dungeon that the rule table names, one a file.
#pragma once

#include "devserver/topics/dup/DupRules.h"

struct DupConfigRow;

namespace dev {

class DupSaves;

const DupKind& storyKind();
const DupKind& bountyKind();
const DupKind& stressKind();
const DupKind& towerKind();
const DupKind& limitKind();
const DupKind& guideKind();
const DupKind& regionKind();
const DupKind& extraterritorialBossKind();
const DupKind& multiKind();
const DupKind& expKind();
const DupKind& vipKind();
const DupKind& pushKind();

/// The gold that starts a VIP dungeon over for the day.
int vipResetPriceOf(const DupConfigRow& row);
/// Passed today and not yet reset.
bool mayResetVip(DupSaves& saves, const DupConfigRow& row, int vipLevel);

}  // namespace dev
