// Source text that is written line by line.
#pragma once

#include <string>

#include <fmt/core.h>

namespace codegen {

class Code {
public:
    template <class... Args>
    void line(fmt::format_string<Args...> format, Args&&... args) {
        const std::string text = fmt::vformat(format, fmt::make_format_args(args...));
        if (!text.empty()) _text.append(_depth * INDENT, ' ');
        _text += text + "\n";
    }

    /// Writes the line with an opening brace, and indents what follows until `close`.
    template <class... Args>
    void open(fmt::format_string<Args...> format, Args&&... args) {
        line("{} {{", fmt::vformat(format, fmt::make_format_args(args...)));
        ++_depth;
    }

    void close(std::string_view afterBrace = "") {
        --_depth;
        line("}}{}", afterBrace);
    }

    void include(std::string_view header) { line("#include \"{}\"", header); }
    const std::string& text() const { return _text; }

private:
    static constexpr std::size_t INDENT = 4;

    std::string _text;
    std::size_t _depth = 0;
};

}  // namespace codegen
