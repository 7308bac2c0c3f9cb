#pragma once

// Makes the menu and shop components known by name; lists every type this folder describes.
void register_menus_types();
