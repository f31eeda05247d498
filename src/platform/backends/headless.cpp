/*
 * Plays the game from a script, with no window. runDriverScript reads line by line and hands the
 * words to one Driver, which turns them into pointer and key input, frames, pictures or state
 * dumps. Bad input anywhere below throws ScriptError, which the loop reports with its line number
 * before stopping with status 2. The driver runs frames only in `wait`, so a script must wait for
 * anything that takes time after a tap. Drawing happens only for `screenshot`.
 */
#include "platform/backends/headless.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <vector>

#include "platform/native_app.h"

namespace tg {

// The picture is the stage's size times `scale`, so 0.5 turns 576 x 1024 into 288 x 512. The
// context is scaled to match, and the stage goes on drawing in its own units.
OffscreenScreen::OffscreenScreen(double scale)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::lround(Stage::kWidth * scale)),
                                          static_cast<int>(std::lround(Stage::kHeight * scale)))),
      cr_(cairo_create(surface_)) {
    cairo_scale(cr_, scale, scale);
}

OffscreenScreen::~OffscreenScreen() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// Returns how many items the stage's render reported, or 0 when nothing needed drawing and `full`
// was not asked for. The surface then still holds the previous picture.
size_t OffscreenScreen::render(Stage& stage, bool full) {
    if (!full && !stage.needsRender()) return 0;
    const size_t n = stage.render(cr_, full).size();
    cairo_surface_flush(surface_);
    return n;
}

// Writes what was last rendered and draws nothing itself, so call render first.
bool OffscreenScreen::savePng(const std::filesystem::path& file) {
    return cairo_surface_write_to_png(surface_, file.c_str()) == CAIRO_STATUS_SUCCESS;
}

namespace {

// Not a standard exception, so the catch of std::logic_error in `number` does not take in the
// ScriptError thrown inside its own try block.
struct ScriptError {
    std::string what;
};

// Splits on white space with no quoting, so an argument cannot contain a space.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

double number(const std::string& s) {
    try {
        size_t used = 0;
        const double v = std::stod(s, &used);
        // stod stops at the first character it cannot use, so "12px" is caught by the length
        // check. It also reads "nan" and "inf", which isfinite refuses.
        if (used != s.size() || !std::isfinite(v)) throw ScriptError{"not a number: " + s};
        return v;
    } catch (const std::logic_error&) {
        throw ScriptError{"not a number: " + s};
    }
}

int integer(const std::string& s) {
    // Read as a double first, so "3.0" and "1e2" pass as 3 and 100. The range is checked before
    // the cast, as casting a value that does not fit in an int is undefined.
    const double v = number(s);
    if (v != std::floor(v)) throw ScriptError{"not a whole number: " + s};
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw ScriptError{"out of range: " + s};
    return static_cast<int>(v);
}

// Longer waits are mistakes in a script, and would not end in any useful time.
constexpr double kLongestWait = 24 * 60 * 60;

void needArgs(const std::vector<std::string>& w, size_t n) {
    if (w.size() != n + 1)
        throw ScriptError{"'" + w[0] + "' takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s")};
}

bool shownOnStage(const DisplayObject& o) {
    if (!o.onStage()) return false;
    // Visibility is set per object, so one hidden parent is enough to hide everything inside it.
    for (const DisplayObject* p = &o; p; p = p->parent())
        if (!p->visible()) return false;
    return true;
}

class Driver {
public:
    Driver(Runtime& rt, Game& game) : rt_(rt), game_(game) {}

