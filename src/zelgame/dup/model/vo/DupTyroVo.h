// The story dungeons: ids ascending, the awards of the last result and the pass mark, which the story
// sub-controller reads when a story scene ends.
#pragma once

#include "zelgame/dup/model/vo/DupBaseVo.h"

class DupTyroVo : public DupBaseVo {};
