/*
 * Builds the settings of the shipped build and lays JSON over them, strictly: an unknown key or a
 * wrong type rejects the whole text. `overlay` parses it and hands it to a `SettingReader`, which
 * picks an overload by the type of each setting and descends with a new reader for each nested
 * value. Errors travel as exceptions inside and leave `overlay` as a text. The file variants only
 * find the JSON and add the path to that text.
 */
#include "core/Config.h"

#include <limits>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/base/Files.h"
#include "platform/base/JsonInput.h"

namespace {

/// Reads one JSON value into the setting of its type. A mismatch throws, naming the key.
class SettingReader {
public:
    // Ties a key's name to a setting of any readable type. The type is known only in the
    // constructor, so the lambda made there keeps it and casts the bare pointer back; this lets
    // one list hold settings of different types.
    struct Key {
        template <class T>
        Key(std::string_view keyName, T& target)
            : name(keyName),
              setting(&target),
              read([](const SettingReader& reader, void* into) { reader.read(*static_cast<T*>(into)); }) {}

        std::string_view name;
        void* setting;
        void (*read)(const SettingReader&, void*);
    };

    // The JSON is held by reference and must outlive the reader. The path is empty for the root
    // and grows on the way down, as in "SvrList[0].port".
    SettingReader(const nlohmann::json& value, std::string path) : _value(value), _path(std::move(path)) {}

    void read(bool& setting) const { setting = expect(_value.is_boolean(), "true or false").get<bool>(); }
    void read(double& setting) const { setting = expect(_value.is_number(), "a number").get<double>(); }
    void read(std::string& setting) const { setting = expect(_value.is_string(), "a text").get<std::string>(); }

    void read(int& setting) const {
        using Limits = std::numeric_limits<int>;
        // Read as a double first, as `get<int>` would silently mangle 3000000000. A double holds
        // every `int` exactly, so the limits compare exactly. A number written as 3.0 is not a
        // whole number here.
        const double number = expect(_value.is_number_integer(), "a whole number").get<double>();
        setting = expect(number >= Limits::min() && number <= Limits::max(), "a smaller number").get<int>();
    }

    template <class T>
    void read(std::optional<T>& setting) const {
        // A null clears the setting, even one that had a value; anything else is read into a fresh
        // one.
        setting.reset();
        if (!_value.is_null()) read(setting.emplace());
    }

    template <class T>
    void read(std::vector<T>& setting) const {
        // A list replaces the old one and is not merged with it: one entry in "SvrList" leaves one
        // server. Keys missing from an entry take the defaults of its struct.
        setting.clear();
        for (const auto& element : expect(_value.is_array(), "a list")) {
            const SettingReader reader(element, fmt::format("{}[{}]", _path, setting.size()));
            reader.read(setting.emplace_back());
        }
    }

