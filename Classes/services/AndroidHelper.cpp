/*
 * Passes text commands and yes-or-no questions to the Java part, and copies Java strings into
 * native memory. Both calls check first that the Java method exists, so a missing one ends in a
 * log line instead of a failed call.
 */
#include "Classes/services/AndroidHelper.h"

#include "engine/base/Log.h"
#include "engine/java/Java.h"

using engine::java;
using engine::logDebug;

namespace {

constexpr const char* kJniUtils = "com.vornhelix.RuBiToNa.utils.JniUtils";
constexpr engine::JavaMethod kCallJava{kJniUtils, "callJava", "(Ljava/lang/String;)V"};
constexpr engine::JavaMethod kCallLanguage{kJniUtils, "callLanguage", "(Ljava/lang/String;)Z"};

/// A local reference, or null with an exception pending.
jbyteArray utf8BytesOf(JNIEnv& env, jstring text) {
    jmethodID getBytes =
        env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    // JNI forbids further calls like these while an exception is pending, so the chain stops at
    // the first null.
    jstring charset = getBytes == nullptr ? nullptr : env.NewStringUTF("UTF-8");
    if (charset == nullptr) {
        return nullptr;
    }
    return static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, charset));
}

}  // namespace

void AndroidHelper::callJava(const std::string& command) {
    if (!java().has(kCallJava)) {
        logDebug("jni->callJava does not exist: %s", command.c_str());
        return;
    }
    logDebug("jni->callJava begins: %s", command.c_str());
    java().call(kCallJava, command);
    logDebug("jni->callJava has ended");
}

bool AndroidHelper::callLanguage(const std::string& question) {
    bool answer = true;
    if (java().has(kCallLanguage)) {
        logDebug("jni->%s/callJni:此函数存在", kJniUtils);
        answer = java().call(kCallLanguage, question);
    } else {
        logDebug("jni->%s/callJni:此函数不存在", kJniUtils);
    }
    logDebug("jni-java函数执行完毕");
    return answer;
}

std::unique_ptr<char[]> AndroidHelper::jstringToChar(JNIEnv* env, jstring text) {
    // One each for the string's class, the charset name and the byte array.
    constexpr jint kLocalReferences = 3;
    std::unique_ptr<char[]> copy;
    if (text != nullptr && env->PushLocalFrame(kLocalReferences) == JNI_OK) {
        jbyteArray bytes = utf8BytesOf(*env, text);
        // After an exception there is no array to measure, so the check has to come first.
        const jsize length = env->ExceptionCheck() == JNI_TRUE ? 0 : env->GetArrayLength(bytes);
        if (length > 0) {
            // The new array is zero-filled, so the extra char is the terminator: three bytes take
            // four chars.
            copy = std::make_unique<char[]>(static_cast<std::size_t>(length) + 1);
            env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(copy.get()));
        }
        env->PopLocalFrame(nullptr);
    }
    // Any failure above ends here as a plain null, with no exception left for the caller.
    env->ExceptionClear();
    return copy;
}
