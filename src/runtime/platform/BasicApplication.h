#pragma once
#include <string>

#include "runtime/core/Trace.h"
#include "runtime/platform/Services.h"

namespace rt {

// The application's identity and its exit request, which the main loop honours.
class BasicApplication : public Application {
public:
    explicit BasicApplication(std::string id) : id_(std::move(id)) {}
    std::string id() const override { return id_; }
    void requestExit() override {
        exit_ = true;
        trace("exit");
    }
    bool exitRequested() const override { return exit_; }
    void clearExitRequest() override { exit_ = false; }

private:
    std::string id_;
    bool exit_ = false;
};

}  // namespace rt
