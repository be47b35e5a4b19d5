#pragma once
#include <string>

namespace rt {

// Runtime names of unnamed objects: "instance1", "instance2", … counted per launch so
// that a repeated run names its objects alike.
class InstanceNames {
public:
    static std::string next() { return "instance" + std::to_string(++counter_); }
    static void reset() { counter_ = 0; }
    static bool isRuntimeName(const std::string& name) { return name.rfind("instance", 0) == 0; }

private:
    static inline unsigned long counter_ = 0;
};

}  // namespace rt