    void run(const std::vector<std::string>& w) {
        const std::string& cmd = w[0];
        Stage& st = rt_.stage();
        if (cmd == "tap") {
            // Two words after `tap` are coordinates; a single one is the path of an object.
            if (w.size() == 3) { tapAt(onStage(number(w[1]), number(w[2]))); return; }
            needArgs(w, 1);
            tapPath(w[1]);
        } else if (cmd == "down" || cmd == "move" || cmd == "up") {
            needArgs(w, 2);
            // Unlike `tap`, these are not checked against the stage's edge, so a drag may leave
            // the stage.
            const double x = number(w[1]), y = number(w[2]);
            if (cmd == "down") st.pointerDown(x, y);
            else if (cmd == "move") st.pointerMove(x, y);
            else st.pointerUp(x, y);
        } else if (cmd == "cell") {
            needArgs(w, 2);
            tapAt(cellCentre(integer(w[1]), integer(w[2])));
        } else if (cmd == "stroke") {
            needArgs(w, 4);
            stroke(integer(w[1]), integer(w[2]), integer(w[3]), integer(w[4]));
        } else if (cmd == "key") {
            needArgs(w, 1);
            key(w[1]);
        } else if (cmd == "swipe") {
            needArgs(w, 1);
            if (w[1] == "left") st.swipe(-1);
            else if (w[1] == "right") st.swipe(1);
            else throw ScriptError{"swipe takes left or right"};
        } else if (cmd == "drop") {
            // A file dropped on the window, as the desktop sends it.
            needArgs(w, 1);
            st.fileDropped(w[1]);
        } else if (cmd == "wait") {
            needArgs(w, 1);
            wait(number(w[1]));
        } else if (cmd == "screenshot") {
            needArgs(w, 1);
            screen_.render(st);
            if (!screen_.savePng(w[1])) throw ScriptError{"cannot write " + w[1]};
        } else if (cmd == "dump") {
            needArgs(w, 1);
            const std::string text = game_.dump().dump(2) + "\n";
            if (w[1] == "-") {
                std::cout << text << std::flush;
            } else {
                std::ofstream out(w[1]);
                out << text;
                // Tested after writing, so a file that could not be opened is reported here too.
                if (!out) throw ScriptError{"cannot write " + w[1]};
            }
        } else {
            throw ScriptError{"unknown command '" + cmd + "'"};
        }
    }

private:
    // A tap lands on the stage or nowhere a player could reach: a script that
    // taps past the edge has its numbers wrong.
    static Point onStage(double x, double y) {
        // The right and bottom edges are outside: x 575.5 is accepted, 576 is not.
        if (x < 0 || y < 0 || x >= Stage::kWidth || y >= Stage::kHeight)
            throw ScriptError{"tap " + numberText(x) + " " + numberText(y) + " is off the stage (576 x 1024)"};
        return {x, y};
    }
    static std::string numberText(double v) {
        std::ostringstream out;
        out << v;
        return out.str();
    }

    void tapAt(Point p) {
        rt_.stage().pointerDown(p.x, p.y);
        rt_.stage().pointerUp(p.x, p.y);
    }

    // Checks that the object exists, is showing, is on screen and is not covered, in that order,
    // so a script fails with the reason instead of quietly tapping something else.
    void tapPath(const std::string& path) {
        DisplayPtr o = game_.root().findByPath(path);
        if (!o) throw ScriptError{"no object at " + path};
        if (!shownOnStage(*o)) throw ScriptError{path + " is not showing"};
        const Rect b = o->getBounds();
        // Only the part on the stage counts: an object from x 500 to 700 is cut to 500 to 576 and
        // tapped at 538.
        const Rect onScreen = b.intersected({0, 0, Stage::kWidth, Stage::kHeight});
        if (onScreen.empty()) throw ScriptError{path + " is off screen"};
        const Point c = onScreen.centre();
        DisplayPtr hit = rt_.stage().hitTarget(c.x, c.y);
        // The hit may lie inside the object or be a parent that takes the touch for it. The stage
        // is the parent of everything shown, so it is ruled out separately; hitting it means
        // nothing there takes the tap.
        if (!(o->contains(hit.get()) || hit->contains(o.get())) || hit.get() == &rt_.stage())
            throw ScriptError{path + " is covered at its centre (" + std::to_string(static_cast<int>(c.x)) + ", " +
                              std::to_string(static_cast<int>(c.y)) + ")" + (hit->name.empty() ? "" : " by " + hit->name)};
        tapAt(c);
    }

    Point cellCentre(int c, int r) {
        auto p = game_.boardCellCentre(c, r);
        if (!p) throw ScriptError{"no board cell " + std::to_string(c) + " " + std::to_string(r)};
        return *p;
    }

