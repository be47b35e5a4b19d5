#pragma once
#include <string>

#include "runtime/platform/Services.h"

namespace rt {

// Opens web addresses with the desktop's handler. The address goes to the program as one
// argument (no shell ever sees it), only http and https are accepted, and the program is
// not waited for: it is started from a short-lived intermediate process, so it never
// becomes a zombie of ours and the frame is not held up.
class SpawnUrlOpener : public UrlOpener {
public:
    explicit SpawnUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    bool open(const std::string& address) override;

    // Whether an address is one we hand to a browser at all.
    static bool acceptable(const std::string& address);

private:
    std::string program_;
};

}  // namespace rt
