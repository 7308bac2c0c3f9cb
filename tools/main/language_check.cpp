// Checks the shipped language files against the labels of every scene; CTest runs it, so a label
// added without a translation in every language fails the build's tests.
#include <iostream>
#include <set>

#include "scenes/common/GameLanguages.h"
#include "tools/LanguageCheck.h"

int main() {
    const std::vector<LabelKey> keys = game_label_keys();
    const auto files = game_languages::files();
    const std::vector<std::string> problems = check_language_files(files, keys);
    for (const std::string& problem : problems) std::cerr << problem << "\n";
    std::set<std::string> distinct;
    for (const LabelKey& label : keys) distinct.insert(label.key);
    std::size_t languages = 0;
    for (const auto& file : files) languages += file ? 1 : 0;
    std::cout << keys.size() << " translated labels (" << distinct.size() << " keys) checked in "
              << languages << " language files: "
              << (problems.empty() ? "every key translated" : "problems found") << "\n";
    return problems.empty() ? 0 : 1;
}
