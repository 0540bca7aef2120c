#pragma once
// What a stand-in was asked, kept in order for tests and, when given a file, appended to it as
// one JSON line per call.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace eng::services {

class CallRecord {
public:
    /// Keeps the records in memory only.
    CallRecord() = default;
    /// Also appends each record to `file` as one JSON line with its Unix time in ms under "time"
    /// (the folder is made when missing).
    explicit CallRecord(std::filesystem::path file) : file_(std::move(file)) {}

    /// Records one call: {"op": op} plus the members of `fields`.
    void add(std::string_view op, nlohmann::json fields = nlohmann::json::object());
    /// Every record so far, oldest first.
    const std::vector<nlohmann::json>& all() const { return records_; }
    /// The records of one operation, oldest first.
    std::vector<nlohmann::json> of(std::string_view op) const;
    /// The file the records go to; empty when they stay in memory.
    const std::filesystem::path& file() const { return file_; }

private:
    void append(const nlohmann::json& record);

    std::filesystem::path file_;
    std::vector<nlohmann::json> records_;
    bool writeFailed_ = false;
};

/// The file `name` in `dir`; empty (records kept in memory) when `dir` is empty.
inline std::filesystem::path recordFile(const std::filesystem::path& dir, std::string_view name) {
    return dir.empty() ? std::filesystem::path() : dir / name;
}

}  // namespace eng::services
