// The windows of the guild pet war.
#pragma once

#include "zelgame/petGuildWar/view/PetGuildWarLuckyView.h"
#include "zelgame/petGuildWar/view/PetGuildWarRankViews.h"
#include "zelgame/petGuildWar/view/PetGuildWarReportView.h"
#include "zelgame/petGuildWar/view/PetGuildWarSignUpView.h"
