// The dreamland's award list (the last blow's and each rank's) and its whole damage rank.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/BeautyDreamtaleAwardlist.h"
#include "layout/BeautyDreamtaleRank.h"

class PetDreamlandAwardView : public View<layout::BeautyDreamtaleAwardlist> {
public:
    using View::View;

    void active() {}

private:
    void onCreate() override;
    void bindAllEvents() override;
};

class PetDreamlandRankView : public View<layout::BeautyDreamtaleRank> {
public:
    using View::View;

    void active();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void draw();
    void drawList();
    void drawMine();
};
