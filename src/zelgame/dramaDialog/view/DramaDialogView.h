// The story's portrait dialogue: a speaker on either side, a name plate and a typing line.
#pragma once

#include "layout/StoryDialog.h"
#include "zelgame/dramaDialog/view/DramaBaseView.h"

class DramaDialogView : public DramaBaseView {
public:
    explicit DramaDialogView(const ViewContext& context) : DramaBaseView(context, layout::StoryDialog::FILENAME) {}

private:
    void bindAllEvents() override;
    void onSetDialogStart(Ptr<const DramaDialogVo> line) override;
    void onSetDialogAnimate(int visibleCharacters) override;
    int getCharacterCount() const override;

    const layout::StoryDialog _ui{getRootWidget()};
};
