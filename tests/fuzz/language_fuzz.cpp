// A language file (languages/*.xml) as the interface reads its texts from it.

#include "language/LanguageFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    language::read_language_file(fuzz::text_of(data, size));
    return 0;
}
