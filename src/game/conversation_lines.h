#pragma once
// The hamsters' small talk: the 40 rows of conversationArray, one short line
// each, in Korean, Japanese and English.
#include <span>
#include <string_view>

#include "game/language.h"

namespace tg {

inline constexpr int kConversationCount = 40;

// Short enough for a three-line bubble in every language. The hamsters speak
// to the keeper in one voice: soft polite speech in Korean, friendly plain
// speech in Japanese.
inline constexpr LangText kConversationLines[kConversationCount] = {
    {"어서 와요! 오늘도 와 줬네요!", "やあ！　今日も来てくれたね！", "Welcome back! Lovely to see you again!"},
    {"좋은 아침이에요~", "おはよう〜", "Good morning!"},
    {"해바라기씨 있어요?", "ひまわりの種、ある？", "Got any sunflower seeds?"},
    {"볼주머니가 꽉 찼어요.", "ほお袋がパンパンだよ。", "My cheek pouches are full."},
    {"오늘 퍼즐은 쉬웠어요?", "今日のパズル、かんたんだった？", "Was today's puzzle easy?"},
    {"같이 한 칸씩 채워요!", "いっしょにひとマスずつ埋めよう！", "One square at a time, together!"},
    {"쳇바퀴 열 바퀴 돌았어요!", "回し車を10周したよ！", "I ran ten laps on my wheel!"},
    {"낮잠 자고 싶어요…", "お昼寝したいなあ…", "I could do with a little nap..."},
    {"간질간질, 수염이 간지러워요.", "ひげがムズムズする。", "My whiskers are all tickly."},
    {"손이 참 따뜻해요.", "手、あったかいね。", "Your hands are so warm."},
    {"숫자를 보면 그림이 보여요!", "数字を見ると絵が見えるよ！", "I can see pictures in the numbers!"},
    {"X 표시도 중요해요!", "バツじるしも大事だよ！", "Crosses matter too!"},
    {"저 여기 있어요~", "ここにいるよ〜", "I'm right here!"},
    {"놀아 줘서 고마워요.", "遊んでくれてありがとう。", "Thanks for playing with me."},
    {"오늘 날씨 참 좋아요!", "今日はいいお天気！", "What lovely weather today!"},
    {"씨앗 하나 숨겨 뒀어요. 비밀이에요!", "種をひとつ隠したの。ないしょだよ！", "I hid a seed. It's a secret!"},
    {"빙글빙글 어지러워요~", "くるくる、目が回る〜", "Round and round... I'm dizzy!"},
    {"다음 햄스터는 누굴까요?", "次のハムスターはだれかな？", "Who will the next hamster be?"},
    {"힘내요! 응원할게요!", "がんばって！　応援してるよ！", "You can do it! I'm cheering for you!"},
    {"톱밥 침대가 최고예요.", "おがくずのベッドは最高。", "A bed of wood shavings is the best!"},
    {"코가 씰룩씰룩해요.", "鼻がヒクヒク。", "Sniff, sniff."},
    {"저 조금 통통해졌나요?", "ちょっと太ったかな？", "Am I getting a bit round?"},
    {"틀려도 괜찮아요.", "まちがえても大丈夫。", "It's OK to make mistakes."},
    {"쉬었다 해요. 차 한 잔 어때요?", "ひと休みしよう。お茶はどう？", "Take a break. Cup of tea?"},
    {"해바라기 밭에 가고 싶어요.", "ひまわり畑に行きたいな。", "I'd love to visit a sunflower field."},
    {"우리 마을 좋지요?", "わたしたちの町、いいでしょ？", "Isn't our town nice?"},
    {"꼬리는 작지만 마음은 커요.", "しっぽは小さいけど、心は大きいよ。", "Tiny tail, big heart."},
    {"굴 파기는 제 특기예요!", "穴ほりは得意だよ！", "Digging is my special talent!"},
    {"오늘 몇 개 풀었어요?", "今日はいくつ解いた？", "How many did you solve today?"},
    {"스르르… 잠깐 졸았어요.", "うとうと…ちょっと寝ちゃった。", "Zzz... oops, I dozed off."},
    {"조금만 더 하면 완성이에요!", "あと少しで完成だよ！", "Almost there, keep going!"},
    {"저랑 사진 찍을래요?", "いっしょに写真とる？", "Shall we take a photo?"},
    {"귀가 쫑긋! 무슨 소리일까요?", "耳がピン！　何の音？", "Ears up! What was that?"},
    {"앞발로 싹싹 세수해요.", "前足で顔をゴシゴシ。", "I wash my face with my paws."},
    {"칸을 채우면 기분이 좋아요.", "マスを埋めると気持ちいい。", "Filling squares feels so good."},
    {"호박씨도 맛있어요!", "かぼちゃの種もおいしいよ！", "Pumpkin seeds are yummy too!"},
    {"밤에는 제가 더 쌩쌩해요.", "夜のほうが元気なんだ。", "I'm livelier at night."},
    {"같이 있어서 좋아요.", "いっしょにいられてうれしい。", "I'm happy you're here."},
    {"간식 시간인가요?", "おやつの時間？", "Is it snack time?"},
    {"또 놀러 와요!", "また遊びに来てね！", "Come and play again!"},
};

// Rows 0..39, in a fixed order (rows are addressed by index). Header-only, so
// the hamsters' host interface can hand the table out with no library below it.
inline std::span<const LangText, kConversationCount> conversationArray() { return kConversationLines; }

}  // namespace tg
