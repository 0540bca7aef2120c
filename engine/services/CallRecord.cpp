/*
 * Builds one JSON object per call and keeps it in memory in call order. With a file set, the
 * record is appended there first, and only that line carries "time", so records read back in
 * memory hold no clock value.
 */
#include "engine/services/CallRecord.hpp"

#include <fmt/format.h>
#include <fmt/std.h>

#include <chrono>
#include <fstream>

#include "engine/core/Log.hpp"

namespace eng::services {

void CallRecord::add(std::string_view op, nlohmann::json fields) {
    nlohmann::json record = {{"op", op}};
    // A member of `fields` named "op" would replace the operation's name, and `of` matches by the
    // final value.
    if (fields.is_object()) record.update(fields);
    if (!file_.empty()) append(record);
    records_.push_back(std::move(record));
}

std::vector<nlohmann::json> CallRecord::of(std::string_view op) const {
    std::vector<nlohmann::json> matching;
    for (const auto& r : records_)
        if (r["op"] == op) matching.push_back(r);
    return matching;
}

void CallRecord::append(const nlohmann::json& record) {
    using namespace std::chrono;
    nlohmann::json line = record;
    line["time"] = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // Taking an error code keeps this from throwing; a folder that could not be made shows up
    // below as a failed stream.
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    // Opened per line: each line is whole on disk before the next call, whatever happens after.
    std::ofstream out(file_, std::ios::app);
    // Invalid UTF-8 in a recorded text is written as the replacement character; the default
    // handler would throw.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
    if (out || writeFailed_) return;
    writeFailed_ = true;  // one line, not one per call
    log::error(fmt::format("cannot append to {}", file_));
}

}  // namespace eng::services
