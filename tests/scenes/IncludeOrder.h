#pragma once

#include <istream>
#include <map>
#include <set>
#include <string>
#include <vector>

// The folder order as the build declares it: every library's folder and the libraries whose
// folders it may include (its own among them).
struct LayerOrder {
    std::map<std::string, std::string> folder_of;
    std::map<std::string, std::set<std::string>> may_include;

    // The library a path of the source tree belongs to (the deepest folder that holds it), or ""
    // for a path outside every library.
    std::string library_of(const std::string& path) const;
};

// Reads the lines "FOLDER NAME: NAME NAME..." the build writes.
LayerOrder read_layer_order(std::istream& text);

// "FILE:LINE: ..." for every quoted include in `source` (the text of the file at `path`) that
// reaches into a library the file's own library may not include.
std::vector<std::string> includes_against_order(const LayerOrder& order, const std::string& path,
                                                std::istream& source);
