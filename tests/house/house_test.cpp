// The house rules, read from the sources themselves: every include arrow
// runs down the floors, every source is listed in its module's build file,
// no optional-module switch is left, and no function of the game runs over
// 80 lines (the content tools under tools/ are left out).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Set by the build to the top of the source tree, so the tests can run from any working directory.
// Failure messages print paths relative to it.
const fs::path kRoot = TG_SOURCE_DIR;

// A file that can't be opened reads as an empty string, not as an error. In the listing test, a
// folder without its CMakeLists.txt therefore fails for each .cpp file in it.
std::string readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Walks all subfolders and throws if the folder itself doesn't exist. The order of the result is
// unspecified, so callers must not depend on it.
std::vector<fs::path> sourcesUnder(const fs::path& dir)
{
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        const auto ext = e.path().extension();
        if (e.is_regular_file() && (ext == ".cpp" || ext == ".h")) out.push_back(e.path());
    }
    return out;
}

// The module a file of src/ belongs to: its first folder ("main" for src/main.cpp).
std::string moduleOf(const fs::path& file)
{
    const fs::path rel = fs::relative(file, kRoot / "src");
    // src/board/x.cpp becomes board/x.cpp and gives "board". A file lying directly in src/ has no
    // parent path here, so it counts as "main" whatever its name.
    return rel.has_parent_path() ? rel.begin()->string() : "main";
}

TEST(House, IncludeArrowsRunDownTheFloors)
{
    // What each module may include besides itself. At the bottom lie the
    // pure libraries (game/, platform/, solver/, content/); above them ui/ and
    // data/; then the components; app/ sees all.
    const std::set<std::string> pure = {"game", "platform", "solver", "content"};
    // Takes the set by value, so the pure libraries are added to a copy and each row of the map
    // gets a set of its own.
    const auto with = [&pure](std::set<std::string> more) {
        more.insert(pure.begin(), pure.end());
        return more;
    };
    // An empty set means the module may include only itself. The components board, screens,
    // hamsters and tutorial don't name each other, so an include between two of them fails. A new
    // folder under src/ needs a row here.
    const std::map<std::string, std::set<std::string>> allowed = {
        {"game", {}},
        {"platform", {}},
        {"solver", {}},
        {"content", {"solver"}},
        {"ui", with({})},
        {"data", with({})},
        {"board", with({"ui", "data"})},
        {"screens", with({"ui", "data"})},
        {"hamsters", with({"ui", "data"})},
        {"tutorial", with({"ui", "data"})},
        {"app", with({"ui", "data", "board", "screens", "hamsters", "tutorial"})},
        {"main", with({"app", "ui", "data", "board", "screens", "hamsters", "tutorial"})},
    };
    // Captures the first folder of a quoted include: "platform/bitmap.h" gives "platform".
    // Angle-bracket includes and quoted names without a folder don't match and are left unchecked.
    const std::regex include(R"re(#include\s+"([a-z_]+)/)re");
    for (const fs::path& file : sourcesUnder(kRoot / "src")) {
        const std::string module = moduleOf(file);
        // Must come before allowed.at() below, which would throw for an unknown module. The assert
        // ends the test at the first such file.
        ASSERT_TRUE(allowed.count(module)) << "a module the house map does not know: " << module;
        // Kept in a variable because the regex iterator holds positions inside this string, which
        // must outlive the loop.
        const std::string text = readAll(file);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), include); it != std::sregex_iterator(); ++it) {
            const std::string target = (*it)[1];
            if (target == module) continue;
            EXPECT_TRUE(allowed.at(module).count(target))
                << fs::relative(file, kRoot) << " includes " << target << "/, a floor above or beside it";
        }
    }
}

