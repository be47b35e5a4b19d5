/*
 * Writes each trace record as one line of JSON, stamped with the frame number. A failed write does
 * not stop the run: the first reason is kept in failure_, and close() reports it.
 */
#include "runtime/headless/TraceWriter.h"

#include <cstring>
#include <stdexcept>

#include "runtime/Runtime.h"
#include "runtime/headless/Quote.h"

namespace rt {

TraceWriter::TraceWriter(const std::string& path, FrameSource frame) : frame_(std::move(frame)) {
    if (!frame_) frame_ = [] { return Runtime::exists() ? Runtime::current().frameNumber() : std::uint64_t{0}; };
    if (path == "-") {
        // Standard output is only borrowed: owned_ stays false, so close() flushes it without
        // closing it.
        out_ = stdout;
    } else {
        out_ = std::fopen(path.c_str(), "w");
        if (!out_) throw std::runtime_error("cannot write the trace " + shortQuote(path) + ": " + std::strerror(errno));
        owned_ = true;
    }
}

TraceWriter::~TraceWriter() { close(); }

void TraceWriter::record(const std::string& kind, nlohmann::json fields) {
    if (!out_) return;
    nlohmann::ordered_json line;
    line["frame"] = frame_();
    line["kind"] = kind;
    if (fields.is_object())
        for (auto& [key, value] : fields.items()) line[key] = value;
    // Text that is not valid UTF-8 gets replacement characters; by default dump would throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    // A full disk shows at the flush at the latest; the run goes on, but ends as failed.
    if (std::fwrite(text.data(), 1, text.size(), out_) != text.size() || std::fflush(out_) != 0) noteFailure();
}

void TraceWriter::noteFailure() {
    if (failure_.empty()) failure_ = std::strerror(errno ? errno : EIO);
}

bool TraceWriter::close() {
    if (!out_) return failure_.empty();
    if (std::fflush(out_) != 0) noteFailure();
    if (owned_ && std::fclose(out_) != 0) noteFailure();
    // Makes a second close(), such as the destructor's, do nothing and lets record() drop what
    // comes later.
    out_ = nullptr;
    return failure_.empty();
}

}  // namespace rt
