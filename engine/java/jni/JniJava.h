#pragma once

#include <jni.h>

#include "engine/java/Java.h"

namespace engine {

/// The bridge to a real virtual machine, for any thread that Java has started. A call leaves
/// neither a local reference nor an exception behind: the main thread does not return to Java,
/// which would tidy up, until the game is over.
class JniJava final : public Java {
public:
    /// For `JNI_OnLoad`. Until then every method is missing.
    static void setVirtualMachine(JavaVM* machine);

    [[nodiscard]] bool has(const JavaMethod& method) override;

private:
    bool invoke(const JavaMethod& method, const std::string& text) override;
};

}  // namespace engine
