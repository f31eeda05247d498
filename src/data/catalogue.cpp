/*
 * Turns the XML text of the puzzle catalogue into a list of shared MapEntry records and sorts
 * those into category lists. parseCatalogue walks the children of the document element, checks the
 * rectangle and then the title of each, and keeps the entry once both pass. Text that will not
 * parse ends the whole read with an error, while a bad element costs only itself and a warning.
 * The category lists point at the same records as the list they are made from, so a later change
 * to an entry shows in both.
 */
#include "data/catalogue.h"

#include <charconv>
#include <cstdlib>

#include <pugixml.hpp>

namespace tg {

namespace {

// Narrows the view without copying, so the result is valid only as long as the text behind s.
std::string_view trimSpaces(std::string_view s)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> splitAtCommas(std::string_view s)
{
    std::vector<std::string_view> parts;
    // The rest after the last comma is a part too, so n commas give n + 1 parts: "a,,b" gives "a",
    // "" and "b", and empty text gives one empty part.
    for (;;) {
        const auto comma = s.find(',');
        parts.push_back(s.substr(0, comma));
        if (comma == std::string_view::npos) break;
        s.remove_prefix(comma + 1);
    }
    return parts;
}

std::optional<int> parseInt(std::string_view s)
{
    s = trimSpaces(s);
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The number must fill the whole trimmed text: "12px" stops at the p and a value too large for
    // int sets ec, so both give nullopt.
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// Numeric attributes: absent, empty or unreadable text counts as 0.
double parseNumber(const char* text)
{
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    return end == text ? 0.0 : v;
}

} // namespace

std::optional<SheetRect> getRageCode(std::string_view text)
{
    const auto parts = splitAtCommas(text);
    if (parts.size() != 4) return std::nullopt;
    std::array<int, 4> v{};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto n = parseInt(parts[i]);
        if (!n) return std::nullopt;
        v[i] = *n;
    }
    // Negative numbers and zero sizes get through here; parseCatalogue checks the range.
    return SheetRect{v[0], v[1], v[2], v[3]};
}

std::optional<std::string> titleForLanguage(std::string_view titleLabel, int gLanguageMode)
{
    const auto parts = splitAtCommas(titleLabel);
    if (parts.size() < 3) return std::nullopt;
    // A mode other than 1 or 2 falls to the third part. Spaces around a title are kept and parts
    // after the third are ignored.
    const std::size_t index = gLanguageMode == 1 ? 0 : gLanguageMode == 2 ? 1 : 2;
    return std::string(parts[index]);
}

CatalogueResult parseCatalogue(std::string_view text, int gLanguageMode, int sheetWidth,
                               int sheetHeight, std::ostream* warn)
{
    CatalogueResult result;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        result.error = std::string("not a readable XML document: ") + parsed.description() +
                       " at byte " + std::to_string(parsed.offset);
        return result;
    }
    const pugi::xml_node root = doc.document_element();

    const auto skip = [&](const std::string& name, const std::string& problem) {
        std::string line = "catalogue: skipping puzzle \"" + name + "\": " + problem;
        // Written before the push below, which moves the text out of line.
        if (warn) *warn << line << '\n';
        result.warnings.push_back(std::move(line));
    };

    for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element) continue;
        auto e = std::make_shared<MapEntry>();
        e->mapMode = node.attribute("mapMode").as_string();
        e->uniqueMapName = node.attribute("uniqueMapName").as_string();
        e->pixelCategory = node.attribute("pixelCategory").as_string();

        const char* rectText = node.attribute("dataRectangle").as_string();
        const auto rect = getRageCode(rectText);
        if (!rect) {
            skip(e->uniqueMapName,
                 std::string("dataRectangle \"") + rectText + "\" is not four integers");
            continue;
        }
        // A region must cover pixels of the sheet, or the launch would copy
        // nothing (or read past the picture).
        if (rect->width <= 0 || rect->height <= 0 || rect->x < 0 || rect->y < 0 ||
            rect->x > sheetWidth - rect->width || rect->y > sheetHeight - rect->height) {
            // The test subtracts the size from the sheet instead of adding it to x, so a huge x
            // cannot overflow: on a sheet 100 wide, a width of 10 allows x up to 90.
            skip(e->uniqueMapName, std::string("dataRectangle \"") + rectText +
                                       "\" lies outside the " + std::to_string(sheetWidth) +
                                       "x" + std::to_string(sheetHeight) + " puzzle sheet");
            continue;
        }
        e->dataRectangle = *rect;

        const char* titleText = node.attribute("titleLabel").as_string();
        auto title = titleForLanguage(titleText, gLanguageMode);
        if (!title) {
            skip(e->uniqueMapName, std::string("titleLabel \"") + titleText +
                                       "\" has fewer than three comma-separated titles");
            continue;
        }
        e->titleLabel = std::move(*title);
        e->complete = parseNumber(node.attribute("missionComplete").as_string()) != 0.0;
        e->grid = std::to_string(e->dataRectangle.width);
        e->baseColor = parseNumber(node.attribute("baseColor").as_string());
        e->extraItem2 = node.attribute("extraItem2").as_string();
        result.entries.push_back(std::move(e));
    }
    // Set even when every element was skipped; the warnings tell that case apart.
    result.ok = true;
    return result;
}

CategoryLists dataDivied(const MapList& containerDataPack)
{
    CategoryLists lists;
    for (const auto& e : containerDataPack) {
        for (int k = 1; k <= kCategoryCount; ++k) {
            // The whole text is compared, so "m10" goes to lists[9] and never matches at "m1".
            if (e->pixelCategory == "m" + std::to_string(k)) {
                lists[k - 1].push_back(e);
                break;
            }
        }
    }
    return lists;
}

} // namespace tg
