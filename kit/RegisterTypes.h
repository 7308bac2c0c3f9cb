#pragma once

namespace kit {

// Makes the shooter kit's components known by name; lists every type this folder describes.
void register_kit_types();

}  // namespace kit
