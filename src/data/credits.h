#pragma once
// The credits: every source of the art, fonts, sounds and texts the game
// ships, with its licence, in the three languages. One data file
// (assets/credits.json) feeds both the game's credits page and CREDITS.md,
// which is written from it, so the two cannot drift apart.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/language.h"

namespace tg {

// A field in the three languages; a plain string in the file stands for all three.
struct CreditText {
    std::string kor, jp, eng;
    const std::string& operator()(Lang l) const { return byLanguage(l, kor, jp, eng); }
    bool empty() const { return eng.empty(); }
};

struct CreditEntry {
    CreditText what;      // the thing credited (its English is its name in CREDITS.md)
    std::string files;    // where it lives in the repository; may be empty
    CreditText source, copyright, licence;
};

struct CreditSection {
    CreditText heading;
    std::string files;    // shown beside the heading in CREDITS.md; may be empty
    CreditText note;      // a paragraph above the entries; may be empty
    std::vector<CreditEntry> entries;
    std::vector<std::string> more; // paragraphs for CREDITS.md alone (licence notices)
};

struct Credits {
    std::vector<std::string> intro;
    std::vector<CreditSection> sections;
    CreditText footer;    // the page's last words: where the full licence texts are
};

struct CreditsRead {
    std::optional<Credits> credits;
    std::string error; // why there are none
};
CreditsRead parseCredits(std::string_view json);
CreditsRead readCredits(const std::filesystem::path& file);

// CREDITS.md as written from the data.
std::string creditsMarkdown(const Credits& credits);
// The names of the entries a CREDITS.md lists: the first cell of every table row.
std::vector<std::string> markdownEntryNames(std::string_view markdown);
// Text for the screen: the markdown code marks (`…`) taken out.
std::string withoutCodeMarks(std::string_view text);

} // namespace tg
