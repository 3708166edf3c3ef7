// Constants that the whole game shares.
#pragma once

namespace GameConsts {

// The server sends and expects these values.
constexpr int SEX_MAN = 1;
constexpr int SEX_WOMAN = 2;
constexpr int PROFESSION_MAN = 1;
constexpr int PK_MODE_PEACE = 0;
constexpr int PK_MODE_FORECE = 1;
constexpr int PK_MODE_ALL = 2;
constexpr int PK_MODE_CUSTOM = 3;

constexpr int SEX_MAN_DEFAULT_DRESS = 1001;
constexpr int SEX_WOMAN_DEFAULT_DRESS = 1101;

/// The two stories whose start is reported as a login step.
constexpr int DRAMA_1_ID = 2;
constexpr int DRAMA_2_ID = 3;

constexpr auto GOLD_GOODS_ID = "gold";
constexpr auto PAY_GOLD_NAME = "元宝";

constexpr int MAX_SAVE_ACCOUNT_NUM = 5;

constexpr int MB_SIZE = 1024 * 1024;
/// From this many megabytes on, a download shows its size and asks before it uses mobile data.
constexpr int UPDATE_TIPS_SIZE = 5;

enum LoginStatus { LOGIN_STATUS_OFFLINE, LOGIN_STATUS_ONLINE, LOGIN_STATUS_DISCONNECT };

enum ServerStatus : int { STATUS_MAINTAIN, STATUS_SMOOTH, STATUS_HOT, STATUS_FULL };

enum LoginStep {
    LOGIN_STEP_OPEN = 1,
    LOGIN_STEP_ENTER_LOGIN,
    LOGIN_STEP_SDK_LOGIN,
    LOGIN_STEP_SERVER_LIST,
    LOGIN_STEP_CONNECT_START,
    LOGIN_STEP_CONNECT,
    LOGIN_STEP_ENTER_CREATE,
    LOGIN_STEP_CREATE,
    LOGIN_STEP_DRAMA_1,
    LOGIN_STEP_DRAMA_2,
    LOGIN_STEP_TASK_FIRST,
};

enum class LoadingType { Normal, ChangeMap };

/// What the client shows, like a server's code, when a web request fails on its own side.
namespace ERROR_CODE {
constexpr int WEB_UPDATE1 = 9101;
constexpr int WEB_UPDATE2 = 9102;
constexpr int WEB_UPDATE3 = 9103;
constexpr int WEB_UPDATE4 = 9104;
constexpr int WEB_LOGIN1 = 9201;
constexpr int WEB_LOGIN2 = 9202;
constexpr int WEB_LOGIN3 = 9203;
constexpr int WEB_SERVER2 = 9302;
constexpr int WEB_SERVER3 = 9303;
constexpr int WEB_GOODS2 = 9402;
constexpr int WEB_GOODS3 = 9403;
}  // namespace ERROR_CODE

}  // namespace GameConsts
