// The build settings. A member's initial value is its default, and its name is its key in a settings file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Config {
    struct Size {
        int width = 1280;
        int height = 720;
    };
    struct Server {
        int sid = 0;
        std::string name;
        std::string ip;
        int port = 0;
        int state = 0;
        bool recommend = false;
        int group = 0;
        bool update = false;
        std::string updateurl;
    };
    struct ServerGroupEntry {
        int gid = 0;
        std::string name;
    };
    struct Logo {
        std::string pic;
        std::optional<double> time;
    };

    /// The defaults with the values of the shipped build, and its hot fixes, laid over them.
    static Config shipped();

    /// Lays the keys of a JSON object over these settings. Gives what is wrong with it, or nothing on success.
    [[nodiscard]] std::optional<std::string> overlay(std::string_view json);
    /// As `overlay`, with the JSON object of a file; what is wrong names the file.
    [[nodiscard]] std::optional<std::string> overlayFile(const std::string& path);
    /// With `IsPrivate`, lays the private settings file of `writablePath` over these, when there is one.
    [[nodiscard]] std::optional<std::string> overlayPrivate(const std::string& writablePath);
    static constexpr const char* PRIVATE_FILE = "Private.json";

    // Developer switches. All but the first count only with `Debug`.
    bool Debug = true;
    bool ProfilerEnabled = false;
    bool WidgetRecordEnabled = false;
    bool showSoCenterPoint = false;

    // The window.
    Size designSize;
    std::string resolutionPolicy = "FIXED_WIDTH";
    /// The one setting that changes during a run, with the image quality.
    int FPS = 60;
    double timeScale = 1;
    /// Simulates a notched phone on the desktop.
    bool isIPhoneX = false;
    bool ShowLogo = true;
    std::optional<std::vector<Logo>> ShowLogoList;

    // Updates and resource packs.
    bool IsUpdate = false;
    bool IsWebUpdate = false;
    bool IsUseNewUpdate = false;
    bool IsServerUpdate = false;
    bool IsExt = false;
    bool IsExtUpdate = false;
    std::string UpdateURL;

    // Servers.
    bool IsWebServer = false;
    std::vector<Server> SvrList = {{1, "本地服", "127.0.0.1", 20000, 1, true, 1, false, ""}};
    std::vector<ServerGroupEntry> SvrGroupList = {{1, "测试服"}};
    std::string ServerGroup;

    // The web APIs. The addresses and the signing key are those of the development server.
    std::string WebUrl = "http://127.0.0.1:20080";
    std::string ServerWebUrl = "http://127.0.0.1:20080";
    std::string SdkWebUrl = "http://127.0.0.1:20080";
    std::string ChatVoiceServer = "127.0.0.1:20080";
    std::string ShieldedFontLibraryUrl = "http://127.0.0.1:20080/sensitive/sensitive_word_5.txt";
    std::string WEB_KEY = "velmira-development";

    // The channel and its package.
    std::string channel = "1";
    std::string subChannel = "0";
    std::string pfname;
    /// Lays "Private.json" of the writable folder over the settings, when there is such a file.
    bool IsPrivate = false;
    std::optional<std::string> loginViewTips;
    std::optional<std::string> DefaultUserName;
    int DeviceType = 0;
    bool isCopyright = false;
    bool isExaminePackage = false;
    bool isDisableExamine = false;
    bool isRegisterStatic = false;
    bool showTargetHpNum = false;
    std::string GoodsListTag;
    /// The desktop plays a platform that logs in and takes payments through a pay sheet.
    bool DesktopPay = false;
    std::string UIEDITOR_RES_PATH;

    // Settings files may hold these; the client does not act on them.
    int MajorVersion = 0;
    int MidVersion = 9;
    int MinorVersion = 0;
    std::string glViewName = "Velmira Legend";
    Size glViewSize;
    bool NoAutoRelogin = false;
    bool IsBanshu = false;
    bool IsGuideTest = false;
    bool IsGuideNil = true;
    bool IsSdkLogin = false;
    bool ShowVersion = false;
    bool CheckVersion = false;
    bool UseUserSDK = false;
    bool gmEnabled = false;
    bool SomeFlag = false;
    int Platform = 0;
    int SId = 0;
    int SvrId = 0;
    int ServerPort = 0;
    int ChannelId = 0;
    int ConnectTimeout = 10;
    int ReadTimeout = 30;
    std::string PlatformName, os, ServerURL, SvrName, ServerIP, GlobalVersion, NewVersion, CoreVersion, ResourceURL;
    std::string FileRootPath, DownloadPath, ReleasePath, ChannelName;
    std::string PushAppId, StatisAppId, StatisAppKey, ReportURL, ReportKey;
    std::string ResourceMapFile = "filemap.json";
    std::string HttpKey = "kou917wab8pxe";
    std::vector<int> GoodsType;
    std::vector<std::string> GoodsTypeName;
};
