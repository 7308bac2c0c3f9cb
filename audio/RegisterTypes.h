#pragma once

// Makes the sound components known by name; lists every type this folder describes.
void register_audio_types();