    void stroke(int c1, int r1, int c2, int r2) {
        const Point a = cellCentre(c1, r1);
        cellCentre(c2, r2); // validates the end before anything is pressed
        Stage& st = rt_.stage();
        st.pointerDown(a.x, a.y);
        int c = c1, r = r1;
        // Moves one cell at a time so that none on the way is jumped over: diagonally until one
        // axis lines up, then straight. From 1 1 to 4 2 it visits 2 2, 3 2 and 4 2. With equal
        // ends the loop does not run and the stroke is a plain tap.
        while (c != c2 || r != r2) {
            if (c != c2) c += c2 > c ? 1 : -1;
            if (r != r2) r += r2 > r ? 1 : -1;
            const Point p = cellCentre(c, r);
            st.pointerMove(p.x, p.y);
        }
        const Point e = cellCentre(c2, r2);
        st.pointerUp(e.x, e.y);
    }

    // NAME is a key with its modifiers before it, joined by "+" ("shift+right",
    // "ctrl+shift+z"). Shift alone is a press and release of Shift.
    void key(const std::string& name) {
        static const char* known[] = {"back", "left", "right", "up", "down", "space", "enter", "escape",
                                      "x", "z", "y", "h"};
        bool shift = false, ctrl = false;
        std::string rest = name;
        for (std::size_t plus; (plus = rest.find('+')) != std::string::npos;) {
            const std::string mod = rest.substr(0, plus);
            // Any word other than "shift" points at `ctrl` for the moment; the next line refuses
            // it unless it really is "ctrl". `held` being set already means a modifier was given
            // twice.
            bool& held = mod == "shift" ? shift : ctrl;
            if ((mod != "shift" && mod != "ctrl") || held) throw ScriptError{"unknown key '" + name + "'"};
            held = true;
            rest.erase(0, plus + 1);
        }
        if (rest == "shift" && !shift && !ctrl) {
            rt_.stage().keyUp("shift");
            return;
        }
        bool ok = false;
        for (const char* k : known) ok = ok || rest == k;
        // Also catches a name that ends in "+", which leaves an empty key.
        if (!ok) throw ScriptError{"unknown key '" + name + "'"};
        // Escape is the device's back key on the desktop.
        if (rest == "back" || rest == "escape") rt_.native().pressBack();
        else rt_.stage().keyDown(rest, shift, ctrl);
        // Shift let go after a key without it, as fingers do.
        if (!shift) rt_.stage().keyUp("shift");
    }

    void wait(double seconds) {
        if (seconds < 0) throw ScriptError{"wait takes a positive number of seconds"};
        if (seconds > kLongestWait) throw ScriptError{"wait takes at most one day (86400 seconds)"};
        double left = seconds;
        // Runs whole frames and then a shorter one for the rest: with an interval of 0.02, `wait
        // 0.05` steps 0.02, 0.02 and 0.01. The small limit stops rounding left over from the
        // subtractions from adding a needless frame.
        while (left > 1e-9) {
            const double dt = std::min(left, rt_.frameInterval());
            rt_.frame(dt);
            left -= dt;
        }
    }

    Runtime& rt_;
    Game& game_;
    // Kept for the whole script, so a screenshot of an unchanged stage can reuse the last picture.
    OffscreenScreen screen_;
};

} // namespace

int runDriverScript(Runtime& rt, Game& game, std::istream& script) {
    Driver d(rt, game);
    std::string line;
    int lineNo = 0;
    while (std::getline(script, line)) {
        ++lineNo;
        // A # starts a comment anywhere in the line, even inside a word. Lines are counted before
        // blank ones are skipped, so the numbers in messages match the file.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const auto w = words(line);
        if (w.empty()) continue;
        try {
            d.run(w);
            // Each line is one turn: what it changed in the store is committed now.
            rt.endTurn();
            // The exit dialog quits the game; the rest of the script has nothing to act on.
            if (rt.native().quitRequested()) return 0;
        } catch (const ScriptError& e) {
            std::fprintf(stderr, "tumblegrid: script line %d: %s\n", lineNo, e.what.c_str());
            return 2;
        }
    }
    return 0;
}

} // namespace tg
