/*
 * Supplies the fixed wording for the picture list and for what comes of dropping a file, as
 * compile-time Tri values that are called with a Lang to get one string. myPictureTitled() is the
 * one place that builds text at run time.
 */
#pragma once
// The words of "My pictures": the list, and what the game tells a player
// about a picture they gave it, in all three languages.
#include <string>

#include "ui/theme.h"

namespace tg::words {

// Differs from myPictureTitle in English alone, plural against singular; the Korean and Japanese
// are the same in both.
inline constexpr Tri myPictures{"내 그림", "わたしの絵", "My pictures"};
// One picture's title: its number after this, "My picture 7". Nothing of
// the player's file (not even its name) is kept to make a title of.
inline constexpr Tri myPictureTitle{"내 그림", "わたしの絵", "My picture"};
// A number of zero or less gives the bare word, so 0 yields "My picture" with no trailing space.
inline std::string myPictureTitled(Lang lang, int number)
{
    // Held as a std::string so that the + below joins text.
    const std::string word = myPictureTitle(lang);
    return number > 0 ? word + " " + std::to_string(number) : word;
}
inline constexpr Tri myPicturesEmpty{
    "사진이나 그림 파일을 창에 끌어다 놓으면\n그 그림으로 퍼즐을 만들어요.",
    "写真や絵のファイルをウィンドウに\nドロップすると、パズルになります。",
    "Drop a photo or a drawing on the window\nand it becomes a puzzle."};
// One line in each language, unlike the empty-list text above, which carries its own line breaks.
inline constexpr Tri myPicturesHint{"그림 파일을 창에 놓으면 새 퍼즐이 생겨요",
                                    "絵のファイルをドロップすると新しいパズルに",
                                    "Drop a picture on the window for a new puzzle"};
// Quotes the list's name, so a change to myPictures has to be repeated here in each language.
inline constexpr Tri myPictureKept{"새 퍼즐을 '내 그림'에 넣어 두었어요.\n모드 화면에서 찾을 수 있어요.",
                                   "新しいパズルを「わたしの絵」に入れました。\nモード画面から遊べます。",
                                   "Your new puzzle is waiting in My pictures,\non the mode screen."};
// Why a picture did not become a puzzle.
inline constexpr Tri pictureNotAPicture{"그림 파일이 아니에요.\nPNG, JPEG, WebP, GIF 파일을 놓아 주세요.",
                                        "絵のファイルではありません。\nPNG・JPEG・WebP・GIF をどうぞ。",
                                        "That is not a picture file.\nTry a PNG, JPEG, WebP or GIF."};
inline constexpr Tri pictureCannotOpen{"그 파일을 열 수 없어요.", "そのファイルを開けませんでした。",
                                       "That file could not be opened."};
inline constexpr Tri pictureDamaged{"그림 파일이 망가져 있어요.\n다른 파일로 해 보세요.",
                                    "絵のファイルがこわれているようです。\nほかのファイルでどうぞ。",
                                    "That picture file seems damaged.\nTry another one."};
// 5천만, 5000万 and 50 megapixels are one and the same limit. It is plain text here, so a new limit
// means editing the three strings.
inline constexpr Tri pictureTooLarge{"그림이 너무 커요 (5천만 화소까지).\n작게 줄여서 놓아 주세요.",
                                     "絵が大きすぎます（5000万画素まで）。\n小さくしてからどうぞ。",
                                     "That picture is too large (50 megapixels at most).\nTry a smaller copy."};
inline constexpr Tri pictureBlank{"그림에 보이는 것이 없어요.\n배경과 다른 무언가가 있는 그림을 골라 주세요.",
                                  "絵に何も見えません。\n背景とちがう何かが写った絵をどうぞ。",
                                  "There is nothing to see in that picture.\nTry one with something on its background."};
inline constexpr Tri pictureLowContrast{"주인공이 배경과 너무 비슷해요.\n더 또렷한 그림으로 해 보세요.",
                                        "主役が背景とにすぎています。\nもっとくっきりした絵でどうぞ。",
                                        "The subject is too close to its background.\nTry a picture with more contrast."};
inline constexpr Tri pictureBusy{"그림이 너무 복잡해서 퍼즐이 흐려져요.\n주인공 하나가 또렷한 그림으로 해 보세요.",
                                 "絵がこみいっていてパズルがぼやけます。\n主役がひとつの絵でどうぞ。",
                                 "That picture is too busy to make a clear puzzle.\nTry one with a single subject."};
// Blames no single flaw, unlike the messages above, and so describes the kind of picture that
// works.
inline constexpr Tri pictureNoPuzzle{"이 그림으로는 공정한 퍼즐을 만들 수 없었어요.\n민무늬 배경에 주인공 하나인 그림이 좋아요.",
                                     "この絵からはフェアなパズルを作れませんでした。\n無地の背景に主役がひとつの絵がおすすめです。",
                                     "No fair puzzle could be made of that picture.\nOne subject on a plain background works best."};

} // namespace tg::words
