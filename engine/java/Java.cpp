/*
 * Logs each text bound for Java, then hands the call to the platform's invoke().
 */
#include "engine/java/Java.h"

#include "engine/base/Log.h"

namespace engine {

bool Java::call(const JavaMethod& method, const std::string& text) {
    logDebug("[engine] java %s", text.c_str());
    return invoke(method, text);
}

}  // namespace engine
