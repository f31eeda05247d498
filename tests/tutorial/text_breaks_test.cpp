// Words the text layout must not break: Korean words and Japanese katakana
// words get word joiners between their letters, and nothing else does.
#include <gtest/gtest.h>

#include "tutorial/text_breaks.h"

namespace tg {
namespace {

TEST(TextBreaks, KeepsKoreanAndKatakanaWordsWhole)
{
    const std::string j(kWordJoiner);
    const struct {
        Lang lang;
        std::string text, kept;
    } cases[] = {
        {Lang::kor, "칸 속에", "칸 속" + j + "에"},
        {Lang::kor, "3이라면 X!", "3이" + j + "라" + j + "면 X!"},
        // Katakana runs, the long-vowel mark included; kanji and kana around them break as usual.
        {Lang::jp, "「ノノグラム」と呼ばれて", "「ノ" + j + "ノ" + j + "グ" + j + "ラ" + j + "ム」と呼ばれて"},
        {Lang::jp, "キーパッドを", "キ" + j + "ー" + j + "パ" + j + "ッ" + j + "ドを"},
        // Korean in a Japanese text, and kana in a Korean one, are left alone.
        {Lang::jp, "퍼즐", "퍼즐"},
        {Lang::kor, "ノノ", "ノノ"},
        {Lang::eng, "Ready? Press Next.", "Ready? Press Next."},
        {Lang::kor, "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(keepWords(c.text, c.lang), c.kept) << c.text;
}

} // namespace
} // namespace tg
