// Which bundled face pango draws each character in: Japanese in the Japanese
// face (never kana or kanji from the Korean one), the rounded face only for
// texts it has every glyph of, and nothing from the machine's own fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/toast_table.h"
#include "game/conversation_lines.h"
#include "hamsters/hamster_profiles.h"
#include "platform/fonts.h"
#include "platform/text_bubble.h"
#include "platform/text_field.h"
#include "hamsters/cat_new.h"
#include "screens/hint_line.h"
#include "tutorial/lesson_texts.h"
#include "tutorial/tip_texts.h"
#include "ui/my_pictures_words.h"
#include "support/fake_root.h"
#include "ui/art.h"
#include "ui/paint.h"
#include "ui/words.h"

namespace tg {
namespace {

namespace th = theme;

struct Faces : ::testing::Test {
    static void SetUpTestSuite() { testing::initTestFonts(); }
};

// The code points of a UTF-8 text, one string each (to name them in messages).
std::vector<std::string> characters(const std::string& s)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// The faces of each way the game draws text: the kit's labels in a face, a
// text field (cards, notices, the header), a text bubble (speech, toasts).
std::vector<std::string> kitFaces(const std::string& text, const char* face) { return facesOf(text, {face, 22, false}); }
std::vector<std::string> fieldFaces(const std::string& text, const char* face)
{
    TextField t(TextFormat{face, 22, 0}, text);
    return t.faces();
}
std::vector<std::string> bubbleFaces(const std::string& text, const char* face)
{
    BubbleStyle st;
    st.text = TextFormat{face, 12, 0x333333};
    st.maxWidth = 100;
    TextBubble b(st);
    b.setText(text);
    return b.field().faces();
}

// Signs the rounded face may borrow from the body face (it has no ×, … or ■):
// × and ·, and the block of punctuation, arrows and shapes (U+2000 to U+2BFF).
bool isSign(const std::string& c)
{
    if (c == "\u00D7" || c == "\u00B7") return true;
    return c.size() == 3 && c[0] == '\xE2' && static_cast<unsigned char>(c[1]) <= 0xAF;
}

using FacesFn = std::vector<std::string> (*)(const std::string&, const char*);
const struct {
    const char* what;
    FacesFn faces;
} kPainters[] = {{"kit label", kitFaces}, {"text field", fieldFaces}, {"text bubble", bubbleFaces}};

TEST_F(Faces, JapaneseDrawsTheLongVowelMarkAndKanjiInTheJapaneseFace)
{
    // ー after a katakana, 直 and 図 (kanji whose Korean forms differ), among kana.
    const std::string text = "ハムスター図鑑を直す";
    const auto chars = characters(text);
    for (const auto& p : kPainters) {
        for (const char* face : {th::displayFamily, th::toastFamily, "배달의민족 주아", "나눔고딕"}) {
            const auto faces = p.faces(text, face);
            ASSERT_EQ(faces.size(), chars.size()) << p.what << " " << face;
            for (std::size_t i = 0; i < chars.size(); ++i)
                EXPECT_EQ(faces[i], Fonts::kJapanese) << p.what << " in " << face << ": " << chars[i];
        }
    }
}

// A Korean caption with a sign the rounded face lacks keeps its rounded
// letters; only the sign comes from the body face.
TEST_F(Faces, ASignTheRoundedFaceLacksLeavesItsLettersRounded)
{
    for (const std::string text : {"5\u00D75부터 20\u00D720까지", "낮잠 자고 싶어요\u2026"}) {
        const auto faces = kitFaces(text, th::displayFamily);
        const auto chars = characters(text);
        ASSERT_EQ(faces.size(), chars.size()) << text;
        for (std::size_t i = 0; i < chars.size(); ++i)
            EXPECT_EQ(faces[i], isSign(chars[i]) ? Fonts::kKorean : Fonts::kRounded) << text << " at " << chars[i];
    }
}

TEST_F(Faces, TheRoundedFaceDrawsWhatItHasEveryGlyphOf)
{
    const struct {
        std::string text;
        const char* face;
        const char* expected;
    } cases[] = {
        {"햄스터 도감", th::displayFamily, Fonts::kRounded},
        {"12/15", th::displayFamily, Fonts::kRounded},
        {"Hamsters", th::displayFamily, Fonts::kRounded},
        {"레벨 100", th::displayFamily, Fonts::kRounded},
        // Kana in a text otherwise all digits: the whole text goes to the Japanese face.
        {"5x5 から 20x20 まで", th::displayFamily, Fonts::kJapanese},
        {"햄스터는 레벨 100 단위로 나타납니다.", th::toastFamily, Fonts::kKorean},
        {"Saved!", th::toastFamily, Fonts::kKorean},
    };
    for (const auto& p : kPainters)
        for (const auto& c : cases) {
            const auto faces = p.faces(c.text, c.face);
            const auto chars = characters(c.text);
            ASSERT_EQ(faces.size(), chars.size()) << p.what << " " << c.text;
            for (std::size_t i = 0; i < chars.size(); ++i)
                EXPECT_EQ(faces[i], c.expected) << p.what << " '" << c.text << "' at " << chars[i];
        }
}

// Every text of the game's tables, in both faces: one face per text, the
// Japanese face for every Japanese text, and only the faces we ship.
TEST_F(Faces, EveryTextOfTheTablesUsesOneBundledFace)
{
    std::vector<LangText> texts;
    for (const ToastRow& r : ToastArray()) texts.push_back(r.text);
    for (const LangText& l : conversationArray()) texts.push_back(l);
    for (const HamsterProfile& p : hamsterProfiles()) {
        texts.push_back(p.name);
        texts.push_back(p.profile);
        texts.push_back(p.favourites);
    }
    for (int i = 0; i < categoryCount; ++i)
        texts.push_back({categoryName(i, Lang::kor), categoryName(i, Lang::jp), categoryName(i, Lang::eng)});
    for (bool first : {true, false})
        texts.push_back({hintLineText(1, first), hintLineText(2, first), hintLineText(0, first)});
    // The lesson, the tips, the notice and My pictures' messages.
    for (const LangText& l : lesson::kPageTexts) texts.push_back(l);
    for (const LangText& l : lesson::kComments) texts.push_back(l);
    texts.push_back(lesson::kKeysNote);
    for (std::size_t i = 0; i < tips::kor.size(); ++i) texts.push_back({tips::kor[i], tips::jp[i], tips::eng[i]});
    for (const Tri& t : {kNoticeCongrats, kNoticeAnnounce, words::myPicturesEmpty, words::myPictureKept,
                         words::pictureNotAPicture, words::pictureTooLarge, words::pictureNoPuzzle})
        texts.push_back({t.kor, t.jp, t.eng});
    const auto& bundled = Fonts::bundledFamilies();
    for (const LangText& t : texts) {
        for (Lang lang : {Lang::kor, Lang::jp, Lang::eng}) {
            const std::string text(t.forLanguage(lang));
            for (const char* face : {th::displayFamily, th::toastFamily}) {
                const auto faces = kitFaces(text, face);
                const auto chars = characters(text);
                ASSERT_EQ(faces.size(), chars.size()) << text;
                // Line breaks and borrowed signs aside, the whole text comes from one face we ship.
                std::vector<std::string> distinct;
                for (std::size_t i = 0; i < faces.size(); ++i) {
                    if (chars[i] == "\n" || (lang != Lang::jp && isSign(chars[i]))) continue;
                    const std::string& f = faces[i];
                    EXPECT_NE(std::find(bundled.begin(), bundled.end(), f), bundled.end()) << f << " for " << text;
                    if (lang == Lang::jp) {
                        EXPECT_EQ(f, Fonts::kJapanese) << text << " at " << chars[i];
                    }
                    if (std::find(distinct.begin(), distinct.end(), f) == distinct.end()) distinct.push_back(f);
                }
                EXPECT_LE(distinct.size(), 1u) << text << " in " << face;
            }
        }
    }
}

} // namespace
} // namespace tg
