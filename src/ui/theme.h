#pragma once
// The look of Tumblegrid in one place: colours, fonts, sizes, radii, shadows
// and spacing. Screens and painters take every value from here, never from a
// literal of their own, so the whole game can be retuned from this file.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <cairo.h>
#include <pango/pango.h>

#include "game/language.h"

namespace tg {

// A colour with its own opacity. Stored as 8-bit channels so values read the
// same as the hex codes designers and the board rules use.
struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    double a = 1.0;

    static constexpr Colour hex(std::uint32_t rgb, double alpha = 1.0) {
        return {static_cast<std::uint8_t>((rgb >> 16) & 0xFF), static_cast<std::uint8_t>((rgb >> 8) & 0xFF),
                static_cast<std::uint8_t>(rgb & 0xFF), alpha};
    }
    constexpr Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
    constexpr std::uint32_t rgb() const { return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b; }
    // 0xAARRGGBB, un-premultiplied, the way bitmaps store pixels.
    constexpr std::uint32_t argb() const {
        const double ca = a < 0 ? 0 : (a > 1 ? 1 : a);
        return (std::uint32_t(ca * 255.0 + 0.5) << 24) | rgb();
    }
    // Linear blend towards `other` by t in [0,1] (used for pressed/hover tints).
    constexpr Colour mix(Colour other, double t) const {
        auto ch = [t](std::uint8_t p, std::uint8_t q) {
            return static_cast<std::uint8_t>(p + (double(q) - double(p)) * t + 0.5);
        };
        return {ch(r, other.r), ch(g, other.g), ch(b, other.b), a + (other.a - a) * t};
    }
    constexpr bool operator==(const Colour&) const = default;
};

void setSource(cairo_t* cr, Colour c);
// Fills the current path with `fill`, then outlines it with `line` at `width`, keeping nothing.
void fillAndOutline(cairo_t* cr, Colour fill, Colour line, double width);

// `top` laid over an opaque `below`: the opaque colour the eye sees.
constexpr Colour over(Colour top, Colour below) { return below.withAlpha(1.0).mix(top.withAlpha(1.0), top.a); }
// Relative luminance and the contrast ratio of two opaque colours, as the
// web's accessibility guidelines define them (1 to 21).
double luminance(Colour c);
double contrastRatio(Colour a, Colour b);

// BCP-47 tag pango uses to pick the right CJK glyph forms.
const char* langTag(Lang lang);

// One text of the game in its three languages (the kor / jp / eng rows of the
// game's tables).
struct Tri {
    const char* kor;
    const char* jp;
    const char* eng;
    constexpr const char* operator()(Lang l) const { return byLanguage(l, kor, jp, eng); }
};

