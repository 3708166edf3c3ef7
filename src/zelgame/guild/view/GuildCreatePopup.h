// The pop-up that founds a guild: its name and one of the two kinds, each with its bonus, cap and cost.
#pragma once

#include <string>
#include <vector>

#include "layout/GuildNojoin.h"
#include "platform/base/Owner.h"
#include "platform/base/Signal.h"

class BaseView;

class GuildCreatePopup : public Owner {
public:
    /// Founds a level-1 guild for bound gold, or a level-2 guild for gold.
    enum Kind { BOUND_GOLD_KIND = 1, GOLD_KIND = 2 };
    static constexpr int NAME_MAX_CHARACTERS = 9;

    GuildCreatePopup(BaseView& view, const layout::GuildNojoin::CreatePopup& ui) : _view(view), _ui(ui) {}

    void bindAllEvents();
    /// Draws both kinds, their shortfalls in red.
    void fill();
    void open();
    void hide();
    int getKind() const { return _kind; }

private:
    void choose(int kind);
    void onNameChanged();
    void onCreate();

    BaseView& _view;
    const layout::GuildNojoin::CreatePopup& _ui;
    std::vector<Connection> _connections;
    int _kind = GOLD_KIND;
    std::string _acceptedName;
};

/// The name checks of founding and renaming: a text to show when the name is refused, else nothing.
std::optional<std::string> refuseGuildName(const std::string& name);