    // clang-format off
#define KEY(name) {#name, into.name}
    void read(Config::Size& into) const {
        readKeys({KEY(width), KEY(height)});
        // Checked after the keys are in, so it covers the kept values too: with only "width"
        // given, the height stays as it was.
        expect(into.width > 0 && into.height > 0, "a size above 0");
    }
    void read(Config::Logo& into) const { readKeys({KEY(pic), KEY(time)}); }
    void read(Config::ServerGroupEntry& into) const { readKeys({KEY(gid), KEY(name)}); }
    void read(Config::Server& into) const {
        readKeys({KEY(sid), KEY(name), KEY(ip), KEY(port), KEY(state), KEY(recommend), KEY(group), KEY(update),
                  KEY(updateurl)});
    }
    void read(Config& into) const {
        readKeys({
            KEY(Debug), KEY(ProfilerEnabled), KEY(WidgetRecordEnabled), KEY(showSoCenterPoint), KEY(designSize),
            KEY(resolutionPolicy), KEY(FPS), KEY(timeScale), KEY(isIPhoneX), KEY(ShowLogo), KEY(ShowLogoList),
            KEY(IsUpdate), KEY(IsWebUpdate), KEY(IsUseNewUpdate), KEY(IsServerUpdate), KEY(IsExt), KEY(IsExtUpdate),
            KEY(UpdateURL), KEY(IsWebServer), KEY(SvrList), KEY(SvrGroupList), KEY(ServerGroup), KEY(WebUrl),
            KEY(ServerWebUrl), KEY(SdkWebUrl), KEY(ChatVoiceServer), KEY(ShieldedFontLibraryUrl), KEY(WEB_KEY),
            KEY(channel), KEY(subChannel), KEY(pfname), KEY(IsPrivate), KEY(loginViewTips), KEY(DefaultUserName),
            KEY(DeviceType), KEY(isCopyright), KEY(isExaminePackage), KEY(isDisableExamine), KEY(isRegisterStatic),
            KEY(showTargetHpNum), KEY(GoodsListTag), KEY(DesktopPay), KEY(UIEDITOR_RES_PATH), KEY(MajorVersion), KEY(MidVersion),
            KEY(MinorVersion), KEY(glViewName), KEY(glViewSize), KEY(NoAutoRelogin), KEY(IsBanshu), KEY(IsGuideTest),
            KEY(IsGuideNil), KEY(IsSdkLogin), KEY(ShowVersion), KEY(CheckVersion), KEY(UseUserSDK), KEY(gmEnabled),
            KEY(SomeFlag), KEY(Platform), KEY(SId), KEY(SvrId), KEY(ServerPort), KEY(ChannelId), KEY(ConnectTimeout),
            KEY(ReadTimeout), KEY(PlatformName), KEY(os), KEY(ServerURL), KEY(SvrName), KEY(ServerIP),
            KEY(GlobalVersion), KEY(NewVersion), KEY(CoreVersion), KEY(ResourceURL), KEY(FileRootPath),
            KEY(DownloadPath), KEY(ReleasePath), KEY(ChannelName), KEY(PushAppId), KEY(StatisAppId), KEY(StatisAppKey),
            KEY(ReportURL), KEY(ReportKey), KEY(ResourceMapFile), KEY(HttpKey), KEY(GoodsType), KEY(GoodsTypeName)});
        // `expect` would blame the settings as a whole here, since the path is empty at the root.
        if (into.FPS <= 0) throw std::invalid_argument("\"FPS\" must be above 0");
    }
#undef KEY
    // clang-format on

private:
    // Gives the value back so that a check and its `get` fit in one expression. The message is
    // built only on failure.
    const nlohmann::json& expect(bool holds, std::string_view what) const {
        if (holds) return _value;
        throw std::invalid_argument(_path.empty() ? fmt::format("the settings must be {}", what)
                                                  : fmt::format("\"{}\" must be {}", _path, what));
    }

    // Walks the JSON and not the list, so settings that the JSON omits keep their values, and a
    // misspelt key is reported instead of ignored. Settings read before a throw stay changed,
    // which is why `overlay` works on a copy.
    void readKeys(std::initializer_list<Key> keys) const {
        for (const auto& item : expect(_value.is_object(), "an object").items()) {
            const std::string path = _path.empty() ? item.key() : _path + "." + item.key();
            const auto* key = std::ranges::find(keys, item.key(), &Key::name);
            if (key == keys.end()) throw std::invalid_argument(fmt::format("unknown key \"{}\"", path));
            key->read(SettingReader(item.value(), path), key->setting);
        }
    }

    const nlohmann::json& _value;
    std::string _path;
};

/// Amends a build without touching its own values.
void applyConfigHot(Config& config) {
    config.pfname = "tarnwick";
    config.SomeFlag = true;
}

}  // namespace

// What is not set here keeps its default from the header.
Config Config::shipped() {
    Config config;
    config.Debug = false;
    config.IsUpdate = true;
    config.IsWebUpdate = true;
    config.UpdateURL = "http://127.0.0.1:20080/cn_android";
    config.IsExt = true;
    config.IsExtUpdate = true;
    config.IsWebServer = true;
    // The values follow the order of the members of `Server`; a member inserted there shifts them.
    config.SvrList = {{100009, "外网版本验收服", "127.0.0.1", 8011, 1, true, 3, false, ""}};
    config.SvrGroupList = {{1, "服务器列表"}};
    config.ShowLogoList = {{"ui/other/logo.png", 2}, {"platform/showlogo1.jpg", 1}};
    // Last, so that its values win over those above.
    applyConfigHot(config);
    return config;
}

std::optional<std::string> Config::overlay(std::string_view json) {
    try {
        const auto settings = parseWholeJson(json);
        // Only the copy is amended, and it is moved back once everything has been read. After any
        // error these settings are as before.
        Config amended = *this;
        SettingReader(settings, {}).read(amended);
        *this = std::move(amended);
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

std::optional<std::string> Config::overlayFile(const std::string& path) {
    const auto json = readFile(path);
    if (!json) return fmt::format("cannot read {}", path);
    if (const auto problem = overlay(*json)) return fmt::format("{}: {}", path, *problem);
    return std::nullopt;
}

std::optional<std::string> Config::overlayPrivate(const std::string& writablePath) {
    // The two are joined without a separator, so the folder must end in one.
    const std::string path = writablePath + PRIVATE_FILE;
    // A missing file is no problem and gives nothing, as success does. The switch is read from the
    // current settings, so an overlay that turns it on has to come before this call.
    if (!IsPrivate || !fileExists(path)) return std::nullopt;
    return overlayFile(path);
}
