/*
 * Holds the table behind conversationArray and returns it as a fixed-size view.
 */
#include "hamsters/conversation_lines.h"

namespace tg {
namespace {
const LangText kLines[kConversationCount] = {};
}  // namespace

std::span<const LangText, kConversationCount> conversationArray() { return kLines; }

}  // namespace tg
