#pragma once
#include <cstdint>
#include <unordered_map>

namespace rt {

class DisplayObject;
class Shape;
class Text;

// Fingerprints of what art looks like, shared by the raster cache (which pictures
// can be reused) and the damage tracker (which pixels must be drawn again). They
// name what is seen, not which object shows it.
std::uint64_t mix(std::uint64_t h, std::uint64_t v);
std::uint64_t bitsOf(double v);
// Changes whenever a shape's look changes: its commands, or the pixels of a bitmap
// it is painted with.
std::uint64_t shapeKey(const Shape& s);
std::uint64_t textKey(const Text& t);
// How a child shows in its parent (placement, alpha, content), or false when it
// takes part in masking (its look then depends on objects elsewhere in the tree).
bool childKey(const DisplayObject& k, std::uint64_t& h);
// Everything a container's children show.
bool subtreeKey(const DisplayObject& o, std::uint64_t& h);

// While one lives (on this thread), each holder's subtree key is worked out once and
// remembered: drawing a frame changes nothing that shows, and each holder above a
// piece, and each run of siblings, asks again for the keys of all that lies below.
class RememberedKeys {
public:
    RememberedKeys();
    ~RememberedKeys();
    RememberedKeys(const RememberedKeys&) = delete;
    RememberedKeys& operator=(const RememberedKeys&) = delete;

private:
    friend bool subtreeKey(const DisplayObject& o, std::uint64_t& h);
    struct Key {
        bool keyed;
        std::uint64_t value;
    };
    std::unordered_map<const DisplayObject*, Key> keys_;
    RememberedKeys* outer_;
};

}  // namespace rt
