// Lists an actor's buffs with their time left, or explains one blood bag or the guild's buff.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/Bufflist.h"
#include "zelgame/hud/HudDefine.h"

class BuffVo;
struct BuffDataRow;

class BuffListView : public View<layout::Bufflist> {
public:
    using View::View;

    void active() { reset(HudDefine::BuffType::None); }
    void deactive() override { reset(HudDefine::BuffType::None); }

    // Each replaces what was shown.
    void refreshBuffView(const std::vector<Shared<BuffVo>>& buffs, HudDefine::BuffType kind);
    /// Closes by itself.
    void showNotBuffDetail(int buffId, std::int64_t remaining);
    void showGuildBuffDetail(int buffId) { showDetail(HudDefine::BuffType::GuildBuff, buffId, {}); }

    HudDefine::BuffType getShowType() const { return _showType; }
    /// Where the tapped icon was. It is kept for the callers; the window stands where its layout puts it.
    engine::Vec2 getAnchor() const { return _anchor; }
    void setAnchor(engine::Vec2 anchor) { _anchor = anchor; }

private:
    using Row = layout::Bufflist::ImgBuffBg::BuffItem;

    struct Countdown {
        Row row;
        double secondsLeft = 0;
        double duration = 0;
    };

    void reset(HudDefine::BuffType kind);
    void showDetail(HudDefine::BuffType kind, int buffId, const std::string& quantity);
    Row addRow(const BuffDataRow& buff, const std::string& description);
    void onSecond();
    void showRows();

    std::vector<Countdown> _countdowns;
    HudDefine::BuffType _showType = HudDefine::BuffType::None;
    engine::Vec2 _anchor{58, 500};
};
