#pragma once

// Makes the string tables' components known by name; lists every type this folder describes.
void register_language_types();