TEST(House, EverySourceIsListedInItsBuildFile)
{
    for (const fs::path& file : sourcesUnder(kRoot / "src")) {
        if (file.extension() != ".cpp") continue;
        // The build file is looked up in the source's own folder, so a nested folder needs a
        // CMakeLists.txt that lists its files.
        const std::string cmake = readAll(file.parent_path() / "CMakeLists.txt");
        // For clip.cpp this builds (^|\s)clip\.cpp(\s|\)). The dot is escaped so that it matches
        // only a dot, and the name must stand alone: my_clip.cpp doesn't count as a listing of
        // clip.cpp, while a closing bracket right after the name is accepted.
        const std::regex listed("(^|\\s)" + std::regex_replace(file.filename().string(), std::regex("\\."), "\\.") +
                                "(\\s|\\))");
        EXPECT_TRUE(std::regex_search(cmake, listed)) << fs::relative(file, kRoot) << " is not listed by name";
    }
}

TEST(House, NoOptionalModuleSwitchesAreLeft)
{
    // Joined from two pieces because this file lies under tests/ and is scanned too; written
    // whole, the needle would find itself.
    const std::string needle = std::string("TG_") + "HAVE_";
    for (const char* dir : {"src", "tests", "bench", "tools", "cmake"}) {
        for (const auto& e : fs::recursive_directory_iterator(kRoot / dir)) {
            if (!e.is_regular_file()) continue;
            const auto ext = e.path().extension();
            if (ext != ".cpp" && ext != ".h" && ext != ".txt" && ext != ".cmake" && ext != ".sh") continue;
            EXPECT_EQ(readAll(e.path()).find(needle), std::string::npos) << fs::relative(e.path(), kRoot);
        }
    }
    // The loop covers only the named subfolders, so the top build file is read separately.
    EXPECT_EQ(readAll(kRoot / "CMakeLists.txt").find(needle), std::string::npos);
}

// ------------------------------------------------------------------ function lengths

// The text with comments, string and character literals and preprocessor
// lines blanked out (line breaks kept, so line numbers stay).
std::string codeOnly(const std::string& s)
{
    // Starts as all blanks with the same length as the input, so an index means the same place in
    // both. Only plain code and line breaks are copied over.
    std::string out(s.size(), ' ');
    enum { Code, Line, Block, Str, Chr, Raw } st = Code;
    std::string rawEnd;
    bool lineStart = true;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i], n = i + 1 < s.size() ? s[i + 1] : '\0';
        // Handled before the states, so line breaks survive inside comments and raw strings too.
        // Only the Line state ends here.
        if (c == '\n') {
            out[i] = '\n';
            if (st == Line) st = Code;
            lineStart = true;
            continue;
        }
        switch (st) {
        case Code:
            if (lineStart && c == '#') {
                st = Line; // a preprocessor line counts as no code
            } else if (c == '/' && n == '/') {
                st = Line;
            } else if (c == '/' && n == '*') {
                st = Block;
                ++i;
            } else if (c == 'R' && n == '"' && (i == 0 || !std::isalnum(static_cast<unsigned char>(s[i - 1])))) {
                // With the delimiter re, the text between the quote and the bracket is "re", and
                // rawEnd becomes )re". Only that exact sequence closes the literal, so quotes and
                // brackets inside it are skipped.
                const std::size_t open = s.find('(', i + 2);
                rawEnd = ")" + s.substr(i + 2, open - i - 2) + "\"";
                st = Raw;
                i = open;
            } else if (c == '"') {
                st = Str;
            } else if (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1])))) {
                st = Chr; // not a digit separator (1'000)
            } else {
                out[i] = c;
            }
            break;
        case Line: break;
        case Block:
            if (c == '*' && n == '/') {
                st = Code;
                ++i;
            }
            break;
        case Str:
            if (c == '\\') ++i;
            else if (c == '"') st = Code;
            break;
        case Chr:
            if (c == '\\') ++i;
            else if (c == '\'') st = Code;
            break;
        case Raw:
            if (s.compare(i, rawEnd.size(), rawEnd) == 0) {
                // Stops on the closing quote; the loop's own step then moves past it.
                i += rawEnd.size() - 1;
                st = Code;
            }
            break;
        }
        // Blanks keep lineStart set, so an indented # still opens a preprocessor line.
        if (!std::isspace(static_cast<unsigned char>(c))) lineStart = false;
    }
    return out;
}

// The line is that of the opening brace, counted from 1. The length includes the lines of both
// braces.
struct LongFunction {
    int line;
    int length;
};

