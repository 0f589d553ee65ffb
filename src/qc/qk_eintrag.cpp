/*
 * Converts a limit text through parseInteger alone, adding no rule.
 */
#include "qc/qk_eintrag.h"

#include "common/number_text.h"

namespace velmo {

std::optional<int> limitValue(std::string_view text) {
    return parseInteger(text);
}

} // namespace velmo
