/*
 * Turns a language file's XML into a LanguageTable and collects what is wrong as phrases instead
 * of stopping the caller. The file overload fetches the bytes and hands them to the XML overload,
 * which checks encoding, syntax, root and ID in that order. A failure in the first three returns
 * at once, while a faulty text costs only itself. fault_line() then turns a phrase into a full log
 * line.
 */
#include "language/LanguageFile.h"

#include <charconv>

#include <pugixml.hpp>

#include "language/Utf8.h"

namespace language {

namespace {

std::string in_quotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The whole text must be one int: "5" gives 5, while "5a" stops before the end and gives nothing,
// as do an empty text, a leading space and a number too large for int.
std::optional<int> parse_id(std::string_view text) {
    int id = 0;
    const char* end = text.data() + text.size();
    const auto [stopped, error] = std::from_chars(text.data(), end, id);
    if (text.empty() || error != std::errc() || stopped != end) return std::nullopt;
    return id;
}

void read_id(const pugi::xml_node& root, LanguageTable& table) {
    const pugi::xml_attribute id = root.attribute("ID");
    if (!id) {
        table.faults.push_back("has no ID");
        return;
    }
    table.id = parse_id(id.value());
    if (!table.id) table.faults.push_back("has a malformed ID " + in_quotes(id.value()));
}

void read_texts(const pugi::xml_node& root, LanguageTable& table) {
    int position = 0;
    for (const pugi::xml_node& text : root.children()) {
        if (text.type() != pugi::node_element) continue;
        // Counted before the key is checked, and for elements only, so the number in a fault is
        // the element's place among its sibling elements, starting at 1.
        ++position;
        const std::string key = text.attribute("key").value();
        if (key.empty()) {
            table.faults.push_back("has a text without a key (text " + std::to_string(position) +
                                   ", <" + text.name() + ">)");
            continue;
        }
        // emplace() leaves an existing entry alone and reports false, which is how a repeated key
        // is noticed.
        if (!table.texts.emplace(key, text.text().get()).second) {
            table.faults.push_back("repeats the key " + in_quotes(key) +
                                   "; its first translation is kept");
        }
    }
}

}  // namespace

LanguageTable read_language_file(std::string_view xml) {
    LanguageTable table;
    // Read as anything else, the texts would show as garbage on every label.
    if (const auto bad = first_invalid_utf8(xml)) {
        table.faults.push_back("is not valid UTF-8 (at byte " + std::to_string(*bad) + ")");
        return table;
    }
    pugi::xml_document document;
    // The encoding is stated, so pugixml does not guess one; the check above has already shown the
    // bytes to be UTF-8.
    const pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        table.faults.push_back("is not XML (" + std::string(parsed.description()) + " at byte " +
                               std::to_string(parsed.offset) + ")");
        return table;
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "Language") {
        table.faults.push_back("has no Language root");
        return table;
    }
    read_id(root, table);
    table.name = root.attribute("LANG").value();
    // Without an ID the texts could never be found; reading them would only hide the fault.
    if (table.id) read_texts(root, table);
    return table;
}

LanguageTable read_language_file(const engine::TextFile& file) {
    const engine::FileContents contents = file.read();
    if (contents.bytes) return read_language_file(*contents.bytes);
    LanguageTable unread;
    unread.faults.push_back(contents.could_not_open() ? "is missing or cannot be read"
                                                      : contents.problem);
    return unread;
}

std::string fault_line(const engine::TextFile& file, const std::string& fault) {
    return "language file " + in_quotes(file.name()) + " " + fault;
}

}  // namespace language
