/*
 * Formats each message on the calling thread, then hands the finished line to one function, which
 * chooses between the sink and the standard error stream under a mutex, so that lines go out one
 * at a time.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "engine/base/Text.h"

namespace engine {
namespace {

std::atomic<bool> showsDebugLines = false;
std::mutex logMutex;
std::function<void(LogLevel, const std::string&)> diversion;

// The sink runs with the lock held, and the mutex is not recursive, so a sink must neither log nor
// call divertLog(). Without a sink, debug lines are dropped unless the log is verbose.
void write(LogLevel level, const std::string& line) {
    const std::scoped_lock lock(logMutex);
    if (diversion) {
        diversion(level, line);
    } else if (level == LogLevel::error) {
        std::fprintf(stderr, "error: %s\n", line.c_str());
    } else if (showsDebugLines) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace

void logDebug(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::debug, formatTextFrom(format, arguments));
    va_end(arguments);
}

void logError(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::error, formatTextFrom(format, arguments));
    va_end(arguments);
}

void setVerbose(bool verbose) {
    showsDebugLines = verbose;
}

void divertLog(std::function<void(LogLevel, const std::string&)> sink) {
    const std::scoped_lock lock(logMutex);
    diversion = std::move(sink);
}

}  // namespace engine
