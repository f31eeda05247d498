#pragma once
// The navigator: which screen the game is on (a typed GameMode; the strings
// of gameMode only at the edges), what stands over it (the overlay slots),
// how screens slide, and what the back key does. The back key meets the
// layers over the screen first, in the order of the back table, then the
// screen's own row of it: both tables are in navigator.cpp, in one place.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/scheduled_calls.h"
#include "platform/display_object.h"

namespace tg {

class Clock;

// The screen states, named as gameMode spells them.
enum class GameMode : std::uint8_t {
    mainScean,    // the main screen (hamster yard)
    modeScean,    // small puzzles or big pictures
    normalScean,  // the category list
    nlistScean,   // the puzzle pages of one category
    blistScean,   // the big-picture sheet
    sPlayScean,   // the board with a small puzzle, or the lesson's board
    bPlayScean,   // the board with a big-picture piece
    howPlayScean, // the lesson's result while the board fades
    end,          // a result screen
};
inline constexpr int kGameModeCount = 9;
std::string_view gameModeName(GameMode mode);

// What may stand over the screens. All but SetMc are overlays made on
// demand (null while absent; the dump's "overlays" and the driver's paths
// name them so); SetMc is the settings panel, a screen shown over the others.
enum class Layer : std::uint8_t {
    popMc,      // the pop-up dialog: 1 pause, 2 game over, 3 exit
    replayMc,   // the review prompt
    viewcat,    // the new-hamster notice
    collectCat, // the collection book
    howMc,      // the lesson
    tipMc,      // the tip pages
    intro,      // the intro card
    endClip,    // the ending card
    loader,     // a playing movie
    myPictures, // the list of the player's own pictures
    SetMc,      // the settings panel
};
inline constexpr int kOverlayCount = 10; // the layers before SetMc
std::string_view layerName(Layer layer);

class Navigator {
public:
    static constexpr double kSlide = 900;        // how far a slide runs
    static constexpr double kSlideSeconds = 0.5;
    static constexpr double kBackDebounce = 0.5; // one back press per half second

    // Overlays are added to `scene`, over every screen and under `cover`.
    Navigator(Clock& clock, DisplayObject& scene);
    ~Navigator();
    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;

    // --- screens and state --------------------------------------------------
    void setScreen(GameMode mode, DisplayPtr screen);
    const DisplayPtr& screenOf(GameMode mode) const { return screens_[static_cast<std::size_t>(mode)]; }
    GameMode gameMode() const { return gameMode_; }
    void setGameMode(GameMode mode) { gameMode_ = mode; }
    // The play state a result came from; none before the first result.
    std::optional<GameMode> preMode;

    // Forward: `to` comes in from the right, `from` leaves to the left.
    void forward(GameMode from, GameMode to);
    // Back: `to` comes in from the left, `from` leaves to the right.
    void backward(GameMode from, GameMode to);
    void slide(const DisplayPtr& screen, double from, double to);
    void slideTo(const DisplayPtr& screen, double to);
    // Stops any slide of the screen and stands it at x.
    void place(const DisplayPtr& screen, double x);
    // Told when the main screen comes into view (true) or stands out of it.
    std::function<void(bool inView)> mainScreenInView;
    // The main screen was moved by hand: tells mainScreenInView where it stands.
    void mainScreenMoved();

    // --- layers over the screens ------------------------------------------------
    void setCover(DisplayObject* cover) { cover_ = cover; }
    void setSettingsPanel(DisplayPtr panel) { settingsPanel_ = std::move(panel); }
    // The overlay in the layer's slot (null while absent); for SetMc the panel.
    const DisplayPtr& overlay(Layer layer) const;
    bool showing(Layer layer) const;
    // Puts `o` in the layer's slot, on top (what the slot held goes first).
    void open(Layer layer, DisplayPtr o);
    // Takes the layer's overlay away; it stays alive until the next turn,
    // since its own button handler may still be running.
    void close(Layer layer);
    // Told as an overlay leaves (before it is taken off the scene).
    std::function<void(const DisplayPtr&)> onLeaving;

    // --- the back key ----------------------------------------------------------------
    // What a layer that closes on back runs (its root operation).
    void setCloser(Layer layer, std::function<void()> close);
    std::function<void()> click;               // the click every handled press plays
    std::function<void(int frame)> openDialog; // the pop-up on the screen: 1 pause, 3 exit
    std::function<void()> showBackButton;      // leaving the mode screen shows the back button
    std::function<bool()> holdBack;            // true: the back key does nothing at all now
    // The back button and the device's back key (menuBackFn).
    void back();
    // A layer that holds the keys stands over the screen: keys other than back
    // and Enter do nothing. The lesson holds none: its board is played under it.
    bool keysHeld() const;
    // Enter on a dialog presses its first button (its main action); other
    // layers take no Enter. False when no dialog shows.
    bool enter();
    bool backEnable = true;

private:
    bool backOnLayers();
    void backOnScreen();

    Clock& clock_;
    DisplayObject& scene_;
    DisplayObject* cover_ = nullptr;
    GameMode gameMode_ = GameMode::mainScean;
    std::array<DisplayPtr, kGameModeCount> screens_;
    std::array<DisplayPtr, kOverlayCount> slots_;
    std::array<std::function<void()>, kOverlayCount + 1> closers_;
    DisplayPtr settingsPanel_;
    std::vector<DisplayPtr> leaving_;
    ScheduledCalls calls_;
};

} // namespace tg
