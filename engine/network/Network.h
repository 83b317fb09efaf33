// The web, as far as the game needs it: GET requests that never hold up a frame.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct HttpResponse {
    /// The request's tag.
    std::string tag{};
    /// Whether a whole reply arrived, within the limits of time and size.
    bool succeeded = false;
    int status = 0;
    std::string body{};
};

struct HttpRequest {
    /// An empty or malformed URL fails without contacting anybody.
    std::string url;
    std::string tag;
    /// Called exactly once, later and on the main thread, unless the program ends first.
    std::function<void(const HttpResponse&)> onResponse;
};

class Network {
public:
    virtual ~Network() = default;

    /// Starts a GET request and returns at once.
    virtual void get(HttpRequest request) = 0;
    /// Whether the device has a connection, judged without sending anything.
    [[nodiscard]] virtual bool isConnected() = 0;
};

Network& network();

/// The text as the value of a URL's query.
std::string percentEncoded(std::string_view text);

}  // namespace engine
