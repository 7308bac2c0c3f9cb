#pragma once

// Makes the motions and small scene behaviours known by name; lists every type this folder
// describes.
void register_ui_fx_types();
