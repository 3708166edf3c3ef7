// The preview of a seven-day celebration day.
#pragma once

#include "zelgame/sevenDaysCelebrate/view/CelebrationPreviewView.h"
