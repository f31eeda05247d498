// Every text a player reads, in one language, as a table for native readers:
// `tumblegrid-words --lang ko|ja|en [--assets DIR]` prints id, where it shows
// and the text, tab-separated; a line break in a text is written as \n.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/movie_card_texts.h"
#include "app/toast_table.h"
#include "data/catalogue.h"
#include "data/title_map_data.h"
#include "game/conversation_lines.h"
#include "hamsters/cat_new.h"
#include "hamsters/collect_cat.h"
#include "hamsters/hamster_profiles.h"
#include "screens/hint_line.h"
#include "tutorial/lesson_texts.h"
#include "tutorial/tip_texts.h"
#include "ui/art.h"
#include "ui/credits_words.h"
#include "ui/my_pictures_words.h"
#include "ui/words.h"

namespace {

using namespace tg;

// A text as one TSV field: a line break is written \n, a tab \t.
std::string field(std::string_view text) {
    // A raw line break would split the row in two and a raw tab would shift the cells after it.
    // Other bytes pass unchanged, and UTF-8 never uses these two inside a longer character, so
    // Korean and Japanese text stays whole.
    std::string t;
    for (char c : text) {
        if (c == '\n') t += "\\n";
        else if (c == '\t') t += "\\t";
        else t += c;
    }
    return t;
}

// One table: in Japanese and English each row also carries the Korean it translates.
struct Out {
    // Chosen once in main. It decides both which text a row shows and how many cells the row has:
    // three for Korean, four for the others.
    Lang lang;
    // The header in main, the rows and puzzleTitles all ask this, so that the columns agree.
    bool withKorean() const { return lang != Lang::kor; }
    // The other two overloads end here. Only `text` and `korean` go through field(), so `id` and
    // `where` must hold no tab or line break. An empty `korean` still gets its tab, which keeps
    // the row at four cells.
    void row(const std::string& id, const std::string& where, std::string_view text, std::string_view korean = {}) const {
        std::cout << id << '\t' << where << '\t' << field(text);
        if (withKorean()) std::cout << '\t' << field(korean);
        std::cout << '\n';
    }
    // Picks the chosen language and the Korean from one set of words, so the two cells can't come
    // from different texts.
    void row(const std::string& id, const std::string& where, const Tri& tri) const {
        row(id, where, tri(lang), tri(Lang::kor));
    }
    // The same for LangText, which is asked through forLanguage instead of being called.
    void row(const std::string& id, const std::string& where, const LangText& l) const {
        row(id, where, l.forLanguage(lang), l.forLanguage(Lang::kor));
    }
};

// Pads to two digits so that ids sort in number order up to 99: 7 gives "07", 12 gives "12", and
// 100 stays "100".
std::string two(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }

// Lists the words that have a fixed place on a screen, then the tips, cards and lesson. Texts with
// a row of their own in the table below need an entry here to be printed, while the loops follow
// the size of their arrays.
void screenWords(const Out& o) {
    const struct {
        const char* id;
        const char* where;
        // The row refers to all three languages; the choice is made only when o.row prints it, so
        // one table serves every run.
        const Tri& text;
    } rows[] = {
        {"main.start", "main screen: the big start button", words::start},
        {"main.sign", "main screen: the line under the game's name on the sign", words::townSign},
        {"main.intro", "main screen: caption of the intro button (bottom row)", words::intro},
        {"main.collection", "main screen: caption of the hamster book button (bottom row)", words::collection},
        {"main.settings", "main screen: caption of the settings button (bottom row)", words::settings},
        {"main.howto", "main screen: caption of the lesson button (bottom row)", words::howTo},
        {"header.level", "header, every screen: the word before the level number in the star pill", words::level},
        {"mode.title", "mode screen: title", words::chooseMode},
        {"mode.small", "mode screen: first card", words::smallPuzzles},
        {"mode.smallNote", "mode screen: first card, the line under it", words::smallPuzzlesNote},
        {"mode.big", "mode screen: second card", words::bigPictures},
        {"mode.bigNote", "mode screen: second card, the line under it", words::bigPicturesNote},
        {"list.title", "category list: title", words::categories},
        {"list.finished", "category list: a finished category, instead of its count", words::finished},
        {"result.title", "result screen: title over the solved picture", words::wellDone},
        {"result.toList", "result screen: the button back to the list", words::toList},
        {"settings.autoCheck", "settings panel: switch for answer checking", words::autoCheck},
        {"settings.credits", "settings panel: the button to the credits and licences page", words::creditsButton},
        {"settings.autoFill", "settings panel: switch for filling finished lines with X", words::autoFill},
        {"settings.music", "settings panel: music switch", words::music},
        {"settings.effects", "settings panel: sound effects switch", words::effectSound},
        {"common.close", "settings panel, intro card: the closing button", words::close},
        {"common.ok", "hamster book, profile card, new-hamster notice: the closing button", words::ok},
        {"pause.title", "pause dialog (back key while playing): title", words::paused},
        {"pause.resume", "pause dialog: first button, back to the puzzle", words::resume},
        {"pause.restart", "pause and game-over dialogs: start the puzzle again", words::restart},
        {"pause.list", "pause and game-over dialogs: back to the list", words::list},
        {"pause.save", "pause dialog: save the board and go back to the list", words::save},
        {"over.title", "game-over dialog (all hearts lost): title", words::gameOver},
        {"over.note", "game-over dialog: the line under the title", words::gameOverNote},
        {"exit.title", "exit dialog (back key on the main screen): title", words::exitTitle},
        {"exit.note", "exit dialog: the line under the title", words::exitNote},
        {"exit.keepPlaying", "exit dialog: first button, closes the dialog and stays in the game", words::keepPlaying},
        {"exit.review", "exit dialog: opens the store page", words::review},
        {"exit.quit", "exit dialog: quits the game", words::exit},
        {"review.ask", "review prompt (at level 150): first question", words::reviewAsk},
        {"review.afterYes", "review prompt: after yes", words::reviewAfterYes},
        {"review.afterNo", "review prompt: after no", words::reviewAfterNo},
        {"review.yes", "review prompt: first question, yes", words::yes},
        {"review.no", "review prompt: first question, no", words::no},
        {"review.sure", "review prompt: after yes or no, the button that opens the store page", words::sure},
        {"review.later", "review prompt: after yes or no, the button that closes it", words::later},
        {"start.loading", "loading cover at start", words::loading},
        {"start.noCatalogue", "loading cover when the puzzle list cannot be read", words::catalogueUnreadable},
        {"start.busy", "loading cover when a second copy of the game is started", words::storeBusy},
        {"notice.title", "new-hamster notice (every 100 levels): title", kNoticeTitle},
        {"notice.announce", "new-hamster notice: the line under the picture", kNoticeAnnounce},
        {"notice.congrats", "new-hamster notice: the hamster's four lines to its keeper", kNoticeCongrats},
        {"book.title", "hamster book: title", kBookTitle},
        {"book.locked", "hamster book: the name under a hamster not met yet", kLockedName},
        {"board.continuous", "board, keypad mode: the label of the two continuous-fill switches", words::continuous},
        {"bigsheet.missing", "big-picture sheet: in place of a picture whose file cannot be read", words::pictureMissing},
        {"mypics.title", "My pictures list: title; mode screen: the small button at the bottom", words::myPictures},
        {"mypics.empty", "My pictures list, with no picture yet", words::myPicturesEmpty},
        {"mypics.hint", "My pictures list, under the pictures", words::myPicturesHint},
        {"mypics.kept", "toast: a picture dropped during play was made into a puzzle and kept", words::myPictureKept},
        {"mypics.notPicture", "toast: a dropped file is not a picture", words::pictureNotAPicture},
        {"mypics.cannotOpen", "toast: a dropped file cannot be opened", words::pictureCannotOpen},
        {"mypics.damaged", "toast: a dropped picture file is damaged", words::pictureDamaged},
        {"mypics.tooLarge", "toast: a dropped picture is too large", words::pictureTooLarge},
        {"mypics.blank", "toast: a dropped picture shows nothing but its background", words::pictureBlank},
        {"mypics.lowContrast", "toast: a dropped picture's subject is too close to its background", words::pictureLowContrast},
        {"mypics.busy", "toast: a dropped picture is too busy", words::pictureBusy},
        {"mypics.noPuzzle", "toast: no fair puzzle could be made of a dropped picture", words::pictureNoPuzzle},
    };
    // The ids are written by hand, so moving an entry changes its place in the output but not its
    // id.
    for (const auto& r : rows) o.row(r.id, r.where, r.text);
    // The tips over the first puzzles and the lesson's words.
    for (int i = 0; i < 2 * tips::kTipCount; ++i) {
        // Questions and answers alternate in one array: i = 0 is tip.1.question, i = 1 is
        // tip.1.answer and i = 2 is tip.2.question.
        const auto k = static_cast<std::size_t>(i);
        // The three arrays run in parallel, so the same index must mean the same tip in each; the
        // Korean cell below relies on it too.
        const char* text = o.lang == Lang::kor ? tips::kor[k] : o.lang == Lang::jp ? tips::jp[k] : tips::eng[k];
        o.row("tip." + std::to_string(i / 2 + 1) + (i % 2 ? ".answer" : ".question"),
              "tips panel over the first puzzles", text, tips::kor[k]);
    }
    o.row("tips.title", "tips panel over the first puzzles: title", tips::kTitle);
    o.row("tips.skip", "tips panel: the button that closes it and starts the puzzle", tips::kSkip);
    o.row("intro.text", "intro card (main screen's intro button): the card's words", cards::kIntroText);
    o.row("ending.title", "ending card (everything solved): title", cards::kEndTitle);
    o.row("ending.text", "ending card: the words under the hamsters", cards::kEndText);
    o.row("ending.watch", "ending card: the button that plays the ending movie", cards::kWatchEnding);
    // Ids count from 1 although the array counts from 0, so the first page is lesson.page1. These
    // numbers are positions: a page put in the middle renumbers the ones after it.
    for (std::size_t i = 0; i < lesson::kPageTexts.size(); ++i)
        o.row("lesson.page" + std::to_string(i + 1), "lesson: the hamster's words on its page", lesson::kPageTexts[i]);
    for (std::size_t i = 0; i < lesson::kComments.size(); ++i)
        o.row("lesson.praise" + std::to_string(i + 1), "lesson: the praise when a line is right", lesson::kComments[i]);
    o.row("lesson.prompt", "lesson: the practice prompt at the end", lesson::kPrompt);
    o.row("lesson.next", "lesson: the button to the next page", lesson::kNext);
    o.row("lesson.keysLabel", "lesson: the button to the keys card", lesson::kKeysLabel);
    o.row("lesson.keysTitle", "lesson: the keys card's title", lesson::kKeysTitle);
    // The key names go into the `where` cell as they are, and only the action is printed as a text
    // to read.
    for (std::size_t i = 0; i < lesson::kKeyRows.size(); ++i)
        o.row("lesson.key" + std::to_string(i + 1), std::string("lesson keys card: what ") + lesson::kKeyRows[i].keys + " does",
              lesson::kKeyRows[i].action);
    o.row("lesson.keysNote", "lesson keys card: the note under the keys", lesson::kKeysNote);
    // Piece names are built from a column and a row, so one sample stands for them all. The Korean
    // cell is built with the same numbers to keep the two comparable.
    o.row("result.piece", "result screen: the name of a solved big-picture piece (column 3, row 2 here)",
          words::pieceTitle(o.lang, 3, 2), words::pieceTitle(Lang::kor, 3, 2));
}

// Prints the texts that live in the game's own tables, so a new entry there shows up without a
// change here. Apart from the hamsters, whose ids come from their profiles, the ids are made from
// positions and shift when an entry is inserted before them.
void tableWords(const Out& o) {
    // true gives hint.1 and false gives hint.2. The text is fetched twice, once in the chosen
    // language and once in Korean, through the same flag.
    for (bool first : {true, false})
        o.row(std::string("hint.") + (first ? "1" : "2"), "main screen: the hint line under the start button (below level 5)",
              hintLineText(languageMode(o.lang), first), hintLineText(languageMode(Lang::kor), first));
    for (int i = 0; i < kToastCount; ++i) {
        // Toasts are numbered from 0, so toast.07 is the entry at index 7 of the array.
        const ToastRow& r = ToastArray()[static_cast<std::size_t>(i)];
        o.row("toast." + two(i), "toast (black bubble), " + std::to_string(r.time) + " s", r.text);
    }
    int i = 0;
    // Counted from 0 as well: i++ hands over the old value, so the first line is speech.00.
    for (const LangText& l : conversationArray()) o.row("speech." + two(i++), "a hamster's speech bubble (talk mode)", l);
    for (const HamsterProfile& p : hamsterProfiles()) {
        // Uses the profile's own id and not its position, so reordering the profiles leaves these
        // ids as they are.
        const std::string id = "hamster." + two(p.id);
        o.row(id + ".name", "hamster book and profile card: the hamster's name", p.name);
        o.row(id + ".likes", "profile card: what it likes, by the heart", p.favourites);
        // Both branches print the same text under the same id; only the note on where it shows
        // differs for Korean.
        if (o.lang != Lang::kor) o.row(id + ".profile", "profile card: three lines about the hamster", p.profile);
        else o.row(id + ".profile", "profile card: three lines about the hamster (drawn on the card)", p.profile);
    }
    // The index passed to categoryName starts at 0 but the id starts at 1, so c = 0 prints as
    // category.01.
    for (int c = 0; c < categoryCount; ++c)
        o.row("category." + two(c + 1), "category list button; puzzle pages heading", categoryName(c, o.lang),
              categoryName(c, Lang::kor));
    int k = 0;
    for (const TitleRow& r : titleMapData()) {
        // Raised before anything else in the loop, so the `continue` in the Korean branch can't
        // skip it and a picture has the same number in each language.
        ++k;
        const std::string id = "bigpicture." + two(k);
        // Korean keeps title and caption in separate fields, so nothing has to be split. The other
        // languages hold both in one string and go on below.
        if (o.lang == Lang::kor) {
            o.row(id + ".title", "big-picture sheet: the picture's name", r.korTitle);
            o.row(id + ".caption", "big-picture sheet: the line about the picture", r.korCaption);
            continue;
        }
        const std::string& t = o.lang == Lang::jp ? r.jp : r.eng;
        // The first hyphen parts title from caption: "Boat-At sea" gives "Boat" and "At sea".
        // Later hyphens stay in the caption, so a title can't contain one itself.
        const auto dash = t.find('-');
        // With no hyphen `dash` is npos, and substr then takes the whole string as the title.
        o.row(id + ".title", "big-picture sheet: the picture's name", t.substr(0, dash), r.korTitle);
        // The test for npos is needed: npos + 1 wraps round to 0, and the caption would repeat the
        // whole string instead of being empty.
        o.row(id + ".caption", "big-picture sheet: the line about the picture",
              dash == std::string::npos ? std::string() : t.substr(dash + 1), r.korCaption);
    }
}

// Prints the puzzle names from the catalogue. The file is read into memory once, because for
// Japanese and English the same text is parsed a second time to get the Korean names.
void puzzleTitles(const Out& o, const std::filesystem::path& assets) {
    std::ifstream in(assets / "xml" / "picross.xml", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const CatalogueResult cat = parseCatalogue(text.str(), languageMode(o.lang), 1 << 20, 1 << 20, &std::cerr);
    if (!cat.ok) {
        // Messages go to standard error, here and in movieWords, because standard output carries
        // the table.
        std::cerr << "tumblegrid-words: the catalogue could not be read: " << cat.error << "\n";
        return;
    }
    // Stays empty when the chosen language is Korean, where rows have no fourth cell to fill.
    std::vector<std::string> korean;
    if (o.withKorean()) {
        const CatalogueResult kor = parseCatalogue(text.str(), languageMode(Lang::kor), 1 << 20, 1 << 20, &std::cerr);
        // Names are paired by position, not by uniqueMapName. This rests on both parses giving the
        // same entries in the same order.
        for (const auto& e : kor.entries) korean.push_back(e->titleLabel);
    }
    for (std::size_t i = 0; i < cat.entries.size(); ++i) {
        const auto& e = cat.entries[i];
        // The id comes from uniqueMapName, so it does not depend on the order of the catalogue. If
        // the Korean list is shorter, the cell is left empty instead of reading past its end.
        o.row("puzzle." + e->uniqueMapName, "puzzle pages (under a solved thumbnail) and result: the puzzle's name",
              e->titleLabel, i < korean.size() ? korean[i] : std::string());
    }
}

// The lines the intro and ending movies show, from their scene scripts.
void movieWords(const Out& o, const std::filesystem::path& assets) {
    // The movie's name serves as file name, as part of the id and in the `where` text, so renaming
    // a script changes its ids too.
    for (const char* movie : {"intro", "ending"}) {
        std::ifstream in(assets / "movies" / (std::string(movie) + ".json"), std::ios::binary);
        // The last argument turns exceptions off: a file that is missing or is not valid JSON
        // gives a discarded value, which is tested next.
        const nlohmann::json script = nlohmann::json::parse(in, nullptr, false);
        if (script.is_discarded()) {
            std::cerr << "tumblegrid-words: the " << movie << " movie's script could not be read\n";
            // One unreadable script does not keep the other movie's lines from being printed.
            continue;
        }
        // Starts again for each movie, so the first lines are movie.intro.1 and movie.ending.1.
        // Numbers follow the order of the walk: arrays in file order, object members sorted by
        // key, as nlohmann::json stores them.
        int n = 0;
        // Searches the whole script at any depth, so it needs no knowledge of how scenes are
        // nested. A lambda can't call itself by name, so it is handed to itself as `self`.
        const auto walk = [&](const auto& self, const nlohmann::json& j) -> void {
            // is_object has to come first, because value() throws on anything that is not an
            // object. A text node without "kor" is not printed but is still searched inside.
            if (j.is_object() && j.value("kind", "") == "text" && j.contains("kor")) {
                // A missing "jp" or "eng" becomes an empty string, so the line still gets its row
                // and its number.
                const std::string kor = j.value("kor", ""), jp = j.value("jp", ""), eng = j.value("eng", "");
                o.row(std::string("movie.") + movie + "." + std::to_string(++n),
                      std::string("the ") + movie + " movie: a line shown on its plaque", LangText{kor, jp, eng});
                // A line that was printed is not searched any further.
                return;
            }
            // Only arrays and objects have anything to go into; strings, numbers and the like end
            // the recursion. Looping over an object gives its values, not its keys.
            if (j.is_structured())
                for (const auto& v : j) self(self, v);
        };
        walk(walk, script);
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string lang;
    // The folder set at build time is the default, and --assets replaces it.
    std::filesystem::path assets = TG_ASSETS_DIR;
    // Arguments are read in pairs, and i + 1 < argc makes sure that argv[i + 1] is a real value.
    // If an option is given twice, the later one wins.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--lang")) lang = argv[i + 1];
        else if (!std::strcmp(argv[i], "--assets")) assets = argv[i + 1];
    }
    // Leaving out --lang ends here as well, since `lang` is then still empty. This comes before
    // any output, so wrong usage prints no part of a table.
    if (lang != "ko" && lang != "ja" && lang != "en") {
        std::fprintf(stderr, "usage: tumblegrid-words --lang ko|ja|en [--assets DIR]\n");
        return 2;
    }
    // The check above leaves only "en" for the last case.
    const Out o{lang == "ko" ? Lang::kor : lang == "ja" ? Lang::jp : Lang::eng};
    // The fourth heading depends on the same test as the fourth cell in Out::row; the two must
    // change together.
    std::cout << "id\twhere\ttext" << (o.withKorean() ? "\tkorean" : "") << "\n";
    // Each function prints as it goes, so the order of these calls is the order of the table.
    screenWords(o);
    movieWords(o, assets);
    tableWords(o);
    puzzleTitles(o, assets);
    return 0;
}
