// The dungeons of bounty tasks, in the order the table lists them, with the awards of the last result.
#pragma once

#include "zelgame/dup/model/vo/DupBaseVo.h"

class DupBountyVo : public DupInsertionOrderVo {};
