#pragma once
// The hamsters' small talk: the 40 rows of conversationArray, one short line
// each, in Korean, Japanese and English.
#include <span>
#include <string_view>

#include "game/language.h"

namespace tg {

inline constexpr int kConversationCount = 40;

// Short enough for a three-line bubble in every language.
inline constexpr LangText kConversationLines[kConversationCount] = {
    {"안녕! 오늘도 왔구나!", "やあ! 今日も来てくれたね!", "Hi! You came back today!"},
    {"좋은 아침이에요~", "おはよう~", "Good morning~"},
    {"해바라기씨 있어요?", "ひまわりの種、ある?", "Got any sunflower seeds?"},
    {"볼주머니가 꽉 찼어요.", "ほっぺがパンパンだよ。", "My cheek pouches are full."},
    {"오늘 퍼즐은 쉬웠어요?", "今日のパズル、かんたんだった?", "Was today's puzzle easy?"},
    {"같이 한 칸씩 채워요!", "いっしょに一マスずつ!", "One square at a time, together!"},
    {"쳇바퀴 열 바퀴 돌았어요!", "回し車を十周したよ!", "I ran ten laps on my wheel!"},
    {"낮잠 자고 싶다…", "お昼寝したいなあ…", "I could use a little nap..."},
    {"간질간질, 수염이 간지러워요.", "ひげがムズムズする。", "My whiskers are tickly."},
    {"당신 손 따뜻해요.", "きみの手、あったかいね。", "Your hands are warm."},
    {"숫자를 보면 그림이 보여요!", "数字を見ると絵が見えるよ!", "Numbers turn into pictures!"},
    {"X 표시도 중요해요!", "バツじるしも大事だよ!", "Crosses matter too!"},
    {"저 여기 있어요~", "ここにいるよ~", "I'm right here~"},
    {"놀아 줘서 고마워요.", "遊んでくれてありがとう。", "Thanks for playing with me."},
    {"오늘 날씨 참 좋다!", "今日はいいお天気!", "What lovely weather today!"},
    {"씨앗 하나 숨겨 뒀어요. 비밀!", "種をひとつ隠したの。ないしょ!", "I hid a seed. It's a secret!"},
    {"빙글빙글 어지러워요~", "くるくる、目が回る~", "Round and round... I'm dizzy~"},
    {"다음 햄스터는 누굴까?", "次のハムスターはだれかな?", "Who will the next hamster be?"},
    {"힘내요! 응원할게요!", "がんばって! 応援してるよ!", "You can do it! I'm cheering!"},
    {"톱밥 침대는 최고예요.", "おがくずのベッドは最高。", "Wood-shaving beds are the best."},
    {"코가 씰룩씰룩.", "鼻がヒクヒク。", "Sniff sniff."},
    {"저 조금 통통해졌나요?", "ちょっと太ったかな?", "Have I got a bit round?"},
    {"틀려도 괜찮아요.", "まちがえても大丈夫。", "It's fine to make mistakes."},
    {"쉬었다 해요, 차 한 잔 어때요?", "ひと休みしよう、お茶はどう?", "Take a break. Cup of tea?"},
    {"해바라기 밭에 가고 싶어요.", "ひまわり畑に行きたいな。", "I'd love to visit a sunflower field."},
    {"우리 마을 좋지요?", "ぼくらの町、いいでしょ?", "Isn't our town nice?"},
    {"꼬리는 작지만 마음은 커요.", "しっぽは小さいけど心は大きい。", "Tiny tail, big heart."},
    {"굴 파는 건 제 특기예요!", "穴ほりは得意だよ!", "Digging is my special talent!"},
    {"오늘 몇 개 풀었어요?", "今日はいくつ解いた?", "How many did you solve today?"},
    {"스르르… 잠깐 졸았어요.", "うとうと…ちょっと寝ちゃった。", "Zzz... oops, I dozed off."},
    {"조금만 더 하면 완성이에요!", "あと少しで完成だよ!", "Almost there, keep going!"},
    {"나랑 사진 찍을래요?", "いっしょに写真とる?", "Shall we take a photo?"},
    {"귀를 쫑긋! 무슨 소리지?", "耳をピン! 何の音?", "Ears up! What was that?"},
    {"세수는 앞발로 싹싹.", "顔は前足でゴシゴシ。", "I wash my face with my paws."},
    {"칸을 채우면 기분이 좋아요.", "マスを埋めると気持ちいい。", "Filling squares feels so good."},
    {"호박씨도 맛있어요!", "かぼちゃの種もおいしいよ!", "Pumpkin seeds are yummy too!"},
    {"밤에는 제가 더 쌩쌩해요.", "夜のほうが元気なんだ。", "I'm livelier at night."},
    {"같이 있어서 좋아요.", "いっしょにいられてうれしい。", "I'm happy you're here."},
    {"간식 시간인가요?", "おやつの時間?", "Is it snack time?"},
    {"또 놀러 와요!", "また遊びに来てね!", "Come and play again!"},
};

// Rows 0..39, in a fixed order (rows are addressed by index). Header-only, so
// the hamsters' host interface can hand the table out with no library below it.
inline std::span<const LangText, kConversationCount> conversationArray() { return kConversationLines; }

}  // namespace tg
