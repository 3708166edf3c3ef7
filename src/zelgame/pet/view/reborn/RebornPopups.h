// The two popups of reincarnation: what the pet dans used on a pet give it, and the popup of a new count.
#pragma once

#include <string>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/PetRebornSuccess.h"
#include "layout/PetRebornTips.h"
#include "zelgame/scene/view/WindowModel.h"

struct AttrEntry;
class PetInfoVo;

namespace Event {
struct UpdatePetBreakTipsView;
}

class PetBreakTipsView : public View<layout::PetRebornTips> {
public:
    /// Of one of the player's pets, by its id; any other kind is another player's pet, by its record.
    static constexpr int OWN_PET = 1;

    using View::View;

    void active(int kind, const ViewArg& pet);

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onPreview(const Event::UpdatePetBreakTipsView& event);
    void clearLines();
    void draw(int count, int used, int state, const std::vector<AttrEntry>& attrs);

    int _kind = OWN_PET;
    std::string _petId;
    int _wayLink = 0;
};

/// Drawn once as it opens.
class PetReincarnationSuccessView : public View<layout::PetRebornSuccess> {
public:
    using View::View;

    void active(const std::string& petId);
    void deactive() override;

private:
    void bindAllEvents() override;
    void showLines(const PetInfoVo& pet);

    Weak<WindowModel> _model;
};
