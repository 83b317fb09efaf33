// The library's entry points, which are the same wherever Java loads it.
#include "host/Main.h"

#include "Classes/AppDelegate.h"
#include "Classes/services/GameConfig.h"
#include "Classes/services/PlatformUtil.h"
#include "engine/base/Log.h"
#include "engine/java/jni/JniJava.h"
#include "engine/time/MainThread.h"

engine::Application& applicationInit(JNIEnv* /*env*/, jobject /*caller*/) {
    engine::logDebug("main: applicationInit");
    static auto* const delegate = new AppDelegate;
    return *delegate;
}

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    engine::JniJava::setVirtualMachine(machine);
    return JNI_VERSION_1_4;
}

// Java calls these three on any thread and at any time, even before start-up.

JNIEXPORT void JNICALL Java_com_vornhelix_RuBiToNa_utils_JniUtils_addScore(JNIEnv*, jclass,
                                                                           jint coins) {
    engine::postToMainThread([coins] { PlatformUtil::callbackAddCoin(coins); });
}

JNIEXPORT void JNICALL Java_com_vornhelix_RuBiToNa_utils_JniUtils_pauseGame(JNIEnv*, jclass) {
    PlatformUtil::adsMoGoInterstitialAdWillPresent();
}

JNIEXPORT jboolean JNICALL Java_com_vornhelix_RuBiToNa_utils_JniUtils_isMainScene(JNIEnv*, jclass) {
    return GameConfig::isMenuShowing() ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
