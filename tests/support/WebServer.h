#pragma once

#include <httplib.h>

#include <chrono>
#include <csignal>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/time/MainThread.h"

/// Runs what other threads post until `done`, and returns whether that came in good time.
template <class Condition>
bool awaitPostedWork(Condition done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::runPostedWork();
    }
    return done();
}

/// A real HTTP server on loopback, which answers every request in the same way.
class WebServer {
public:
    struct Reply {
        enum class Manner { whole, never, endless, cutShort };

        std::string body{};
        int status = 200;
        Manner manner = Manner::whole;
    };

    /// Nothing listens on this port.
    static constexpr const char* kRefusingHost = "127.0.0.1:1";

    explicit WebServer(Reply reply) : reply_(std::move(reply)) {
        // Clients hang up on it.
        std::signal(SIGPIPE, SIG_IGN);
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            remember(request.target);
            answer(response);
        });
        host_ = "127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        listener_ = std::jthread([this] { server_.listen_after_bind(); });
        // A server that is told to stop before it runs never does.
        while (!server_.is_running()) {
            std::this_thread::yield();
        }
    }
    ~WebServer() {
        closing_.set_value();
        server_.stop();
    }

    [[nodiscard]] const std::string& host() const { return host_; }
    [[nodiscard]] std::string url() const { return "http://" + host_ + '/'; }
    /// The paths and queries asked for so far, as they were sent.
    [[nodiscard]] std::vector<std::string> requests() const {
        const std::scoped_lock lock(mutex_);
        return requests_;
    }

private:
    void remember(const std::string& target) {
        const std::scoped_lock lock(mutex_);
        requests_.push_back(target);
    }

    void answer(httplib::Response& response) const {
        const std::string& body = reply_.body;
        response.status = reply_.status;
        switch (reply_.manner) {
            case Reply::Manner::whole:
                response.set_content(body, "text/plain");
                break;
            case Reply::Manner::never:
                closed_.wait();
                break;
            case Reply::Manner::endless:
                response.set_chunked_content_provider(
                    "text/plain", [&body](std::size_t /*offset*/, httplib::DataSink& sink) {
                        return sink.write(body.data(), body.size());
                    });
                break;
            case Reply::Manner::cutShort:
                response.set_content_provider(
                    body.size() + 1, "text/plain",
                    [&body](std::size_t offset, std::size_t /*length*/, httplib::DataSink& sink) {
                        return offset == 0 && sink.write(body.data(), body.size());
                    });
                break;
        }
    }

    const Reply reply_;
    std::string host_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::promise<void> closing_;
    std::shared_future<void> closed_ = closing_.get_future();
    httplib::Server server_;
    std::jthread listener_;
};
