/*
 * Serves canned HTTP replies over loopback sockets. An acceptor thread polls the listening socket
 * together with a wake pipe and gives each client its own thread, which reads the request head,
 * hands the path to the handler, writes the reply and closes the connection. Shutdown uses two
 * signals: a byte in the pipe ends the acceptor, and a flag under the mutex with a condition
 * variable releases the connection threads.
 */
#include "support/TestHttpServer.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace testing_support {
namespace {

// A socket bound to 127.0.0.1 at a port the system picks; its port goes to `port`.
int bindLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port was left at 0 for the bind, so getsockname is needed to learn which one was
    // assigned.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

const char* reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

// send may take only part of the bytes, so the loop drops what went out and retries with the rest;
// an error abandons the remainder.
void sendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // No SIGPIPE when the client hung up early (it refuses bodies over its cap).
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

}  // namespace

TestHttpServer::TestHttpServer(Handler handler) : handler_(std::move(handler)) {
    listenFd_ = bindLoopback(port_);
    // Any failed step leaves listenFd_ at -1, which listening() reports, and starts no thread.
    if (listenFd_ < 0 || ::listen(listenFd_, 16) != 0 || ::pipe2(wake_, O_CLOEXEC) != 0) {
        if (listenFd_ >= 0) ::close(listenFd_);
        listenFd_ = -1;
        return;
    }
    acceptor_ = std::thread([this] { acceptLoop(); });
}

TestHttpServer::~TestHttpServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    if (acceptor_.joinable()) {
        [[maybe_unused]] auto n = ::write(wake_[1], "x", 1);
        // Only the acceptor appends to connections_, so it must be finished before the list is
        // walked without a lock.
        acceptor_.join();
    }
    for (auto& t : connections_) t.join();
    // Closed last, once no thread can still be polling them.
    for (int fd : {listenFd_, wake_[0], wake_[1]})
        if (fd >= 0) ::close(fd);
}

std::string TestHttpServer::url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

int TestHttpServer::closedPort() {
    int port = 0;
    const int fd = bindLoopback(port);
    if (fd >= 0) ::close(fd);
    return port;
}

void TestHttpServer::acceptLoop() {
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        // Checked before accepting, so a stop wins over a client that is waiting at the same
        // moment.
        if (fds[1].revents) return;
        const int client = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) connections_.emplace_back([this, client] { serve(client); });
    }
}

void TestHttpServer::serve(int fd) {
    std::string request;
    char buffer[4096];
    // Searches everything received so far, so a blank line split across two reads is still found.
    while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        // The 50 ms timeout lets a silent client's thread notice the stop; otherwise the
        // destructor's join would hang.
        if (::poll(&p, 1, 50) == 0) {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            continue;
        }
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        request.append(buffer, static_cast<std::size_t>(got));
    }
    const std::size_t start = request.find(' ');
    // Keeps npos when there is no first space, since npos + 1 would wrap to 0. "GET /x HTTP/1.1"
    // gives "/x".
    const std::size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    if (end != std::string::npos) {
        ++requests_;
        const Reply reply = handler_(request.substr(start + 1, end - start - 1));
        if (reply.hang) {
            std::unique_lock lock(mutex_);
            // The predicate also covers a stop signalled before this wait began.
            stopped_.wait(lock, [this] { return stopping_; });
        } else {
            std::string head = fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\n", reply.status, reason(reply.status));
            if (reply.sendLength) head += fmt::format("Content-Length: {}\r\n", reply.body.size());
            sendAll(fd, head + "\r\n");
            sendAll(fd, reply.body);
        }
    }
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

}  // namespace testing_support
