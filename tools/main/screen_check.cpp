// Checks what a screenshot shows, by its pixels, against a list of checks, one a line:
//   pixel X Y R G B TOL               the pixel is within TOL of the colour (each channel)
//   area X Y W H R G B TOL FRACTION   at least FRACTION of the rectangle's pixels are
//   text X Y W H                      a label is drawn there: light strokes on darker ground
// Places are on the 1280x720 reference canvas, from the bottom-left as the console's taps;
// colours are 0..255. "#" starts a comment. Prints a line per check; exits 1 if any fails.
// usage: tamberlo_screen_check PICTURE CHECKS

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;

    // The pixel under a reference-canvas point (origin bottom-left).
    const unsigned char* at(float x, float y) const {
        const int px = std::clamp(static_cast<int>(x * width / 1280.0f), 0, width - 1);
        const int py = std::clamp(static_cast<int>((720.0f - y) * height / 720.0f), 0, height - 1);
        return &rgb[(static_cast<std::size_t>(py) * width + px) * 3];
    }
};

bool near(const unsigned char* p, const float colour[3], float tolerance) {
    for (int c = 0; c < 3; ++c) {
        if (std::abs(static_cast<float>(p[c]) - colour[c]) > tolerance) return false;
    }
    return true;
}

float luminance(const unsigned char* p) {
    return 0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2];
}

// Every pixel centre of a reference-canvas rectangle, in the picture's own resolution.
template <class Visit>
void each_pixel(const Picture& picture, float x, float y, float w, float h, Visit visit) {
    const float step = 1280.0f / static_cast<float>(picture.width);
    for (float py = y; py < y + h; py += step) {
        for (float px = x; px < x + w; px += step) visit(picture.at(px, py));
    }
}

bool check_area(const Picture& picture, std::istringstream& words, std::string& found) {
    float x, y, w, h, colour[3], tolerance, fraction;
    if (!(words >> x >> y >> w >> h >> colour[0] >> colour[1] >> colour[2] >> tolerance >>
          fraction)) {
        found = "bad check";
        return false;
    }
    int total = 0, matching = 0;
    each_pixel(picture, x, y, w, h, [&](const unsigned char* p) {
        ++total;
        if (near(p, colour, tolerance)) ++matching;
    });
    const float share = total ? static_cast<float>(matching) / total : 0.0f;
    found = std::to_string(share);
    return share >= fraction;
}

bool check_pixel(const Picture& picture, std::istringstream& words, std::string& found) {
    float x, y, colour[3], tolerance;
    if (!(words >> x >> y >> colour[0] >> colour[1] >> colour[2] >> tolerance)) {
        found = "bad check";
        return false;
    }
    const unsigned char* p = picture.at(x, y);
    found = std::to_string(p[0]) + " " + std::to_string(p[1]) + " " + std::to_string(p[2]);
    return near(p, colour, tolerance);
}

// A label shows as a few light pixels standing well above the darkest ones around them.
bool check_text(const Picture& picture, std::istringstream& words, std::string& found) {
    float x, y, w, h;
    if (!(words >> x >> y >> w >> h)) {
        found = "bad check";
        return false;
    }
    std::vector<float> levels;
    each_pixel(picture, x, y, w, h,
               [&](const unsigned char* p) { levels.push_back(luminance(p)); });
    if (levels.empty()) return false;
    std::sort(levels.begin(), levels.end());
    const float dark = levels[levels.size() / 10];
    const float light = levels[levels.size() * 99 / 100];
    std::size_t strokes = 0;
    for (float level : levels) strokes += level > dark + 100.0f ? 1 : 0;
    const float share = static_cast<float>(strokes) / static_cast<float>(levels.size());
    found = "contrast " + std::to_string(static_cast<int>(light - dark)) + ", strokes " +
            std::to_string(share);
    return light - dark > 80.0f && share > 0.02f && share < 0.6f;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tamberlo_screen_check PICTURE CHECKS\n");
        return 2;
    }
    Picture picture;
    int channels = 0;
    unsigned char* data = stbi_load(argv[1], &picture.width, &picture.height, &channels, 3);
    if (!data) {
        std::fprintf(stderr, "%s: %s\n", argv[1], stbi_failure_reason());
        return 1;
    }
    picture.rgb.assign(data, data + static_cast<std::size_t>(picture.width) * picture.height * 3);
    stbi_image_free(data);
    std::ifstream checks(argv[2]);
    if (!checks) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 2;
    }
    int failures = 0, passes = 0;
    std::string line;
    while (std::getline(checks, line)) {
        const std::string check = line.substr(0, line.find('#'));
        std::istringstream words(check);
        std::string kind;
        if (!(words >> kind)) continue;
        std::string found;
        bool passed = false;
        if (kind == "pixel") {
            passed = check_pixel(picture, words, found);
        } else if (kind == "area") {
            passed = check_area(picture, words, found);
        } else if (kind == "text") {
            passed = check_text(picture, words, found);
        } else {
            found = "unknown check";
        }
        std::printf("%s: %s (found %s)\n", passed ? "ok" : "FAILED", check.c_str(), found.c_str());
        (passed ? passes : failures) += 1;
    }
    std::printf("%d checks passed, %d failed\n", passes, failures);
    return failures > 0 ? 1 : 0;
}
