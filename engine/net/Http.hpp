#pragma once
// HTTP GET without blocking the frame: requests run inside libcurl and their results are handed
// over on the main thread by `poll()`, once per frame.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace eng::net {

/// Largest body a request accepts; a longer one fails with the error "body too large".
inline constexpr std::size_t kMaxBodyBytes = 64 * 1024;

/// Limits of one request.
struct RequestOptions {
    /// Gives up when no connection stands within this time.
    std::chrono::milliseconds connectTimeout{10'000};
    /// Gives up when the whole answer has not arrived within this time of the start.
    std::chrono::milliseconds totalTimeout{15'000};
};

/// One GET, in flight or finished. Its results change only inside `poll()`.
class Request {
public:
    /// Whether the request finished: answered, failed or cancelled.
    bool done() const { return done_; }
    /// The HTTP status of the answer; 0 while none arrived.
    int status() const { return status_; }
    /// The answer's body; empty until done, and after a failure.
    const std::string& body() const { return body_; }
    /// Why no usable answer came (time-out, refused, "body too large", "cancelled"...); empty
    /// when an answer arrived, whatever its status.
    const std::string& error() const { return error_; }
    /// Done, with no transport error and a status below 400.
    bool ok() const { return done_ && error_.empty() && status_ < 400; }
    /// Stops the request now; it ends done with the error "cancelled". Nothing once done.
    void cancel();
    /// The address asked for.
    const std::string& url() const { return url_; }

private:
    friend class HttpClient;
    explicit Request(std::string url) : url_(std::move(url)) {}
    void finish(int status, std::string body, std::string error);

    std::string url_;
    bool done_ = false;
    int status_ = 0;
    std::string body_;
    std::string error_;
};

/// Starts a GET of `url` (http or https, certificates checked). Never fails at once: a request
/// that cannot start ends done with an error, at the latest at the next poll.
std::shared_ptr<Request> get(std::string url, RequestOptions options = {});

/// Moves every request on without waiting and finishes those that ended. Main thread, once per frame.
void poll();

/// Ends every request in flight (error "shut down") and releases the library's connections.
void shutdown();

}  // namespace eng::net
