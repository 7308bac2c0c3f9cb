#pragma once

// Makes the start-up components known by name; lists every type this folder describes.
void register_startup_types();
