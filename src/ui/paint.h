#pragma once
// The widget kit: pure cairo painters the display components call from their
// draw code. Each painter draws inside the rectangle it is given (its soft
// shadow included) and takes every colour and size from the theme. Where
// layout depends on text there is a measureX() giving the natural size.
#include <string_view>

#include "platform/geometry.h"
#include "platform/text_align.h"
#include "ui/icons.h"
#include "ui/theme.h"

namespace tg {

struct Size {
    double width = 0, height = 0;
};

enum class ButtonState { Normal, Pressed, Disabled };
// Primary: honey, the one main action of a screen (and a selected toggle).
// Secondary: paper, every other action.
enum class ButtonKind { Primary, Secondary };


// ---- Text ---------------------------------------------------------------
struct TextFit {
    double size = 0;        // font size used, after shrinking
    bool ellipsized = false; // had to be cut even at theme::minLabelSize
    Rect ink;               // ink extents of the drawn text, in user space
};
// Natural size of a one-line (or wrapped, when wrapWidth > 0) text.
Size measureText(std::string_view text, const theme::FontSpec& font, double wrapWidth = -1);
// Draws a single line centred vertically in `box`: shrinks the font down to
// theme::minLabelSize to fit, then cuts with an ellipsis.
TextFit drawLabel(cairo_t* cr, std::string_view text, const theme::FontSpec& font, const Rect& box, Colour colour,
                  TextAlign align = TextAlign::Centre);
// Lays the label out as drawLabel would, without drawing.
TextFit fitLabel(std::string_view text, const theme::FontSpec& font, const Rect& box,
                 TextAlign align = TextAlign::Centre);

// ---- Shapes -------------------------------------------------------------
void roundRectPath(cairo_t* cr, const Rect& r, double radius);
// The body of an item once the room for its soft shadow is taken off.
Rect shadowedBody(const Rect& footprint);
// A soft shadow under a rounded body (stays inside body inflated by the theme's shadow margins).
void paintSoftShadow(cairo_t* cr, const Rect& body, double radius, double strength = 1.0);

// ---- Card ---------------------------------------------------------------
struct CardStyle {
    Colour face = theme::paper;
    Colour edge = theme::outline;
    double radius = theme::radiusCard;
    bool shadow = true;
};
void paintCard(cairo_t* cr, const Rect& r, const CardStyle& style = {});

// ---- Buttons ------------------------------------------------------------
// Pill button with a text label and an optional leading icon.
Size measurePillButton(std::string_view label, bool withIcon);
void paintPillButton(cairo_t* cr, const Rect& r, std::string_view label, ButtonKind kind, ButtonState state,
                     IconId icon = IconId::None);
// Where the label goes (for a component that draws its own text field).
Rect pillButtonLabelRect(const Rect& r, bool withIcon, ButtonState state = ButtonState::Normal);

// Round button holding one icon, centred in `r` (diameter = the shorter side).
void paintRoundIconButton(cairo_t* cr, const Rect& r, IconId icon, ButtonKind kind, ButtonState state);

// ---- Switch -------------------------------------------------------------
// Two-state switch: a track with a knob, knob right and leaf green when on.
// A check or a cross on the track says the state without relying on colour.
void paintSwitch(cairo_t* cr, const Rect& r, bool on);
// A settings row: icon, label, and the switch at the right end.
void paintSettingRow(cairo_t* cr, const Rect& r, IconId icon, std::string_view label, bool on);
Rect settingRowSwitchRect(const Rect& r);

// ---- Small pieces -------------------------------------------------------
void paintPageDots(cairo_t* cr, const Rect& r, int count, int current /*0-based*/);
Size measureCounterBadge(std::string_view text);
void paintCounterBadge(cairo_t* cr, const Rect& r, std::string_view text);
// Progress bar with an optional centred "done/total" caption.
void paintProgress(cairo_t* cr, const Rect& r, int done, int total, bool withCaption = true);

// ---- Header strip (headMC) ----------------------------------------------
struct HeaderLayout {
    Rect levelPlaque, levelText; // star plaque and the room for levelTxt
    Rect catPlaque, catText;     // hamster plaque and the room for catCountTxt
};
HeaderLayout headerLayout(const Rect& r);
// Texts may be empty when the component draws its own text fields.
void paintHeaderStrip(cairo_t* cr, const Rect& r, std::string_view levelText = {},
                      std::string_view catCountText = {});

// ---- Dialogs ------------------------------------------------------------
void paintScrim(cairo_t* cr, const Rect& r);
// The paper of a dialog: a card with the dotted stitch inside its edge.
void paintStitchedPanel(cairo_t* cr, const Rect& panel);
// Paper panel with a honey ribbon carrying the title at the top.
void paintDialogPanel(cairo_t* cr, const Rect& r, std::string_view title);
Rect dialogContentRect(const Rect& r);

// ---- Toast --------------------------------------------------------------
// The toast look: opaque black bubble, corner 10, white text 16 in from every
// side, wrapping at 700. measureToast gives the whole bubble's size.
Size measureToast(std::string_view text);
void paintToast(cairo_t* cr, const Rect& r, std::string_view text);

// ---- Selection screens --------------------------------------------------
// A category button (List0): emblem and name drawn in; `count` is the
// done/total text, empty when the component sets its own field; `finished`
// draws the finished look (ribbon, no count).
void paintCategoryButton(cairo_t* cr, const Rect& r, int categoryIndex, Lang lang, std::string_view count,
                         bool finished, ButtonState state = ButtonState::Normal);
Rect categoryCountRect(const Rect& r);

// Thumbnail of a puzzle page slot. The unsolved cover (whiteBtn) shows the
// size label when given; the solved frame leaves `thumbnailPictureRect` for the picture.
void paintThumbnailCover(cairo_t* cr, const Rect& r, std::string_view sizeLabel = {});
void paintThumbnailFrame(cairo_t* cr, const Rect& r, std::string_view title = {});
Rect thumbnailPictureRect(const Rect& r);
void paintPencilMark(cairo_t* cr, const Rect& r);

// The cover of an unsolved big-picture piece, filling `r` edge to edge at any
// size: `Bd`, or `Bdp` with a pencil mark while a board is saved for it.
enum class PieceTile { None, Bd, Bdp };
void paintPieceTile(cairo_t* cr, const Rect& r, PieceTile tile, ButtonState state = ButtonState::Normal);
// What stands in a picture's place when its file could not be read.
void paintPictureMissing(cairo_t* cr, const Rect& r, std::string_view text);

// The two big cards of the mode screen.
enum class ModeCard { Small, Big };
void paintModeCard(cairo_t* cr, const Rect& r, ModeCard which, Lang lang, ButtonState state = ButtonState::Normal);

// The result screen's card: a title plate over a frame holding the 290 x 290
// picture area (resultPictureRect) that the screen draws the solved picture in.
void paintResultFrame(cairo_t* cr, const Rect& r, std::string_view title);
Rect resultPictureRect(const Rect& r);

// ---- Board chrome -------------------------------------------------------
void paintHeart(cairo_t* cr, const Rect& r, bool full);
// Hint button: bulb on a round button with the count badge at its top right.
void paintHintButton(cairo_t* cr, const Rect& r, int hintsLeft, ButtonState state);

} // namespace tg
