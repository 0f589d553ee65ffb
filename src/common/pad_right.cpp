/*
 * Pads or cuts a UTF-8 text to a character count. Only lead bytes are counted, so a multi-byte
 * character is either kept whole or dropped whole.
 */
#include "common/pad_right.h"

namespace velmo {

std::string padRight(std::string_view text, std::size_t width) {
    std::string result;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool startsCharacter = (byte & 0xC0) != 0x80;
        if (startsCharacter) {
            if (characters == width) {
                break;
            }
            ++characters;
        }
        result += text[i];
    }
    // `characters` never exceeds `width`, so the subtraction cannot wrap.
    result.append(width - characters, ' ');
    return result;
}

} // namespace velmo
