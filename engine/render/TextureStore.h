#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <epoxy/gl.h>

#include "engine/render/PictureFiles.h"
#include "engine/ui/Graphics.h"

namespace engine::render {

// The pictures on the graphics card: the engine's textures as they come, and sprites found by
// name among the picture files of the art folder ("blood_1" is art/blood_1.png).
class TextureStore {
public:
    explicit TextureStore(std::filesystem::path art_folder) : art_(std::move(art_folder)) {}
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // Uploaded the first time it is asked for; 0 for no texture, or one without pixels.
    GLuint texture(const std::shared_ptr<const Texture>& texture);
    // The sprite's own pixels, else the picture file named after it; 0 when there is neither.
    GLuint sprite(const Sprite& sprite);
    // A picture file of the art folder by name, repeated when drawn past its edges.
    GLuint picture(const std::string& name, bool repeat = false);
    // Pixels made in code, made the first time the name is asked for and kept under it.
    GLuint made(const std::string& name, const std::function<Picture()>& make, bool repeat = true);

    static GLuint upload(const Picture& picture, bool repeat);

private:
    std::filesystem::path art_;
    struct Uploaded {
        // A texture released and another made at its address is a new texture.
        std::weak_ptr<const Texture> source;
        GLuint id;
    };
    std::map<const Texture*, Uploaded> by_texture_;
    std::map<std::string, GLuint> by_name_;
};

}  // namespace engine::render
