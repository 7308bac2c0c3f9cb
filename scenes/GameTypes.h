#pragma once

// Makes every component type of the game known by name, folder by folder. The game calls it once
// at start, before any scene is built; calling it again changes nothing.
void register_game_types();
