#include "engine/render/TextureStore.h"

namespace engine::render {

TextureStore::~TextureStore() {
    for (auto& [texture, entry] : by_texture_) glDeleteTextures(1, &entry.id);
    for (auto& [name, id] : by_name_) {
        if (id) glDeleteTextures(1, &id);
    }
}

GLuint TextureStore::upload(const Picture& picture, bool repeat) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}

GLuint TextureStore::texture(const std::shared_ptr<const Texture>& texture) {
    if (!texture) return 0;
    const std::size_t expected = static_cast<std::size_t>(texture->width()) *
                                 static_cast<std::size_t>(texture->height()) * 4;
    if (texture->width() <= 0 || texture->height() <= 0 || texture->pixels().size() != expected) {
        return 0;
    }
    auto found = by_texture_.find(texture.get());
    if (found != by_texture_.end()) {
        if (found->second.source.lock() == texture) return found->second.id;
        glDeleteTextures(1, &found->second.id);
        by_texture_.erase(found);
    }
    const GLuint id = upload({texture->width(), texture->height(), texture->pixels()}, false);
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
