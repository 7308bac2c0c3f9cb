/*
 * Holds the single shared copy of each link, empty until filled.
 */
#include "contracts/LinkTable.h"

std::string LinkTable::rate_us_link;
std::string LinkTable::more_games_link;
std::string LinkTable::more_games_link1;
std::string LinkTable::privacy_link;
std::string LinkTable::fb_link;
