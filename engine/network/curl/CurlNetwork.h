#pragma once

#include <chrono>
#include <cstddef>
#include <future>
#include <stop_token>
#include <vector>

#include "engine/network/Network.h"

namespace engine {

/// A request that goes beyond either limit fails.
struct HttpLimits {
    /// From the name lookup to the last byte.
    std::chrono::milliseconds time = std::chrono::seconds(10);
    std::size_t bodyBytes = std::size_t{64} * 1024;
};

/// Plain HTTP through libcurl, straight to the host that the URL names: no proxy, no redirection.
/// Each request has a thread of its own, so nothing is set up until one goes out.
class CurlNetwork final : public Network {
public:
    explicit CurlNetwork(const HttpLimits& limits = {});
    /// Abandons the open requests at once; their callbacks never come.
    ~CurlNetwork() override;

    void get(HttpRequest request) override;
    [[nodiscard]] bool isConnected() override;

private:
    HttpLimits limits_;
    std::stop_source closing_;
    std::vector<std::future<void>> transfers_;
};

}  // namespace engine
