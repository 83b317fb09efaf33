// Lets BridgeProbe.java reach the parts of the bridge that no screen of the game reaches.
#include "Classes/services/AndroidHelper.h"
#include "engine/java/jni/JniJava.h"

engine::Java& engine::java() {
    static JniJava bridge;
    return bridge;
}

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    engine::JniJava::setVirtualMachine(machine);
    return JNI_VERSION_1_4;
}

JNIEXPORT jbyteArray JNICALL Java_BridgeProbe_bytesOf(JNIEnv* env, jclass, jstring text) {
    const auto bytes = AndroidHelper::jstringToChar(env, text);
    if (!bytes) {
        return nullptr;
    }
    const auto length = static_cast<jsize>(std::char_traits<char>::length(bytes.get()));
    jbyteArray copy = env->NewByteArray(length);
    env->SetByteArrayRegion(copy, 0, length, reinterpret_cast<const jbyte*>(bytes.get()));
    return copy;
}

/// Makes all the calls without returning to Java in between, as the game does. Answers with the
/// last one's result.
JNIEXPORT jboolean JNICALL Java_BridgeProbe_callInTurn(JNIEnv* env, jclass, jstring text,
                                                       jobjectArray names) {
    const auto argument = AndroidHelper::jstringToChar(env, text);
    bool answer = false;
    for (jsize i = 0; i < env->GetArrayLength(names); ++i) {
        const auto name = AndroidHelper::jstringToChar(
            env, static_cast<jstring>(env->GetObjectArrayElement(names, i)));
        answer = engine::java().call({"BridgeProbe", name.get(), "(Ljava/lang/String;)Z"},
                                     argument ? argument.get() : "");
    }
    return answer ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_BridgeProbe_askLanguage(JNIEnv*, jclass) {
    return AndroidHelper::callLanguage("") ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
