#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/display/DisplayObject.h"

namespace rt {

enum class TextAlign { Left, Centre, Right };

struct TextFormat {
    double size = 32;
    std::uint32_t color = 0x6B3B7A;
    TextAlign align = TextAlign::Left;
    double outlineWidth = 0;  // 0: no outline
    std::uint32_t outlineColor = 0xFFFFFF;
    double lineSpacing = 1.15;  // times the size
};

// A text field in the bundled font. Lines break at '\n'; with a box width the
// lines align within it, otherwise around x = 0 as the alignment says.
class Text : public DisplayObject {
public:
    Text() = default;
    Text(std::string text, TextFormat format) : text_(std::move(text)), format_(format) {}
    DisplayKind kind() const override { return DisplayKind::Text; }

    const std::string& text() const { return text_; }
    void setText(std::string t) {
        if (t != text_) text_ = std::move(t), bounds_.reset(), touch();
    }
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& f) { format_ = f, bounds_.reset(), touch(); }
    double boxWidth() const { return boxWidth_; }
    void setBoxWidth(double w) { boxWidth_ = w, bounds_.reset(), touch(); }

    Rect contentBounds() const override;

private:
    std::string text_;
    TextFormat format_;
    double boxWidth_ = 0;
    // Laid out once for as long as the text, its format and its box stay: a title's
    // bounds are asked for every frame something near it moves.
    mutable std::optional<Rect> bounds_;
};

}  // namespace rt
