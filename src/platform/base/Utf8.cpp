#include "platform/base/Utf8.h"

#include <iterator>

#include <utf8.h>

namespace Utf8 {
namespace {

std::size_t skip(std::string_view text, std::size_t offset, std::size_t count) {
    for (; count > 0 && offset < text.size(); --count) next(text, offset);
    return offset;
}

/// The size of the character that starts with this byte, were it valid.
std::size_t announcedSize(unsigned char lead) {
    return lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
}

}  // namespace

char32_t next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < 0x80) return text[offset++];
    const auto bytes = text.substr(offset, announcedSize(lead));
    if (!isValid(bytes)) {
        ++offset;
        return REPLACEMENT;
    }
    offset += bytes.size();
    return utf8::unchecked::peek_next(bytes.data());
}

void append(std::string& text, char32_t character) {
    const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
    utf8::unchecked::append(isSurrogate || character > 0x10ffff ? REPLACEMENT : character, std::back_inserter(text));
}

bool isValid(std::string_view text) {
    return utf8::is_valid(text.data(), text.data() + text.size());
}

std::string repaired(std::string_view text) {
    return isValid(text) ? std::string(text) : encode(decode(text));
}

std::u32string decode(std::string_view text) {
    std::u32string decoded;
    for (std::size_t offset = 0; offset < text.size();) decoded += next(text, offset);
    return decoded;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) append(text, character);
    return text;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) next(text, offset);
    return count;
}

std::string substr(std::string_view text, std::size_t first, std::size_t count) {
    const std::size_t begin = skip(text, 0, first);
    return std::string(text.substr(begin, skip(text, begin, count) - begin));
}

std::string_view cutToBytes(std::string_view text, std::size_t mostBytes) {
    if (text.size() <= mostBytes) return text;
    std::size_t fitting = 0;
    for (std::size_t offset = 0; offset <= mostBytes; next(text, offset)) fitting = offset;
    return text.substr(0, fitting);
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> list;
    for (std::size_t offset = 0; offset < text.size();) append(list.emplace_back(), next(text, offset));
    return list;
}

}  // namespace Utf8
