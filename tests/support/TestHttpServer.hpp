#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 at a free port, for tests of the HTTP client. Each
// connection is served on its own thread, so a handler may wait for other requests.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace testing_support {

class TestHttpServer {
public:
    /// What the server does with one request.
    struct Reply {
        int status = 200;
        std::string body;
        /// Sends a Content-Length header; otherwise the body ends when the connection closes.
        bool sendLength = true;
        /// Reads the request and never answers (until the server stops).
        bool hang = false;
    };
    /// Makes the reply to a request for `path`; called on the connection's thread.
    using Handler = std::function<Reply(const std::string& path)>;

    explicit TestHttpServer(Handler handler);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    /// Whether the server listens.
    bool listening() const { return listenFd_ >= 0; }
    /// The address of `path` ("/x") on this server.
    std::string url(std::string_view path) const;
    /// Requests received so far.
    int requests() const { return requests_; }

    /// A port on 127.0.0.1 that nobody listens on.
    static int closedPort();

private:
    void acceptLoop();
    void serve(int fd);

    Handler handler_;
    int listenFd_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace testing_support
