#pragma once

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/TextFile.h"

// The languages the game speaks. Language number N is the file at position N of this list, under
// data/languages/ and named after its stem ("arabic.xml"); number 0 has no file, so a fresh
// install, which has chosen nothing yet, reads every label in English.
namespace game_languages {

// "" for a number without a language.
const std::vector<std::string>& stems();
std::vector<engine::TextFileRef> files();
// The flag's picture of a language, drawn by the art scripts: "flag_arabic".
std::string flag_sprite(const std::string& stem);
// The string tables' manager; it must come before the labels of its first scene so that they
// find it when they wake.
engine::SceneObject& manager(engine::Scene& scene);

}  // namespace game_languages
