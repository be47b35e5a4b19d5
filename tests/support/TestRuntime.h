#pragma once
#include <memory>

#include "runtime/Runtime.h"

namespace test {

// A runtime with headless services, a 720x1280 stage and a fixed seed.
class TestRuntime {
public:
    explicit TestRuntime(rt::RuntimeConfig config = {});
    rt::Runtime& runtime() { return *runtime_; }
    rt::Stage& stage() { return runtime_->stage(); }
    void frames(int n = 1);
    // Press and release at a stage point, one frame each (as a player's tap).
    void tap(double x, double y);
    void tap(const rt::DisplayObject& target);

private:
    std::unique_ptr<rt::Runtime> runtime_;
};

}  // namespace test
