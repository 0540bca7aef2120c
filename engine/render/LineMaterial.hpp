#pragma once
// A texture with a scale and an offset, shared by name between line renderers.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.hpp"

namespace eng {

/// One instance per name: scrolling the offset of "laser" scrolls every line that uses it.
class LineMaterial {
public:
    /// The material of that name, made (untextured) on first use.
    static std::shared_ptr<LineMaterial> shared(std::string_view name);

    const std::string& name() const { return name_; }
    /// The repeated picture; none draws plain colour.
    const std::shared_ptr<Sprite>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Sprite> s) { texture_ = std::move(s); }
    /// Repeats of the texture per line width along the line (across it the texture shows once).
    float textureScale() const { return textureScale_; }
    void setTextureScale(float s) { textureScale_ = s; }
    /// Shift of the texture along the line, in repeats; scrolled per frame for moving patterns.
    float textureOffset() const { return textureOffset_; }
    void setTextureOffset(float o) { textureOffset_ = o; }

    explicit LineMaterial(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
    std::shared_ptr<Sprite> texture_;
    float textureScale_ = 1;
    float textureOffset_ = 0;
};

}  // namespace eng
