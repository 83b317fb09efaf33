#include <curl/curl.h>

#include "engine/base/Handle.h"
#include "engine/network/Network.h"

namespace engine {

std::string percentEncoded(std::string_view text) {
    // Given a length of 0, the library would look for a terminator instead.
    if (text.empty()) {
        return {};
    }
    const Handle<char, curl_free> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    return encoded ? encoded.get() : "";
}

}  // namespace engine
