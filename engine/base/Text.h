// Formatting, and UTF-8. An invalid sequence reads as U+FFFD and leaves the rest of a text intact.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace engine {

[[gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string formatTextFrom(const char* format,
                                                         std::va_list arguments);

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(char32_t character);

}  // namespace engine
