// The keys of the table `audio` that code plays by name, as `Audio::BUTTON_CLICK`.
#pragma once

// Binds the sound names used in code to their table keys, as compile-time constants without any
// state. The compiler catches a misspelled constant but not a key that the table lacks, so a key
// and its table row have to change together. The members are pointers to text, so compare them by
// content and not with `==`.
struct SoundIds {
    static constexpr const char* LOGIN_BG_MUSIC_ID = "music_login";
    // A key made of digits is still text, here and in `QINGGONG_JUMP`.
    static constexpr const char* DEFAULT_BG_MUSIC_ID = "106";
    static constexpr const char* BUTTON_CLICK = "ui_click";
    static constexpr const char* PANEL_OPEN = "ui_erji_open";
    static constexpr const char* PANEL_CLOSE = "ui_erji_close";
    static constexpr const char* CREATE_ROLE_TOUCH = "chuangjue_dianjirenwu";
    static constexpr const char* CRAETE_ROLE_MALE = "chuangjue_nan";
    static constexpr const char* CRAETE_ROLE_FEMALE = "chuangjue_nv";
    static constexpr const char* COLLECT_EFFECT_ID = "caiji";
    static constexpr const char* WIN = "ui_youwin";
    static constexpr const char* LOSE = "ui_youlose";
    // Easily confused with the key of `WIN`, which is "ui_youwin".
    static constexpr const char* OBTAIN = "ui_win";
    static constexpr const char* DupSuccess = "JG_qiao_10";
    static constexpr const char* DUANZAO = "ui_duanzao";
    // A different key from that of `LEVEL_UP`, which lacks the "item" part.
    static constexpr const char* ITEM_LEVEL_UP = "ui_item_level_up";
    static constexpr const char* EQUIP_STRENGTH_SCUESS = "qh_cg";
    static constexpr const char* EQUIP_STRENGTH_FAIL = "qh_sb";
    static constexpr const char* EQUIP_COMPOSE = "ui_hecheng";
    static constexpr const char* EQUIP_INLAY = "ui_xiangqian";
    static constexpr const char* EQUIP_MELTING = "ui_ronglian";
    static constexpr const char* GAME_START = "youxikaishi";
    // The keys for the ways of moving share no pattern, so they cannot be put together from a
    // name; pick the constant.
    static constexpr const char* MOVE = "walk";
    static constexpr const char* SHALLOW_WATER_MOVE = "move_shallow";
    // Written without underscores, so it is not one of the "ride_7" keys further down.
    static constexpr const char* HORE_MOVE = "ride7";
    static constexpr const char* SWIM_MOVE = "youyong";
    static constexpr const char* JUMP_ON_FLOOR = "jump_on_floor";
    static constexpr const char* JUMP_IN_WATER = "jump_in_water";
    static constexpr const char* QINGGONG_JUMP = "50000";
    static constexpr const char* QINGGONG_LAND = "qinggong_land";
    static constexpr const char* MAIL_COMEING = "ui_mail";
    static constexpr const char* LEVEL_UP = "ui_level_up";
    static constexpr const char* LOADING_DOOR = "loading_door";
    static constexpr const char* CONSUME_LV_UP = "ui_jj";

    // A mount's sounds, by its step.
    static constexpr const char* RIDE_1_UPDATE = "ride_1_update";
    // From here on the number in the key runs ahead of the number in the constant: 2 maps to
    // "ride_3", 8 to "ride_9", and 9 skips one more to "ride_11". A key built from the step's
    // number would therefore name the wrong sound or none.
    static constexpr const char* RIDE_2_UPDATE = "ride_3_update";
    static constexpr const char* RIDE_3_UPDATE = "ride_4_update";
    static constexpr const char* RIDE_4_UPDATE = "ride_5_update";
    static constexpr const char* RIDE_5_UPDATE = "ride_6_update";
    static constexpr const char* RIDE_6_UPDATE = "ride_7_update";
    static constexpr const char* RIDE_7_UPDATE = "ride_8_update";
    static constexpr const char* RIDE_8_UPDATE = "ride_9_update";
    static constexpr const char* RIDE_9_UPDATE = "ride_11_update";
    // These use the same numbers as the `UPDATE` keys, so the two constants of a step belong
    // together: step 5 has "ride_6" in both.
    static constexpr const char* RIDE_1_JIAO = "ride_1_jiao";
    static constexpr const char* RIDE_2_JIAO = "ride_3_jiao";
    static constexpr const char* RIDE_3_JIAO = "ride_4_jiao";
    static constexpr const char* RIDE_4_JIAO = "ride_5_jiao";
    static constexpr const char* RIDE_5_JIAO = "ride_6_jiao";
    static constexpr const char* RIDE_6_JIAO = "ride_7_jiao";
    static constexpr const char* RIDE_7_JIAO = "ride_8_jiao";
    static constexpr const char* RIDE_8_JIAO = "ride_9_jiao";
    static constexpr const char* RIDE_9_JIAO = "ride_11_jiao";
};
