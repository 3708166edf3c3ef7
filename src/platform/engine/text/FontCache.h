// The fonts of a run, by path. One that cannot be read is logged once and stood in for. Every font leans on one
// fallback font, of emoji, for the characters it lacks.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class BitmapFont;
class Director;
class Font;

class FontCache {
public:
    explicit FontCache(Director& director);
    ~FontCache();
    static FontCache& get();

    // These two hold for the texts that are set afterwards.
    void setDefaultFontName(std::string path) { _defaultName = std::move(path); }
    void setUseDefaultFontOnly(bool only) { _usesDefaultOnly = only; }
    /// For the fonts opened afterwards; "" for none.
    void setFallbackFontName(std::string path) { _fallbackName = std::move(path); }

    /// "" is the default font.
    Font& getFont(const std::string& path);
    const BitmapFont& getBitmapFont(const std::string& path);

private:
    Font* open(const std::string& path);
    Font* fallback();

    Director& _director;
    std::string _defaultName = "fonts/default.TTF";
    std::string _fallbackName = "fonts/emoji.ttf";
    bool _usesDefaultOnly = false;
    std::unique_ptr<Font> _standIn;
    std::unordered_map<std::string, std::unique_ptr<Font>> _fonts;
    std::unordered_map<std::string, std::unique_ptr<BitmapFont>> _bitmapFonts;
};

}  // namespace engine
