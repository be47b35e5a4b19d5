#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/graphics/BitmapData.h"
#include "runtime/platform/Services.h"

namespace test {

// A picture library that keeps a copy of every picture it is given, or refuses them.
class CapturingPictures : public rt::PictureLibrary {
public:
    bool add(const rt::BitmapData& picture, const std::string& nameHint) override {
        if (refuse) return false;
        pictures.push_back(picture.clone());
        names.push_back(nameHint);
        return true;
    }
    bool refuse = false;
    std::vector<std::shared_ptr<rt::BitmapData>> pictures;
    std::vector<std::string> names;
};

}  // namespace test
