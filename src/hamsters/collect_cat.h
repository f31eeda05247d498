#pragma once
// The collection book: all fifteen hamsters on two pages of nine slots,
// unlocked ones in colour, locked ones as silhouettes, and a profile card
// for an unlocked hamster when its slot is tapped. The root makes a fresh
// book each time it opens, adds it on top of the scene, and drops it when
// eraseCollectFn is called by the book's OK button.
#include <array>
#include <memory>
#include <string>

#include "ui/widgets.h"
#include "platform/clip.h"
#include "platform/text_field.h"

namespace tg {

class HamsterHost;

// One slot of a page: frame k shows hamster k.
class Symbol2 : public Clip {
public:
    static constexpr double kWidth = 156;
    static constexpr double kHeight = 178;
    struct Intro {
        std::string jp, eng;
    };

    Symbol2(std::string name, HamsterHost& root);

    std::shared_ptr<DisplayObject> lifeView; // the unlocked look
    int myCurrnetFrame = 1;
    bool isOK = false;
    std::array<Intro, 15> introDuce;
    // Called with the slot on a tap; the book opens the profile from it.
    std::function<void(Symbol2&)> fn;

    Rect selfBounds() const override { return {0, 0, kWidth, kHeight}; }
    bool hitTestLocal(Point p) const override { return selfBounds().contains(p.x, p.y); }
    void drawSelf(cairo_t* cr) override;

private:
    HamsterHost& root_;
};

// The profile card: frame k for hamster k.
class CATCATALOG : public Clip {
public:
    // The book's own panel: the card lies exactly over it, hiding its ribbon and edges.
    static constexpr Rect kBox{20, 84, 536, 872};
    static constexpr Rect kTextBox{72, 560, 432, 230};

    explicit CATCATALOG(HamsterHost& root);

    std::shared_ptr<TextField> txt;
    std::shared_ptr<PaintedLayer> bgBtn;
    std::shared_ptr<Button> okBtn;

    void lanugage(const std::string& text);
    void lanugageKo();
    void removeFN();

    Rect selfBounds() const override { return {0, 0, theme::stageWidth, theme::stageHeight}; }
    // The open card keeps taps off the book beneath it.
    bool hitTestLocal(Point p) const override { return selfBounds().contains(p.x, p.y); }
    void drawSelf(cairo_t* cr) override;

private:
    HamsterHost& root_;
};

// The book's title and the name under a hamster not yet met.
inline constexpr Tri kBookTitle{"햄스터 도감", "ハムスター図鑑", "Hamster book"};
inline constexpr Tri kLockedName{"???", "???", "???"};

class CollectCat : public Container {
public:
    static constexpr int kSlots = 9;

    CollectCat(HamsterHost& root, int count);

    const int A_page = 9;
    const int totalItem = 15;
    const int pagesu = 2;
    int page = 1;
    int _viewCount = 0;

    std::array<std::shared_ptr<Symbol2>, kSlots> slots; // m0..m8
    std::shared_ptr<Button> prevBtn, nextBtn, okBtn;
    std::shared_ptr<TextField> txt; // "1/2"
    std::shared_ptr<PaintedLayer> shade;
    std::shared_ptr<CATCATALOG> top;

    void nextPage();
    void prevPage();
    void requesPage(int p);
    void eraserFn();
    // A tap on a slot (fn of Symbol2).
    void slotTapped(Symbol2& slot);
    // Opens the card of hamster k as a tap on its slot would (for tools and the driver).
    void openProfile(int k);

private:
    HamsterHost& root_;
};

} // namespace tg
