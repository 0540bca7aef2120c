#pragma once
// Messages from a game process to the test that watches it, through a pipe. Each message goes out in
// one write of at most PIPE_BUF bytes, so a process killed at any moment leaves whole messages only.
#include <limits.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace kill_test {

/// What a message tells.
enum class Report : char {
    Frame = 'F',         ///< a frame began; the payload is its number
    WriteStarted = 'S',  ///< a statement that changes the store is about to run; the payload is its SQL
    WriteEnded = 'E',    ///< that statement returned
    OpStarted = 'O',     ///< a scripted earn, spend or purchase begins; "holdings before|after"
    OpDone = 'D',        ///< it returned, with the holdings as read back
    Fault = 'X',         ///< the game did something the script did not expect; the payload says what
};

struct Message {
    Report kind;          ///< what it tells
    std::string payload;  ///< its text
};

/// Sends one message; a message too long to go out whole is sent as a fault instead. A closed pipe
/// ends the process (SIGPIPE): nobody watches it any more.
inline void send(int fd, Report kind, std::string_view payload) {
    constexpr std::size_t kHeader = 1 + sizeof(std::uint32_t);
    if (payload.size() + kHeader > PIPE_BUF) {
        send(fd, Report::Fault, "a message too long to send whole");
        return;
    }
    char buffer[PIPE_BUF];
    const auto size = static_cast<std::uint32_t>(payload.size());
    buffer[0] = static_cast<char>(kind);
    std::memcpy(buffer + 1, &size, sizeof size);
    std::memcpy(buffer + kHeader, payload.data(), payload.size());
    const auto total = static_cast<ssize_t>(kHeader + payload.size());
    if (::write(fd, buffer, static_cast<std::size_t>(total)) != total) ::_exit(3);
}

/// The receiving end: collects bytes as they come and hands out whole messages.
class ReportReader {
public:
    explicit ReportReader(int fd) : fd_(fd) {}
    ~ReportReader() { ::close(fd_); }
    ReportReader(const ReportReader&) = delete;
    ReportReader& operator=(const ReportReader&) = delete;

    /// The pipe, to wait on.
    int fd() const { return fd_; }
    /// Reads what is there (waits when nothing is); false once the sender closed the pipe (it exited
    /// or was killed).
    bool fill() {
        char chunk[65536];
        const ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n <= 0) return false;
        bytes_.erase(0, head_);
        head_ = 0;
        bytes_.append(chunk, static_cast<std::size_t>(n));
        return true;
    }
    /// The next whole message read so far.
    std::optional<Message> take() {
        constexpr std::size_t kHeader = 1 + sizeof(std::uint32_t);
        if (bytes_.size() - head_ < kHeader) return std::nullopt;
        std::uint32_t size;
        std::memcpy(&size, bytes_.data() + head_ + 1, sizeof size);
        if (bytes_.size() - head_ < kHeader + size) return std::nullopt;
        Message m{static_cast<Report>(bytes_[head_]), bytes_.substr(head_ + kHeader, size)};
        head_ += kHeader + size;
        if (head_ == bytes_.size()) {
            bytes_.clear();
            head_ = 0;
        }
        return m;
    }

private:
    int fd_;
    std::string bytes_;
    std::size_t head_ = 0;  // where the next message starts in bytes_
};

}  // namespace kill_test
