/*
 * Turns printf-style arguments into strings, and converts between UTF-8 and code points; the
 * variadic wrapper and the log share one formatting function.
 */
#include "engine/base/Text.h"

#include <utf8.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>

namespace engine {

std::string formatText(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = formatTextFrom(format, arguments);
    va_end(arguments);
    return text;
}

std::string formatTextFrom(const char* format, std::va_list arguments) {
    char* buffer = nullptr;
    // After a failure the buffer's value is undefined, so this returns an empty text before
    // anything can own and free it.
    if (vasprintf(&buffer, format, arguments) < 0) {
        return {};
    }
    const std::unique_ptr<char, decltype(&std::free)> owner(buffer, &std::free);
    return buffer;
}

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = U'\xFFFD';
    std::u32string characters;
    while (true) {
        const auto* validEnd = utf8::find_invalid(text.begin(), text.end());
        utf8::unchecked::utf8to32(text.begin(), validEnd, std::back_inserter(characters));
        if (validEnd == text.end()) {
            return characters;
        }
        characters += kReplacement;
        // One byte is skipped at a time, so the bytes E2 82 41, a sequence cut short, read as
        // U+FFFD, U+FFFD, A.
        text = {validEnd + 1, text.end()};
    }
}

// Nothing is checked here, so the character must be a valid code point.
std::string encodeUtf8(char32_t character) {
    std::string bytes;
    utf8::unchecked::append(character, std::back_inserter(bytes));
    return bytes;
}

}  // namespace engine
