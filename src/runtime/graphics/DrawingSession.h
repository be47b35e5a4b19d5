#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/graphics/Graphics.h"

namespace rt {

// What one piece of art drew the first time it was built: one drawing per shape,
// in the order the shapes were made, and a fingerprint of every drawing call.
struct SharedDrawings {
    bool recorded = false;
    bool shareable = true;  // false once an instance came out drawn differently
    std::vector<std::shared_ptr<const Drawing>> drawings;
    std::uint64_t fingerprint = 0;
};

// While a piece of art builds one instance, the shapes made for it join the
// innermost open session. The first build records their drawings. Later builds
// give each new shape its recorded drawing at once, and the art's drawing calls
// on it only add to a fingerprint, which must come out as the first build's: art
// that draws differently from one instance to the next (from game state, say) is
// caught that way, and its instance must be built again without sharing.
// A session without a record is a barrier: shapes made inside it share nothing.
class DrawingSession {
public:
    explicit DrawingSession(SharedDrawings* record);
    ~DrawingSession();
    DrawingSession(const DrawingSession&) = delete;
    DrawingSession& operator=(const DrawingSession&) = delete;

    // Ends the build; true when the instance may stand as built.
    bool finish();

    // A shape has just been made: it joins the innermost session, if any.
    static void enlist(Graphics& g);
    // Drawing calls on a member. True when the call must not change the drawing
    // (it was recorded already).
    bool skip(const Graphics& g, const GraphicsCommand& command);
    bool skip(const Graphics& g, const std::string& svgPathData);
    bool skip(const Graphics& g, const std::vector<GraphicsCommand>& commands);
    bool skipClear(const Graphics& g);
    // A member is going away before the build ends.
    void forget(const Graphics& g);

private:
    std::size_t indexOf(const Graphics& g) const;
    void note(const Graphics& g, std::uint64_t hash);
    void detach();

    SharedDrawings* record_;
    bool replaying_;
    bool failed_ = false;
    bool finished_ = false;
    std::uint64_t fingerprint_ = 0x6A09E667F3BCC908ull;
    std::vector<Graphics*> members_;
    DrawingSession* outer_;
};

// A fingerprint of one drawing command, from its values (a bitmap counts by identity).
std::uint64_t commandHash(const GraphicsCommand& command);

}  // namespace rt
