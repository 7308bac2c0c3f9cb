#pragma once

// Defined once in each test folder: registers the component types of the folder under test and
// of the folders it builds on.
void register_tested_types();
