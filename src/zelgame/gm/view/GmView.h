// The GM console: the server's commands as examples to pick, and a line to type and send.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/CoreEvents.h"
#include "core/mvc/BaseView.h"
#include "layout/Gm.h"
#include "protocol/SysProtocol.h"

class GmView : public View<layout::Gm> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onUIShow(const Event::UIShow& event);
    void onUIHide(const Event::UIHide& event);
    void showAnswer();
    void raiseCard();
    void lowerCard();
    void loadGmCommands(const std::string& module);
    void onTabClicked(const std::string& module) { loadGmCommands(module); }
    void onItemAdd(const zel::ItemEvent& event);
    void onItemClicked(const std::string& example);
    void onSubmitClicked();
    void onSubmitted(const zel::TextEvent& event);
    void onClose() { close(); }

    /// A copy, since a new list may arrive while the window is open.
    std::vector<GmCommandEntry> _cmdList;
    /// The windows that have taken the screen from the HUD since the console opened, by name.
    std::set<std::string> _screenTakers;
    /// Whether the box took keys when the console stepped aside.
    bool _hadFocus = false;
    /// The quick-use card's own order while it stands above the console.
    std::optional<int> _cardOrder;
};
