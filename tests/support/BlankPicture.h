#pragma once

#include <string>

namespace test_support {

// A PNG file of the given size in one grey, written with stored deflate blocks so that the
// tests need no image library to make pictures of any size.
std::string blank_png(int width, int height);

}  // namespace test_support
