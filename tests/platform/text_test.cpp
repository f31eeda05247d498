#include <gtest/gtest.h>

#include "platform/bitmap.h"
#include "platform/fonts.h"
#include "platform/text_bubble.h"
#include "platform/text_field.h"

using namespace tg;

namespace {
struct Text : ::testing::Test {
    static void SetUpTestSuite() { Fonts::init(std::filesystem::path(TG_SOURCE_DIR) / "assets/fonts"); }
};

// Counts pixels that are not transparent: how much ink a text left.
int ink(DisplayObject& o, int w, int h) {
    BitmapData b(w, h);
    b.draw(o);
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) n += b.getPixel32(x, y) != 0;
    return n;
}
} // namespace

TEST_F(Text, BundledFacesAreRegistered) {
    ASSERT_TRUE(Fonts::initialised());
    const auto& fams = Fonts::bundledFamilies();
    EXPECT_NE(std::find(fams.begin(), fams.end(), "NanumGothic"), fams.end());
    EXPECT_NE(std::find(fams.begin(), fams.end(), "Jua"), fams.end());
    EXPECT_NE(Fonts::familyList("배달의민족 주아").find("Jua"), std::string::npos);
}

TEST_F(Text, KoreanJapaneseAndLatinAllDrawInk) {
    for (const char* s : {"안녕 햄스터", "こんにちは、ハムスター", "Hello hamster"}) {
        TextField t(TextFormat{"NanumGothic", 24, 0x000000}, s);
        EXPECT_GT(t.textWidth(), 40) << s;
        EXPECT_GT(ink(t, 400, 60), 100) << s;
    }
}

TEST_F(Text, WrapWidthBreaksLinesAndMultiLineTextCountsLines) {
    TextField t(TextFormat{"NanumGothic", 20, 0}, "one two three four five six seven eight nine ten");
    const double oneLine = t.textHeight();
    t.setWordWrap(true);
    t.setWidth(120);
    EXPECT_GT(t.numLines(), 2);
    EXPECT_GT(t.textHeight(), 2 * oneLine);
    EXPECT_LE(t.textWidth(), 120.5);
    TextField m(TextFormat{"NanumGothic", 20, 0}, "a\nb\nc");
    EXPECT_EQ(m.numLines(), 3);
}

TEST_F(Text, CentredTextSitsInTheMiddleOfItsWidth) {
    TextFormat f{"NanumGothic", 20, 0};
    f.align = TextAlign::Centre;
    TextField t(f, "mid");
    t.setWidth(300);
    BitmapData b(300, 40);
    b.draw(t);
    int minX = 300, maxX = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 300; ++x)
            if (b.getPixel32(x, y)) { minX = std::min(minX, x); maxX = std::max(maxX, x); }
    EXPECT_NEAR((minX + maxX) / 2.0, 150, 4);
}

// A line at 12 px wraps at 160 px leaving one short word alone; balanced it
// keeps two lines but comes out even.
TEST_F(Text, ABalancedBubbleKeepsItsLinesAndEvensThem) {
    const char* text = "Pictures hide in the numbers, look!";
    BubbleStyle st;
    st.text = TextFormat{"NanumGothic", 12, 0x333333};
    st.maxWidth = 160;
    TextBubble plain(st);
    plain.setText(text);
    st.balanceLines = true;
    TextBubble even(st);
    even.setText(text);
    ASSERT_EQ(plain.field().numLines(), 2);
    EXPECT_EQ(even.field().numLines(), 2);
    EXPECT_LT(even.textWidth(), 0.75 * plain.textWidth());
    EXPECT_GE(even.textWidth(), 0.45 * plain.textWidth());
    // A text that fits on one line is left as it is.
    even.setText("ほっぺ");
    plain.setText("ほっぺ");
    EXPECT_EQ(even.field().numLines(), 1);
    EXPECT_DOUBLE_EQ(even.textWidth(), plain.textWidth());
}

