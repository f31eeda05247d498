#pragma once
// The words of "My pictures": the list, and what the game tells a player
// about a picture they gave it, in all three languages.
#include <string>

#include "ui/theme.h"

namespace tg::words {

inline constexpr Tri myPictures{"내 그림", "わたしの絵", "My pictures"};
// One picture's title: its number after this, "My picture 7". Nothing of
// the player's file (not even its name) is kept to make a title of.
inline constexpr Tri myPictureTitle{"내 그림", "わたしの絵", "My picture"};
inline std::string myPictureTitled(Lang lang, int number)
{
    const std::string word = myPictureTitle(lang);
    return number > 0 ? word + " " + std::to_string(number) : word;
}
inline constexpr Tri myPicturesEmpty{"사진이나 그림 파일을 창에 끌어다 놓으면\n그 그림으로 퍼즐을 만들어요.",
    "写真や絵のファイルをウィンドウに\nドロップすると、パズルになります。",
    "Drop a photo or drawing onto the window\nto turn it into a puzzle."};
inline constexpr Tri myPicturesHint{"그림 파일을 창에 끌어다 놓으면 새 퍼즐이 생겨요",
    "絵のファイルをドロップすると、新しいパズルができます",
    "Drop a picture onto the window to make a new puzzle"};
inline constexpr Tri myPictureKept{"새 퍼즐을 '내 그림'에 넣어 두었어요.\n'놀이 고르기' 화면에서 찾을 수 있어요.",
    "新しいパズルを「わたしの絵」に入れました。\n「あそびをえらぶ」画面から遊べます。",
    "Find your new puzzle in My pictures,\non the Choose a game screen."};
// Why a picture did not become a puzzle.
inline constexpr Tri pictureNotAPicture{"그림 파일이 아니에요.\nPNG, JPEG, WebP, GIF 파일을 놓아 주세요.",
    "絵のファイルではありません。\nPNG・JPEG・WebP・GIFのファイルをどうぞ。",
    "That isn't a picture file.\nTry a PNG, JPEG, WebP or GIF."};
inline constexpr Tri pictureCannotOpen{"그 파일을 열 수 없어요.",
    "そのファイルを開けませんでした。",
    "Sorry, that file couldn't be opened."};
inline constexpr Tri pictureDamaged{"그림 파일이 망가져 있어요.\n다른 파일로 해 보세요.",
    "絵のファイルがこわれているようです。\nほかのファイルで試してください。",
    "That picture file seems to be damaged.\nTry another one."};
inline constexpr Tri pictureTooLarge{"그림이 너무 커요(최대 5천만 화소).\n크기를 줄여서 놓아 주세요.",
    "絵が大きすぎます（5000万画素まで）。\n小さくしてからどうぞ。",
    "That picture is too big (50 megapixels max).\nTry a smaller version."};
inline constexpr Tri pictureBlank{"그림에 보이는 것이 없어요.\n배경과 다른 무언가가 있는 그림을 골라 주세요.",
    "絵の中に何も見つかりません。\n背景とちがうものが写った絵を選んでください。",
    "There's nothing to see in that picture.\nTry one where something stands out."};
inline constexpr Tri pictureLowContrast{"주인공이 배경과 너무 비슷해요.\n더 또렷한 그림으로 해 보세요.",
    "主役が背景と似すぎています。\nもっとくっきりした絵を選んでください。",
    "The subject blends into the background.\nTry a picture with more contrast."};
inline constexpr Tri pictureBusy{"그림이 너무 복잡해서 알아보기 어려운 퍼즐이 돼요.\n주인공 하나가 또렷한 그림으로 해 보세요.",
    "絵がこみいっていて、パズルがぼやけてしまいます。\n主役がひとつだけの絵を選んでください。",
    "That picture is too busy to make a clear puzzle.\nTry one with a single subject."};
inline constexpr Tri pictureNoPuzzle{"이 그림으로는 깔끔하게 풀리는 퍼즐을 만들 수 없었어요.\n단색 배경에 주인공이 하나인 그림이 좋아요.",
    "この絵からは、きちんと解けるパズルを作れませんでした。\n無地の背景に主役がひとつの絵がおすすめです。",
    "We couldn't make a solvable puzzle from that.\nOne subject on a plain background works best."};

} // namespace tg::words
