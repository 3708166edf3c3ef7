// The pictures and names of the field dungeons' difficulties and tickets, the pages of the entrance's action area,
// and the key of the sweep question's do-not-ask-again mark.
#pragma once

#include <array>
#include <string_view>

namespace ExtraterritorialDupEntranceDefine {

/// A difficulty's cell icon, title picture and display name.
struct LevelPic {
    std::string_view key;
    std::string_view icon;
    std::string_view type;
    std::string_view name;
};

/// By "PIC_" and the difficulty; difficulty 1 stands in for one without an entry.
inline constexpr std::array DUP_LEVEL_PIC{
    LevelPic{"PIC_1", "img_duplevelicon1.png", "img_dupleveltitle1.png", "初探"},
    LevelPic{"PIC_2", "img_duplevelicon2.png", "img_dupleveltitle2.png", "深入"},
    LevelPic{"PIC_3", "img_duplevelicon3.png", "img_dupleveltitle3.png", "险境"},
    LevelPic{"PIC_4", "img_duplevelicon4.png", "img_dupleveltitle4.png", "绝域"},
};

struct TicketPic {
    int itemTid = 0;
    std::string_view icon;
};

/// The ticket pictures by item; item 34010001 stands in for one without an entry.
inline constexpr int DEFAULT_TICKET = 34010001;
inline constexpr std::array DUP_TICKET_PIC{
    TicketPic{34010001, "img_dupticket1.png"}, TicketPic{34010041, "img_dupticket2.png"},
    TicketPic{34010011, "img_dupticket3.png"}, TicketPic{34010021, "img_dupticket4.png"},
    TicketPic{34010031, "img_dupticket5.png"},
};

/// The entrance's action area: closed, fight, or fight and sweep; the values are the layout's page states.
enum PLAYER_STATE : int { CLOSE = 0, FIGHT = 1, QUICK = 2 };

/// Under this key the sweep question is not asked again the same day.
inline constexpr const char* MESSAGE_TIP_QUICK_KEY = "EXTRATERRITORIAL_DUP_QUICK";

}  // namespace ExtraterritorialDupEntranceDefine
