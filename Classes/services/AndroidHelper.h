#pragma once

#include <jni.h>

#include <memory>
#include <string>

/// The calls into `JniUtils`, the app's Java part.
class AndroidHelper {
public:
    AndroidHelper() = delete;

    /// Sends a command. If the Java part cannot take it, it is logged and dropped.
    static void callJava(const std::string& command);
    /// Asks a question. A Java part that cannot take it counts as saying yes.
    static bool callLanguage(const std::string& question);
    /// The string's UTF-8 bytes and a terminator, or null for an empty string.
    static std::unique_ptr<char[]> jstringToChar(JNIEnv* env, jstring text);
};
