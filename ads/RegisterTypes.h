#pragma once

// Makes the advertising components known by name; lists every type this folder describes.
void register_ads_types();
