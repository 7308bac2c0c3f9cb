#pragma once

// Makes the mission components known by name; lists every type this folder describes.
void register_mission_types();
