// What one boss dropped for the player.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/BossFamilyResult.h"

class PropsVo;

class BossFamilyResultView : public View<layout::BossFamilyResult> {
public:
    using View::View;

    void active(int bossTid, std::vector<Shared<PropsVo>> items);
    // Each pointer in items must be set, since its configData is read without a test; an empty
    // vector is allowed.
    void initView(int bossTid, const std::vector<Shared<PropsVo>>& items);

private:
    void bindAllEvents() override;
};
