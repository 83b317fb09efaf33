#pragma once

#include <functional>
#include <string>

#include "engine/network/Network.h"
#include "engine/scene/Node.h"

/// Finds out whether the device is in mainland China: it asks one web service for the device's
/// address and another where that address is. A clear answer is saved, and never asked for again.
class IpAndAreaTools : public engine::Node {
public:
    /// Each is HOST or HOST:PORT. Without one its request fails at once.
    struct Hosts {
        std::string ipEcho{};
        std::string geolocation{};
    };

    /// The verdict is valid during the call only. Any failure gives false.
    using Callback = std::function<void(engine::Node* sender, const bool* verdict)>;

    static void setHosts(Hosts hosts);

    /// Calls back exactly once: at once if the verdict is saved, otherwise after the replies.
    void isInChina(Callback callback);
    template <class Target>
    void isInChina(Target& target, void (Target::*callback)(engine::Node*, const bool*)) {
        isInChina(std::bind_front(callback, &target));
    }

    /// The saved verdict.
    static bool isCanShow();
    static void httpRequest(const std::string& url);
    /// Handles a reply like `requesteCompleted`, with this object as the verdict's sender.
    void requestCompleted(engine::Node* sender, const engine::HttpResponse* response);
};

/// Handles the reply of either service.
void requesteCompleted(engine::Network* client, const engine::HttpResponse* response);
