#pragma once

// Makes the scene builders' own components known by name; lists every type this folder
// describes.
void register_scenes_types();
