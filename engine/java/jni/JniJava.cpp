/*
 * Finds and calls static Java methods through JNI. Both has() and invoke() build a short-lived
 * Lookup, which fetches the calling thread's environment, opens a local reference frame and
 * resolves class and method anew. Its destructor undoes all that, so nothing is cached but the
 * machine pointer.
 */
#include "engine/java/jni/JniJava.h"

#include <algorithm>
#include <atomic>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

std::atomic<JavaVM*> virtualMachine = nullptr;

/// The virtual machine's own "UTF" functions speak a dialect that garbles emoji and rare hanzi.
std::vector<jchar> utf16Of(std::string_view text) {
    std::vector<jchar> units;
    for (const char32_t character : decodeUtf8(text)) {
        if (character < 0x10000) {
            units.push_back(static_cast<jchar>(character));
        } else {
            // A surrogate pair: U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give 0xD83D.
            // The lower ten bits, 0x200, give 0xDE00; the subtraction does not touch them.
            units.push_back(static_cast<jchar>(0xD800 + ((character - 0x10000) >> 10U)));
            units.push_back(static_cast<jchar>(0xDC00 + (character & 0x3FFU)));
        }
    }
    return units;
}

/// A method as the calling thread finds it. Its references and any exception end with it.
class Lookup {
public:
    explicit Lookup(const JavaMethod& method) : method_(method) {
        // One for the class and one for the string argument in call().
        constexpr jint kLocalReferences = 2;
        JavaVM* machine = virtualMachine;
        if (machine == nullptr ||
            machine->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_4) != JNI_OK) {
            return;
        }
        hasFrame_ = env_->PushLocalFrame(kLocalReferences) == JNI_OK;
        // FindClass wants slashes, so `a.b.C` becomes `a/b/C`.
        std::string path = method.className;
        std::ranges::replace(path, '.', '/');
        class_ = hasFrame_ ? env_->FindClass(path.c_str()) : nullptr;
        if (class_ != nullptr) {
            id_ = env_->GetStaticMethodID(class_, method.name, method.signature);
        }
    }
    Lookup(const Lookup&) = delete;
    Lookup& operator=(const Lookup&) = delete;
    ~Lookup() {
        // A failed search for the class or method leaves an exception pending, and most JNI
        // functions must not be called while there is one.
        if (env_ != nullptr) {
            env_->ExceptionClear();
        }
        if (hasFrame_) {
            env_->PopLocalFrame(nullptr);
        }
    }

    [[nodiscard]] bool found() const { return id_ != nullptr; }

    [[nodiscard]] bool call(std::string_view text) const {
        const std::vector<jchar> units = utf16Of(text);
        bool answer = false;
        if (jstring argument = env_->NewString(units.data(), static_cast<jsize>(units.size()))) {
            // A signature ends with the return type: `(Ljava/lang/String;)Z` is boolean, one that
            // ends in `V` is void.
            if (std::string_view(method_.signature).ends_with('Z')) {
                answer = env_->CallStaticBooleanMethod(class_, id_, argument) != JNI_FALSE;
            } else {
                env_->CallStaticVoidMethod(class_, id_, argument);
            }
        }
        // Also covers NewString running out of memory, where the method was never called.
        if (env_->ExceptionCheck() == JNI_TRUE) {
            logError("%s.%s failed", method_.className, method_.name);
            env_->ExceptionDescribe();
            return false;
        }
        return answer;
    }

private:
    JavaMethod method_;
    JNIEnv* env_ = nullptr;
    bool hasFrame_ = false;
    jclass class_ = nullptr;
    jmethodID id_ = nullptr;
};

}  // namespace

void JniJava::setVirtualMachine(JavaVM* machine) {
    virtualMachine = machine;
}

bool JniJava::has(const JavaMethod& method) {
    return Lookup(method).found();
}

bool JniJava::invoke(const JavaMethod& method, const std::string& text) {
    const Lookup lookup(method);
    return lookup.found() && lookup.call(text);
}

}  // namespace engine