// Function bodies are the braces at declaration scope (in a namespace or a
// class) that open no namespace, type or initializer; lambdas and blocks
// inside a body count with it.
std::vector<LongFunction> longFunctions(const std::string& text, int limit)
{
    const std::string code = codeOnly(text);
    const std::regex typeHead(R"(\b(namespace|class|struct|union|enum|extern)\b)");
    // Scope is a namespace or type, whose contents are still declarations. Other covers
    // initializers and all braces nested in a body, which are never measured by themselves.
    enum class Kind { Scope, Body, Other };
    struct Open {
        Kind kind;
        int line;
        // Where the statement before the brace began, kept so that it can be restored after a
        // member initializer.
        std::size_t headStart;
    };
    std::vector<Open> stack;
    std::vector<LongFunction> out;
    int line = 1;
    std::size_t statementStart = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '\n') ++line;
        // True also with no brace open, at file level. One open Body or Other makes it false for
        // everything inside.
        const bool declarationScope =
            std::all_of(stack.begin(), stack.end(), [](const Open& o) { return o.kind == Kind::Scope; });
        if (c == '{') {
            Kind kind = Kind::Other;
            if (declarationScope) {
                std::string head = code.substr(statementStart, i - statementStart);
                // Trims trailing blanks so that back() sees the last real character. For an
                // all-blank head the search gives npos, npos + 1 wraps to 0, and the head becomes
                // empty.
                head.erase(head.find_last_not_of(" \t\n") + 1);
                // The bracket test keeps "template <class T> void f()" from passing as a type
                // because of its word class; it goes on to the next branch and counts as a body.
                if (std::regex_search(head, typeHead) && head.find('(') == std::string::npos)
                    kind = Kind::Scope;
                else if (!head.empty() && head.back() != '=' && head.back() != ',' && head.find(')') != std::string::npos)
                    kind = Kind::Body;
            }
            stack.push_back({kind, line, statementStart});
            statementStart = i + 1;
        } else if (c == '}') {
            if (stack.empty()) continue;
            const Open o = stack.back();
            stack.pop_back();
            if (o.kind != Kind::Body) {
                statementStart = i + 1;
                continue;
            }
            // A member initializer (`w_{x}`) goes on with a comma or the body.
            const std::size_t next = code.find_first_not_of(" \t\n", i + 1);
            if (next != std::string::npos && (code[next] == ',' || code[next] == '{')) {
                // In "S::S(int x) : w_{x} {" the brace after w_ looks like a body, since its head
                // holds a closing bracket. Going back to the start of the head lets the real
                // body's brace see the parameter list again.
                statementStart = o.headStart;
                continue;
            }
            const int length = line - o.line + 1;
            // A function of exactly the limit passes; with 80, the first length reported is 81.
            if (length > limit) out.push_back({o.line, length});
            statementStart = i + 1;
        } else if (c == ';' && declarationScope) {
            statementStart = i + 1;
        }
    }
    return out;
}

TEST(House, TheFunctionScannerFindsBodiesNotTablesOrTypes)
{
    const std::string sample = "namespace a {\n"
                               "struct S { int f() const {\nreturn 1;\n} };\n"
                               "constexpr int kTable[] = {\n1,\n2,\n3,\n};\n"
                               "S::S(int x) : v_(x), w_{x} {\nif (x) {\n}\n// }\n\"}\";\n}\n"
                               "}\n";
    const auto found = longFunctions(sample, 2);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].line, 2);
    EXPECT_EQ(found[0].length, 3);
    EXPECT_EQ(found[1].line, 10);
    EXPECT_EQ(found[1].length, 6);
}

TEST(House, NoFunctionOfTheGameRunsOverEightyLines)
{
    for (const fs::path& file : sourcesUnder(kRoot / "src")) {
        // Each finding is a non-fatal failure, so one run lists all the functions that are too
        // long.
        for (const LongFunction& f : longFunctions(readAll(file), 80))
            ADD_FAILURE() << fs::relative(file, kRoot).string() << ":" << f.line << ": a function of " << f.length
                          << " lines";
    }
}

} // namespace
