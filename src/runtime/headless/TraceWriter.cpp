#include "runtime/headless/TraceWriter.h"

#include <cstring>
#include <stdexcept>

#include "runtime/Runtime.h"

namespace rt {

TraceWriter::TraceWriter(const std::string& path, FrameSource frame) : frame_(std::move(frame)) {
    if (!frame_) frame_ = [] { return Runtime::exists() ? Runtime::current().frameNumber() : std::uint64_t{0}; };
    if (path == "-") {
        out_ = stdout;
    } else {
        out_ = std::fopen(path.c_str(), "w");
        if (!out_) throw std::runtime_error("cannot write the trace " + path + ": " + std::strerror(errno));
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
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), out_);
    std::fflush(out_);
}

void TraceWriter::close() {
    if (!out_) return;
    std::fflush(out_);
    if (owned_) std::fclose(out_);
    out_ = nullptr;
}

}  // namespace rt