namespace theme {

// ---- Stage --------------------------------------------------------------
inline constexpr double stageWidth = 576;
inline constexpr double stageHeight = 1024;

// ---- Palette ------------------------------------------------------------
// Backgrounds: cream paper and honey.
inline constexpr Colour cream = Colour::hex(0xFFF6E4);
inline constexpr Colour creamDeep = Colour::hex(0xF7E6C4);
inline constexpr Colour paper = Colour::hex(0xFFFCF5);     // card faces
inline constexpr Colour honey = Colour::hex(0xF6B73C);     // primary accent
inline constexpr Colour honeyDeep = Colour::hex(0xD98E1E); // primary button lip / pressed
inline constexpr Colour honeyLight = Colour::hex(0xFFDC8C);
inline constexpr Colour honeyPale = Colour::hex(0xFFEFC7);
// Ink: warm cocoa browns instead of black.
inline constexpr Colour cocoa = Colour::hex(0x5A3A28);     // main text
inline constexpr Colour cocoaSoft = Colour::hex(0x8C6B55); // secondary text
inline constexpr Colour cocoaFaint = Colour::hex(0xC9B3A0); // outlines, disabled text
inline constexpr Colour outline = Colour::hex(0xE6D2B5);    // card edge
// Nature tones for the town and the category emblems.
inline constexpr Colour leaf = Colour::hex(0x8CC66E);
inline constexpr Colour leafDeep = Colour::hex(0x5E9D4A);
inline constexpr Colour grass = Colour::hex(0xB5DC8A);
inline constexpr Colour sky = Colour::hex(0xBFE4F5);
inline constexpr Colour skyDeep = Colour::hex(0x86C7E8);
inline constexpr Colour sea = Colour::hex(0x5DB3D9);
inline constexpr Colour rose = Colour::hex(0xF4928A);
inline constexpr Colour strawberry = Colour::hex(0xE8565A); // hearts
inline constexpr Colour peach = Colour::hex(0xFFC7A8);
inline constexpr Colour lavender = Colour::hex(0xC5B3E6);
inline constexpr Colour mint = Colour::hex(0xA8E0CF);
inline constexpr Colour wood = Colour::hex(0xC98E5B);
inline constexpr Colour woodDeep = Colour::hex(0x9A6238);
inline constexpr Colour roof = Colour::hex(0xE07A5F);
inline constexpr Colour white = Colour::hex(0xFFFFFF);
inline constexpr Colour black = Colour::hex(0x000000);
// States.
inline constexpr Colour disabledFace = Colour::hex(0xE8DED2);
inline constexpr Colour disabledLip = Colour::hex(0xCFC2B3);
inline constexpr Colour switchOff = Colour::hex(0xD8CCBE);
inline constexpr Colour shadow = Colour::hex(0x6B4426, 0.16);
inline constexpr Colour scrim = Colour::hex(0x3B2414, 0.45); // behind dialogs

// ---- Board --------------------------------------------------------------
inline constexpr Colour lineGridColor = Colour::hex(0xB09383);
inline constexpr double gridThinAlpha = 0.3;
inline constexpr double gridThickAlpha = 0.8;
inline constexpr double gridThinWidth = 1.0;
inline constexpr double gridThickWidth = 2.5;
inline constexpr Colour strokeBorder = Colour::hex(0xD9C5A7, 0.7);
inline constexpr Colour strokeFill = Colour::hex(0xDCF500, 0.4);
inline constexpr Colour cursorBorder = Colour::hex(0xFFFFFF, 0.7);
inline constexpr Colour cursorFill = Colour::hex(0xFF0000, 0.4);
inline constexpr Colour boardPaper = Colour::hex(0xFFFDF7); // under the grid
// The board's backdrop: cream paper with a faint honey grain.
inline constexpr Colour boardGround = cream;
inline constexpr Colour boardGrain = honeyDeep.withAlpha(0.07);
// Clue strips. An open line's numbers stand light on a cocoa bar; a
// satisfied number goes quiet but stays readable, on the bar and on the
// paper once the bar is gone; numbers of two digits keep a honey tint so
// "12" never reads as "1 2".
inline constexpr Colour clueBar = cocoa.withAlpha(0.9);
inline constexpr Colour clueOpen = white;
inline constexpr Colour clueOpenTens = honeyLight;
inline constexpr Colour clueDoneOnBar = cocoaFaint;
inline constexpr Colour clueDoneOnBarTens = cocoaFaint.mix(honey, 0.4);
inline constexpr Colour clueOnPaper = cocoa;     // a number before its bar arrives
inline constexpr Colour clueOnPaperTens = woodDeep.mix(cocoa, 0.4);
inline constexpr Colour clueDoneOnPaper = cocoaSoft;
inline constexpr Colour clueDoneOnPaperTens = woodDeep.mix(cocoaSoft, 0.3);
// Clue numbers drawn into the lesson's and the tips' pictures, on their band.
inline constexpr Colour clueInk = Colour::hex(0x4A3022);
inline constexpr Colour clueBand = Colour::hex(0xFBEFD9);
inline constexpr Colour guideBar = Colour::hex(0xFFD98A, 0.45);
// The stroke-length bubbles over the finger and on the drag pointer.
inline constexpr Colour countBubble = Colour::hex(0x2ACEDD);
inline constexpr double countBubbleAlpha = 0.8;
inline constexpr double pointerBubbleAlpha = 0.9;
// The drag pointer's tip: a dark ring with a light halo, readable on any cell.
inline constexpr Colour pointerRing = cocoa;
inline constexpr Colour pointerHalo = Colour::hex(0xFFFFFF, 0.85);
// The keypad's backdrop behind its arrows.
inline constexpr Colour keypadBackdrop = Colour::hex(0xFFFCF5, 0.9);
inline constexpr Colour resultBlack = Colour::hex(0x333333); // black cells on the result
inline constexpr Colour strokeCount = Colour::hex(0x2ACEDD, 0.8); // the stroke's length bubble
// ---- Movies and their night --------------------------------------------
inline constexpr Colour moonlight = Colour::hex(0xFFF3C4);
inline constexpr Colour night = Colour::hex(0x1E2350);      // the tint over a town at night
inline constexpr Colour lampLight = Colour::hex(0xFFE08A);  // windows lit from inside

// What the grid is drawn with: the usual look, and a high-contrast one
// (dark ink on white, heavy lines) the settings panel can switch on. The
// cell looks differ in shape too (a cross, a cross in a square, a solid
// square), so no state is told by colour alone.
struct BoardPalette {
    Colour paper;                    // under the grid
    Colour gridLine;
    double gridThinAlpha, gridThickAlpha, gridThinWidth, gridThickWidth;
    Colour plainFill;                // a filled cell with checking off
    Colour markInk;                  // a mark's cross, on a background of colour 0
    Colour wrongFill;                // under a refused fill's boxed cross
    Colour guideBar;
    Colour strokeBorder, strokeFill; // the stroke rectangle
};
inline constexpr BoardPalette boardNormal{boardPaper,    lineGridColor, gridThinAlpha, gridThickAlpha,
                                          gridThinWidth, gridThickWidth, cocoa,        black,
                                          rose.withAlpha(0.55), guideBar, strokeBorder, strokeFill};
inline constexpr BoardPalette boardHighContrast{white, black, 1.0, 1.0, 1.0, 4.0, Colour::hex(0x1A1A1A),
                                                black, Colour::hex(0xFFFFFF), Colour::hex(0xFFE000, 0.35),
                                                Colour::hex(0x000000, 0.9), Colour::hex(0x0050FF, 0.25)};
inline constexpr const BoardPalette& boardPalette(bool highContrast) {
    return highContrast ? boardHighContrast : boardNormal;
}

// ---- Fonts --------------------------------------------------------------
// Faces by the role they play; the font module (platform/fonts.h) picks the
// bundled face each text is drawn in: the rounded face where it has every
// glyph of the text, else the face of the text's language.
inline constexpr const char* displayFamily = "Jua";          // rounded display face
inline constexpr const char* toastFamily = "NanumGothic";    // toasts and body text
inline constexpr const char* displayFamilies = displayFamily;
inline constexpr const char* bodyFamilies = toastFamily;
// Japanese text reads in the Japanese face throughout (kana, kanji, and its
// Latin and punctuation too); the font module picks it for any Japanese text.
inline constexpr const char* japaneseFamilies = "IPAexGothic";

struct FontSpec {
    const char* families = displayFamilies;
    double size = 24; // pixels
    bool bold = false;
};

inline constexpr FontSpec fontTitle{displayFamilies, 44, false};   // screen titles
inline constexpr FontSpec fontHeading{displayFamilies, 32, false}; // dialog titles, card names
inline constexpr FontSpec fontCardName{displayFamilies, 28, false}; // category names
inline constexpr FontSpec fontButton{displayFamilies, 28, false};  // pill button labels
inline constexpr FontSpec fontBody{displayFamilies, 22, false};
inline constexpr FontSpec fontCaption{displayFamilies, 18, false}; // counts, size labels
inline constexpr FontSpec fontBadge{displayFamilies, 18, false};
inline constexpr FontSpec fontToast{bodyFamilies, 20, false};
// `font` for text in `lang`: Japanese takes the Japanese face.
constexpr FontSpec fontFor(FontSpec font, Lang lang)
{
    if (lang == Lang::jp) font.families = japaneseFamilies;
    return font;
}
// Labels shrink to fit before they are cut with an ellipsis, never below this.
inline constexpr double minLabelSize = 14;

// ---- Shapes -------------------------------------------------------------
inline constexpr double minTouch = 64;       // smallest tappable side, logical px
inline constexpr double radiusSmall = 10;
inline constexpr double radiusCard = 22;
inline constexpr double radiusDialog = 32;
inline constexpr double outlineWidth = 2;
// Buttons stand on a darker "lip" so they read as pressable, hand-made pieces.
inline constexpr double buttonLip = 5;
inline constexpr double buttonHeight = 72;   // pill buttons (lip and shadow included)
inline constexpr double iconButtonSize = 72; // round icon buttons
// Soft shadow: drawn as a few widening translucent layers below the body.
// A painted item keeps its shadow inside the rectangle it is given, so the
// body is the rectangle inset by these margins.
inline constexpr double shadowSide = 3;
inline constexpr double shadowTop = 1;
inline constexpr double shadowBottom = 7;
inline constexpr int shadowLayers = 3;

// ---- Spacing ------------------------------------------------------------
inline constexpr double spaceXS = 4;
inline constexpr double spaceS = 8;
inline constexpr double spaceM = 16;
inline constexpr double spaceL = 24;
inline constexpr double spaceXL = 40;
inline constexpr double iconInButton = 0.5; // icon side as a share of a round button

// ---- Toast bubble ------------------------------------------------------
inline constexpr Colour toastFace = Colour::hex(0x000000);
inline constexpr Colour toastText = Colour::hex(0xFFFFFF);
inline constexpr double toastRadius = 10;
inline constexpr double toastInset = 16;
// A long line wraps so the whole bubble keeps a margin inside the stage
// (wrapping at 700 would run a line off both edges of the 576-wide stage).
inline constexpr double toastWrap = stageWidth - 2 * toastInset - 2 * spaceM;

} // namespace theme

// RAII for pango font descriptions built from a FontSpec.
struct FontDescDeleter {
    void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
using FontDescPtr = std::unique_ptr<PangoFontDescription, FontDescDeleter>;
// The font of `spec` for this text (its faces depend on the text's glyphs).
FontDescPtr fontDescription(const theme::FontSpec& spec, std::string_view text, double sizeOverride = 0);

// "ja" for text with kana, "ko" for text with hangul, else "en": lets a label
// pick the right CJK glyph forms without being told the language.
const char* guessLangTag(std::string_view utf8);

} // namespace tg
