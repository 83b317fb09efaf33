// The log, in printf's manner. Any thread may write to it.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { debug, error };

[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

/// Whether debug lines reach the standard error stream. Errors always do.
void setVerbose(bool verbose);

/// Sends every line to `sink` instead of the standard error stream; an empty sink undoes that.
void divertLog(std::function<void(LogLevel, const std::string& line)> sink);

}  // namespace engine
