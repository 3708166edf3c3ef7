// The banner at the end of a stored fight's replay. From the next frame on, any tap closes the battle screen.
#pragma once

#include <string>

#include "core/mvc/BaseView.h"
#include "layout/PetTurnbattleReplayFin.h"

namespace Event {
struct ClickWidget;
}

class PetFightReportEndView : public View<layout::PetTurnbattleReplayFin> {
public:
    using View::View;

    void active(const std::string& text);
    void deactive() override;

private:
    void onClickWidget(const Event::ClickWidget&);

    bool _isListening = false;
};
