/*
 * Reads the credits JSON into a Credits value, writes that value out as markdown, and reads entry
 * names back out of such markdown. Parsing goes down from document to section to entry, and each
 * level puts its own position in front of the error from below. The first required part that does
 * not read ends the parse, so a caller gets complete credits or none. The table that
 * creditsMarkdown writes and the row tests in markdownEntryNames depend on each other and must
 * change together.
 */
#include "data/credits.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace tg {

namespace {

using nlohmann::json;

// Reads a three-language field; a plain string is the same in every language.
// A required field that is missing or has an empty language is an error.
bool readText(const json& j, const char* key, bool required, CreditText& out, std::string& error) {
    const auto it = j.find(key);
    // A null counts as absent. An optional field that is absent succeeds and leaves out untouched,
    // so it stays empty.
    if (it == j.end() || it->is_null()) {
        if (required) error = std::string("has no \"") + key + "\"";
        return !required;
    }
    if (it->is_string()) {
        out.kor = out.jp = out.eng = it->get<std::string>();
    } else if (it->is_object()) {
        // All three languages must be there as strings; the first that is not ends the read,
        // perhaps with out half filled, which is harmless because the callers then drop the whole
        // record.
        for (auto [lang, dest] : {std::pair{"ko", &out.kor}, {"ja", &out.jp}, {"en", &out.eng}}) {
            const auto l = it->find(lang);
            if (l == it->end() || !l->is_string()) {
                error = std::string("\"") + key + "\" has no \"" + lang + "\" text";
                return false;
            }
            *dest = l->get<std::string>();
        }
    } else {
        error = std::string("\"") + key + "\" is neither a text nor three";
        return false;
    }
    // This holds for optional fields as well: a note may be left out, but not given as an empty
    // text.
    if (out.kor.empty() || out.jp.empty() || out.eng.empty()) {
        error = std::string("\"") + key + "\" has an empty text";
        return false;
    }
    return true;
}

std::string readString(const json& j, const char* key) {
    const auto it = j.find(key);
    // A value of another type reads as empty, the same as a missing key, and raises no error.
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

std::vector<std::string> readParagraphs(const json& j, const char* key) {
    std::vector<std::string> out;
    const auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return out;
    for (const auto& p : *it)
        if (p.is_string()) out.push_back(p.get<std::string>());
    return out;
}

bool readEntry(const json& j, CreditEntry& e, std::string& error) {
    if (!j.is_object()) {
        error = "is not an object";
        return false;
    }
    e.files = readString(j, "files");
    // The chain stops at the first field that fails, so error describes that one. The messages
    // have no subject because the callers add it, as in: section 2 entry 3 has no "source".
    return readText(j, "what", true, e.what, error) && readText(j, "source", true, e.source, error) &&
           readText(j, "copyright", true, e.copyright, error) && readText(j, "licence", true, e.licence, error);
}

bool readSection(const json& j, CreditSection& s, std::string& error) {
    if (!j.is_object() || !readText(j, "heading", true, s.heading, error) ||
        !readText(j, "note", false, s.note, error)) {
        // readText sets error whenever it fails, so an empty error here means j was not an object
        // and no field was tried. This needs error to be empty on entry.
        if (error.empty()) error = "is not an object";
        return false;
    }
    s.files = readString(j, "files");
    s.more = readParagraphs(j, "more");
    const auto entries = j.find("entries");
    if (entries == j.end() || !entries->is_array() || entries->empty()) {
        error = "has no entries";
        return false;
    }
    for (std::size_t i = 0; i < entries->size(); ++i) {
        CreditEntry e;
        if (!readEntry((*entries)[i], e, error)) {
            error = "entry " + std::to_string(i + 1) + " " + error;
            return false;
        }
        s.entries.push_back(std::move(e));
    }
    return true;
}

// A table cell: a pipe would end the cell early.
std::string cell(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '|') out += "\\|";
        else out += c;
    }
    return out;
}

} // namespace

CreditsRead parseCredits(std::string_view text) {
    CreditsRead r;
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
    // catches.
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        r.error = "not a JSON object";
        return r;
    }
    Credits c;
    c.intro = readParagraphs(j, "intro");
    if (!readText(j, "footer", true, c.footer, r.error)) return r;
    const auto sections = j.find("sections");
    if (sections == j.end() || !sections->is_array() || sections->empty()) {
        r.error = "has no sections";
        return r;
    }
    for (std::size_t i = 0; i < sections->size(); ++i) {
        CreditSection s;
        if (!readSection((*sections)[i], s, r.error)) {
            r.error = "section " + std::to_string(i + 1) + " " + r.error;
            return r;
        }
        c.sections.push_back(std::move(s));
    }
    // Filled in only after every section has read, so credits having a value means success.
    r.credits = std::move(c);
    return r;
}

CreditsRead readCredits(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, "cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    return parseCredits(text.str());
}

std::string creditsMarkdown(const Credits& credits) {
    std::string md = "# Credits\n\n";
    for (const std::string& p : credits.intro) md += p + "\n\n";
    for (const CreditSection& s : credits.sections) {
        md += "## " + s.heading.eng + (s.files.empty() ? "" : " (" + s.files + ")") + "\n\n";
        if (!s.note.empty()) md += s.note.eng + "\n\n";
        // markdownEntryNames knows this heading row by its start and passes over the dashes
        // because no space follows their first pipe.
        md += "| What | Files | Source (pinned) | Copyright | Licence |\n|---|---|---|---|---|\n";
        for (const CreditEntry& e : s.entries)
            md += "| " + cell(e.what.eng) + " | " + cell(e.files) + " | " + cell(e.source.eng) + " | " +
                  cell(e.copyright.eng) + " | " + cell(e.licence.eng) + " |\n";
        md += "\n";
        for (const std::string& p : s.more) md += p + "\n\n";
    }
    // Every block above ends in two newlines, and the title is always written, so there is one to
    // take off.
    md.pop_back(); // one newline at the end
    return md;
}

std::vector<std::string> markdownEntryNames(std::string_view markdown) {
    std::vector<std::string> names;
    std::istringstream in{std::string(markdown)};
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("| ", 0) != 0 || line.rfind("| What |", 0) == 0) continue;
        std::string name;
        for (std::size_t i = 2; i < line.size(); ++i) {
            // Undoes the escape made by cell, so a first cell stored as A\|B gives the name A|B,
            // while a bare pipe ends the cell. Starting at 2 steps over the opening pipe and
            // space.
            if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '|') {
                name += '|';
                ++i;
            } else if (line[i] == '|') {
                break;
            } else {
                name += line[i];
            }
        }
        while (!name.empty() && name.back() == ' ') name.pop_back();
        names.push_back(name);
    }
    return names;
}

std::string withoutCodeMarks(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '`') out += c;
    return out;
}

} // namespace tg
