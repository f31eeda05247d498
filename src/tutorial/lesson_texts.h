/*
 * Holds the lesson's wording as compile-time constants, each text in the order Korean, Japanese,
 * English. The tables are read by position: a page's text stands at its number minus one, and a
 * praise at the number howToReaction puts in Reaction::comment, so reordering entries changes what
 * is said when. The practice texts name the clues of the lines checked in the lesson's rules, for
 * instance 5 for row 2 on page 4, so a new practice picture needs new wording in all three
 * languages.
 */
#pragma once
// What the lesson's hamster says: the nine pages, the four praises, the
// practice prompt, and the keys card. The hamster speaks as the yard's
// hamsters do: polite-casual Korean, friendly plain Japanese.
#include <array>

#include "game/language.h"
#include "tutorial/lesson_rules.h"

namespace tg::lesson {

// Pages 1 to 9 (index 0 to 8). Pages 1 to 3 explain and type themselves out;
// 4 to 8 each ask for a line; 9 closes the lesson.
inline constexpr std::array<LangText, kPages> kPageTexts = {{
    {"이런 퍼즐을 '노노그램'이라고 불러요.\n"
     "칸 속에 그림이 숨어 있어요! 격자의 왼쪽과 위에 있는 숫자를 읽고, 칸을 칠해서 그림을 그려요.\n"
     "준비됐으면 '다음'을 눌러 주세요.",
     "このパズルは「お絵かきロジック」や「ノノグラム」と呼ばれているよ。\n"
     "マス目の中に絵が隠れているんだ！\n左と上の数字を読んで、\nマスを塗って絵を描こう。\n"
     "準備ができたら「つぎへ」を押してね。",
     "This puzzle is called a nonogram, or a picture logic puzzle.\n"
     "A picture is hiding in the grid! Read the numbers to its left and above it, "
     "then fill in squares to draw the picture.\n"
     "Ready? Press Next."},
    {"규칙 하나!\n"
     "숫자는 그 줄에서 끊기지 않고 이어서 칠할 칸의 수예요.\n"
     "3이라면 세 칸을 나란히 붙여서 칠해요.",
     "ルールその1！\n"
     "数字は、その行や列で\n続けて塗るマスの数だよ。\n"
     "「3」なら、3マスをすき間なく塗るよ。",
     "Rule one!\n"
     "A number tells you how many squares of its row or column to fill, in one unbroken run.\n"
     "A 3 means three squares side by side."},
    {"규칙 둘!\n"
     "숫자가 여러 개 있으면, 칠한 묶음 사이에 빈칸이 적어도 하나 있어야 해요.\n"
     "1 2라면 한 칸, 빈칸, 그리고 두 칸이에요.",
     "ルールその2！\n"
     "数字がいくつかあるときは、塗るかたまりの間を1マス以上あけるよ。\n"
     "「1 2」なら、1マス塗って、すき間をあけて、2マス塗るんだね。",
     "Rule two!\n"
     "When there are several numbers, leave at least one empty square between their runs.\n"
     "1 2 means one square, a gap, then two squares."},
    {"이제 연습해 봐요!\n"
     "이 줄의 숫자는 5예요. 다섯 칸이 모두 칠해진다는 뜻이죠.\n"
     "줄을 따라 쭉 끌어서 칠해 보세요.",
     "さあ、練習してみよう！\n"
     "この行の数字は「5」。5マス全部を塗るってことだよ。\n"
     "行にそってドラッグして塗ってね。",
     "Let's practise!\n"
     "This row says 5, so all five squares must be filled.\n"
     "Drag along the row to fill them in."},
    {"이번엔 2와 2예요.\n"
     "두 묶음 사이에는 빈칸이 하나 이상 있어야 해요. 다섯 칸에 맞는 답은 하나뿐이에요.\n"
     "그려 보세요!",
     "今度は「2」と「2」。\n"
     "ふたつのかたまりの間には、1マス以上のすき間が必要だよ。5マスに入る答えはひとつだけ。\n"
     "描いてみてね！",
     "Now it's 2 and 2.\n"
     "The two runs need at least one empty square between them. In five squares, only one answer fits.\n"
     "Draw it!"},
    {"이 줄도 방금 푼 줄과 똑같아요.\n"
     "왼쪽의 칠하기 버튼(■)을 고르고 그려 보세요.",
     "この列も、さっきの列と同じだよ。\n"
     "左の塗るボタン（■）を選んでから描いてみてね。",
     "This column is just like the one you solved.\n"
     "Choose the fill button (■) on the left, then draw."},
    {"이번엔 1 1 1이에요.\n"
     "한 칸씩 칠하고, 사이사이에 빈칸을 하나 이상 둬요.\n"
     "아까 X로 표시한 칸이 있으면 더 빨라요!",
     "今度は「1 1 1」。\n"
     "1マスずつ塗って、間を1マス以上あけるよ。\n"
     "さっき×をつけたマスがあれば、もっと早いよ！",
     "Now it's 1, 1 and 1.\n"
     "Fill single squares, with at least one empty square between them.\n"
     "The squares you crossed out earlier make it quicker!"},
    {"가로줄에 3이 하나, 세로줄에 3이 하나 남았어요.\n"
     "두 줄이 만나는 칸은 딱 하나예요.\n"
     "그 칸을 칠하면 그림이 완성돼요!",
     "横の行に「3」がひとつ、たての列に「3」がひとつ残っているね。\n"
     "両方に合うマスはひとつだけ。\n"
     "そこを塗れば、絵が完成するよ！",
     "One 3 is left in a row, and one in a column.\n"
     "Only one square fits both.\n"
     "Fill it in and the picture is complete!"},
    {"짜잔! 무슨 그림일까요?\n"
     "음... 강아지 같아요!",
     "じゃーん！　なんの絵かな？\n"
     "うーん…子犬みたい！",
     "Ta-da! What could it be?\n"
     "Hmm... I think it's a puppy!"},
}};

// The praises that replace the task once its line is right (pages 4 to 7).
inline constexpr std::array<LangText, 4> kComments = {{
    {"잘했어요! 딱 맞아요.\n'다음'을 눌러 주세요.",
     "じょうずだね！　ぴったりだよ。\n「つぎへ」を押してね。",
     "Well done, that's just right!\nPress Next."},
    {"맞았어요! 답이 아닌 칸을 왼쪽의 X 버튼으로 표시해 두면 퍼즐이 훨씬 쉬워져요.\n'다음'을 눌러 주세요.",
     "正解！　答えじゃないマスは、左の×ボタンでしるしをつけておくと、パズルがずっと楽になるよ。\n「つぎへ」を押してね。",
     "You got it! Mark the squares that aren't part of the answer with the X button on the left. "
     "It makes puzzles much easier.\nPress Next."},
    {"좋아요! 미리 X로 표시해 둔 칸이 있으면 답을 훨씬 빨리 찾을 수 있어요.\n'다음'을 눌러 주세요.",
     "いいね！\n先に×をつけたマスがあると、\n答えがずっと早く見つかるよ。\n「つぎへ」を押してね。",
     "Nice! Squares you crossed out earlier help you find the answer much faster.\nPress Next."},
    {"생각보다 쉽죠?\n다음은 마지막 단계예요.\n'다음'을 눌러 주세요.",
     "思ったより簡単でしょ？\n次はいよいよ最後のステップだよ。\n「つぎへ」を押してね。",
     "Easier than you thought, right?\nNext comes the last step.\nPress Next."},
}};

// The practice prompt the pointing hamster ends with (lastTxt).
inline constexpr LangText kPrompt{"연습을 한번 해 볼까요?", "ちょっと練習してみる？", "Ready to practise?"};

// The first page and all four praises quote this word in each language, so a new label has to be
// changed there too.
inline constexpr LangText kNext{"다음", "つぎへ", "Next"};
// Shorter than kKeysTitle, which is the heading that paintKeysCard draws on the card itself.
inline constexpr LangText kKeysLabel{"키보드", "キーボード", "Keys"};
// Handed on as a bare character pointer without a length, so each language's text must end in a
// null, as a string literal does.
inline constexpr LangText kKeysTitle{"키보드로 하기", "キーボードで遊ぶ", "Keyboard controls"};

// One row of the keys card: paintKeysCard draws the keys in a box on the left and the action as
// left-aligned text beside it.
struct KeyRow {
    // One spelling serves all three languages. The pointer owns nothing, so it must point at text
    // that outlives the table, such as a literal.
    const char* keys;
    // Each translation gets a single box 40 high and, on kKeysCard, 214 wide; keep new wording
    // about as short as the present rows.
    LangText action;
};
// Rows appear from top to bottom in this order. Eight rows of 40, stepped by 50 from 104, end at
// 104 + 7 * 50 + 40 = 494 on a card 600 high, and each further row takes 50 from the space below.
// The size must match the number of rows: a larger one would still compile, but leave entries
// whose keys pointer is null.
inline constexpr std::array<KeyRow, 8> kKeyRows = {{
    {"← ↑ → ↓", {"커서 옮기기", "カーソルを動かす", "Move the cursor"}},
    {"Space / Enter", {"칠하기", "塗る", "Fill"}},
    {"X", {"X 표시", "×をつける", "Cross out"}},
    {"Shift + ← ↑ → ↓", {"지나는 칸 모두 칠하기", "通ったマスを全部塗る", "Fill every square you pass"}},
    {"Z / Ctrl+Z", {"되돌리기", "元に戻す", "Undo"}},
    {"Y / Ctrl+Y", {"다시 실행", "やり直す", "Redo"}},
    {"H", {"힌트", "ヒント", "Hint"}},
    {"Esc / Backspace", {"뒤로", "戻る", "Back"}},
}};
// Qualifies the undo and redo rows above, so it has to stay in step with them. paintKeysCard does
// not draw it. The escapes in the English text are curly double quotes.
inline constexpr LangText kKeysNote{"되돌리기와 다시 실행은 '정답 확인'을 끈 퍼즐에서 할 수 있어요.",
                                    "元に戻す・やり直しは、「答えチェック」がオフのパズルで使えるよ。",
                                    "Undo and redo work on puzzles played with \u201cCheck answers\u201d off."};

} // namespace tg::lesson
