/*
 * Builds the shared preview window on a layout of its own and settles its look through three
 * option flags.
 */
#include "zelgame/combSerCelebrate/view/CombSerCelebratePreView.h"

#include "layout/ServerMergerCelebrationPreview.h"

CombSerCelebratePreView::CombSerCelebratePreView(const ViewContext& context)
    : CelebrationPreviewView(context, layout::ServerMergerCelebrationPreview::FILENAME,
                             {.awardNameAsText = true, .quarterEffectShift = true, .strengthShowcase = false}) {}
