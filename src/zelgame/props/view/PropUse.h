// The card that offers, one after another, the newly gained items that are worth using at once.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/BagToolscard.h"
#include "platform/engine/math/Geometry.h"
#include "zelgame/moduleNotifi/prompts/PromptQueue.h"

class PropUse : public View<layout::BagToolscard> {
public:
    using View::View;

    void deactive() override;

    /// The queue stays its owner's, and must outlast this opening.
    void setNotifiQueue(PromptQueue& queue);
    void delayClose();
    /// Stands the card in that place, the middle of its foot on the place's, until it goes back to its own.
    void standIn(const engine::Rect& place);
    void standInItsOwnPlace();

private:
    void bindAllEvents() override;
    void refreshContent();
    void useProp();
    void onCloseClick();
    /// False when the card is to stay on the entry.
    bool use(const GetPropNotifiEntry& entry);
    void useWholeStack(const PropsVo& item);
    void standInPlace();

    Ptr<PromptQueue> _waitNotiProps;
    std::optional<GetPropNotifiEntry> _curData;
    /// Owns the time limit of the shown entry, or the delayed closing.
    Owner _pending;
    /// Where another window stands the card, which it keeps whatever entry it shows.
    std::optional<engine::Rect> _place;
};