// Korean wraps between words: the speech line that once broke as "그|림이"
// keeps each word whole, plain or balanced; Japanese still wraps anywhere.
TEST_F(Text, KoreanWrapsOnlyBetweenWords) {
    for (bool balanced : {false, true}) {
        BubbleStyle st;
        st.text = TextFormat{"NanumGothic", 12, 0x333333};
        st.maxWidth = 90;
        st.balanceLines = balanced;
        TextBubble b(st);
        b.setText("숫자를 보면 그림이 보여요!");
        const auto lines = b.field().lines();
        ASSERT_GE(lines.size(), 2u) << balanced;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::string& l = lines[i];
            const std::string word = l.substr(0, l.find(' '));
            EXPECT_NE(std::string("숫자를 보면 그림이 보여요!").find(" " + word), std::string::npos)
                << "a line starts inside a word: '" << l << "'";
        }
        EXPECT_EQ(lines.front().rfind("숫자를", 0), 0u);
    }
    BubbleStyle st;
    st.text = TextFormat{"NanumGothic", 12, 0x333333};
    st.maxWidth = 60;
    TextBubble ja(st);
    ja.setText("ひげがムズムズするよ");
    EXPECT_GE(ja.field().numLines(), 2);
}

// Japanese wraps between phrases: a particle stays with its word, so no line
// starts with が, and a long run of kana still wraps to fit.
TEST_F(Text, JapaneseWrapsBetweenPhrases) {
    BubbleStyle st;
    st.text = TextFormat{"NanumGothic", 12, 0x333333};
    st.balanceLines = true;
    for (double width : {70.0, 100.0, 130.0}) {
        st.maxWidth = width;
        TextBubble b(st);
        b.setText("数字を見ると絵が見えるよ！");
        const auto lines = b.field().lines();
        ASSERT_GE(lines.size(), 2u) << width;
        for (const std::string& l : lines) {
            EXPECT_NE(l.rfind("が", 0), 0u) << width << ": '" << l << "'";
            EXPECT_NE(l.rfind("よ", 0), 0u) << width << ": '" << l << "'";
        }
        EXPECT_LE(b.textWidth(), width + 0.5) << width;
    }
    st.maxWidth = 60;
    TextBubble kana(st);
    kana.setText("きょうもいっしょにあそぼうね");
    EXPECT_GE(kana.field().numLines(), 2);
    EXPECT_LE(kana.textWidth(), 60.5);
    // A long phrase keeps its last characters together: no lone ね。 on a line.
    TextField card(TextFormat{"NanumGothic", 22, 0x333333}, "これからはわたしのお世話もよろしくね。");
    card.setWordWrap(true);
    card.setWidth(400);
    const auto lines = card.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_GE(lines.back().size(), std::string("しくね。").size()) << lines.back();
}

TEST_F(Text, BubbleWrapsAtItsMaximumWidthAndIncludesTheInset) {
    BubbleStyle st;
    st.text = TextFormat{"NanumGothic", 20, 0xFFFFFF};
    st.maxWidth = 200;
    st.inset = 16;
    TextBubble b(st);
    b.setText("short");
    const double narrow = b.fullWidth();
    EXPECT_NEAR(narrow, b.textWidth() + 32, 1.0);
    b.setText("a much longer sentence that cannot possibly fit on one line of two hundred pixels");
    EXPECT_LE(b.textWidth(), 200.5);
    EXPECT_GT(b.fullHeight(), 80);
    b.hide();
    EXPECT_FALSE(b.visible());
    b.show();
    EXPECT_TRUE(b.visible());
}

// A field that goes back and forth between texts (a drag's count) measures
// and draws each as a fresh field would, and a new format measures afresh.
TEST_F(Text, ChangingTextBackAndForthMeasuresAndDrawsLikeAFreshField) {
    TextFormat f;
    f.family = "Jua";
    f.size = 25;
    TextField field(f, "1");
    std::vector<std::string> texts{"1", "14", "7", "1", "14", "20", "1"};
    for (int i = 2; i <= 30; ++i) texts.push_back(std::to_string(i));
    texts.push_back("14");
    for (const std::string& t : texts) {
        field.setText(t);
        TextField fresh(f, t);
        EXPECT_EQ(field.textWidth(), fresh.textWidth()) << t;
        EXPECT_EQ(field.textHeight(), fresh.textHeight()) << t;
        EXPECT_EQ(ink(field, 80, 40), ink(fresh, 80, 40)) << t;
    }
    f.size = 40;
    field.setFormat(f);
    field.setText("1");
    EXPECT_EQ(field.textWidth(), TextField(f, "1").textWidth());
    field.setText("14");
    EXPECT_EQ(field.textWidth(), TextField(f, "14").textWidth());
}
