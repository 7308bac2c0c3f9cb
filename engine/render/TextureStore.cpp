#include "engine/render/TextureStore.h"

#include <algorithm>

namespace engine::render {

namespace {

// Half the size each way (at least one pixel), each pixel the mean of the two by two it covers.
Picture halved(const Picture& picture) {
    Picture half{std::max(picture.width / 2, 1), std::max(picture.height / 2, 1), {}};
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height * 4);
    const auto at = [&](int x, int y, int channel) -> unsigned {
        x = std::min(x, picture.width - 1);
        y = std::min(y, picture.height - 1);
        return picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * 4 + channel];
    };
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                const unsigned sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                                     at(2 * x, 2 * y + 1, channel) +
                                     at(2 * x + 1, 2 * y + 1, channel);
                half.pixels[(static_cast<std::size_t>(y) * half.width + x) * 4 + channel] =
                    static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

TextureStore::~TextureStore() {
    for (auto& [texture, entry] : by_texture_) {
        if (entry.id) glDeleteTextures(1, &entry.id);
    }
    for (auto& [name, id] : by_name_) {
        if (id) glDeleteTextures(1, &id);
    }
}

GLuint TextureStore::upload(const Picture& picture, bool repeat) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The smaller copies are made here rather than by the driver, whose software renderer first
    // builds a drawing pipeline for it and holds up the first frame by a tenth of a second.
    Picture level = picture;
    for (GLint depth = 0;; ++depth) {
        glTexImage2D(GL_TEXTURE_2D, depth, GL_RGBA8, level.width, level.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, level.pixels.data());
        if (level.width == 1 && level.height == 1) break;
        level = halved(level);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}

GLuint TextureStore::texture(const std::shared_ptr<const Texture>& texture) {
    if (!texture || !texture->has_pixels() || texture->width() <= 0 || texture->height() <= 0) {
        return 0;
    }
    auto found = by_texture_.find(texture.get());
    if (found != by_texture_.end()) {
        if (found->second.source.lock() == texture) return found->second.id;
        if (found->second.id) glDeleteTextures(1, &found->second.id);
        by_texture_.erase(found);
    }
    // The pixels live only for the upload: the card keeps them from then on.
    Picture picture{texture->width(), texture->height(), texture->pixels()};
    const std::size_t expected =
        static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4;
    // One that does not decode is remembered too, so that it is not decoded again every frame.
    const GLuint id = picture.pixels.size() == expected ? upload(picture, false) : 0;
    by_texture_[texture.get()] = {texture, id};
    return id;
}

GLuint TextureStore::sprite(const Sprite& sprite) {
    if (const GLuint id = texture(sprite.texture())) return id;
    return picture(sprite.name());
}

GLuint TextureStore::picture(const std::string& name, bool repeat) {
    auto found = by_name_.find(name);
    if (found != by_name_.end()) return found->second;
    std::string why;
    const auto file = read_picture(art_ / (name + ".png"), why);
    // A name without a picture is remembered too, so the folder is not searched every frame.
    const GLuint id = file ? upload(*file, repeat) : 0;
    by_name_[name] = id;
    return id;
}

GLuint TextureStore::made(const std::string& name, const std::function<Picture()>& make,
                          bool repeat) {
    auto found = by_name_.find(name);
    if (found != by_name_.end()) return found->second;
    return by_name_[name] = upload(make(), repeat);
}

}  // namespace engine::render
