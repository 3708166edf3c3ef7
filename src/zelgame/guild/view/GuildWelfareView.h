// The guild's daily welfare: the gift of the guild's level, the next level's as an outlook, and the claim.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/GuildWelfare.h"

class GuildWelfareView : public View<layout::GuildWelfare> {
public:
    using View::View;

    void active();

private:
    void onCreate() override;
    void bindAllEvents() override;
    void onClaimOrClose();
};
