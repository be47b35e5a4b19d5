/*
 * Keeps a clip's scaleX swinging by chaining tweens: beat starts one, and its completion calls
 * beat again with the direction flipped.
 */
#include "com/utils/WingFlap.h"

#include "runtime/Runtime.h"

namespace game {

namespace {
class Flap : public std::enable_shared_from_this<Flap> {
public:
    explicit Flap(const std::shared_ptr<rt::DisplayObject>& wings) : wings_(wings) {}
    void beat() {
        auto wings = wings_.lock();
        if (!wings) return;
        double to = folding_ ? 0.5 : 1;
        folding_ = !folding_;
        // The callback holds the flap weakly; a strong pointer could form a cycle through step_.
        step_ = rt::tweens().to(wings, 1, {{"scaleX", to}}, [self = weak_from_this()] {
            if (auto flap = self.lock()) flap->beat();
        });
    }
    void end() { step_.reset(); }

private:
    std::weak_ptr<rt::DisplayObject> wings_;
    rt::Handle step_;
    bool folding_ = true;
};
}  // namespace

rt::Handle startWingFlap(const std::shared_ptr<rt::DisplayObject>& wings) {
    if (!wings) return {};
    auto flap = std::make_shared<Flap>(wings);
    flap->beat();
    // The handle's closure is what keeps the flap alive between beats.
    return rt::Handle([flap] { flap->end(); });
}

}  // namespace game
