// The preview of a celebration day that has not come yet: its item with the fight value that the item's skill adds,
// or its pet with name, stars and fight value, the award's name and the day's awards. The seven-day, merge and
// four-day celebrations open it, each with its options.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/CelebrationPreviewBody.h"
#include "zelgame/sevenDaysCelebrate/SevenDaysCelebrateController.h"

struct CelebrationPreviewOptions {
    /// The award's name is a text, not a picture.
    bool awardNameAsText = false;
    /// The item's effect sits a quarter of the icon's height low.
    bool quarterEffectShift = false;
    /// The shown item 77777777 opens the strengthening showcase.
    bool strengthShowcase = true;
};

class CelebrationPreviewView : public BaseView {
protected:
    CelebrationPreviewView(const ViewContext& context, std::string_view layoutFile, CelebrationPreviewOptions options);

    void show(const CelebrationPreviewArgs& args);
    void bindAllEvents() override;
    void deactive() override;

    const layout::CelebrationPreviewBody::WtBg _preview;

private:
    void showItemDay();
    void showPetDay();
    void showAwardName();
    void onIconClicked();
    void clearEffect();

    CelebrationPreviewOptions _options;
    CelebrationPreviewArgs _args;
    int _effect = 0;
};

class SevenDaycelebrationPreview : public CelebrationPreviewView {
public:
    explicit SevenDaycelebrationPreview(const ViewContext& context);
    void active(const CelebrationPreviewArgs& args) { show(args); }
};
