#pragma once

#include <QString>

namespace calvetor {

// Invisible; lets a line end where it stands without showing a character.
inline constexpr char16_t kBreakOpportunity = u'\u200B';

// The same text to read, with break opportunities inside long unbroken runs
// such as paths: after each folder separator, and every few characters of a
// long name. A label then wraps a path of any length instead of letting it
// run past its right edge, since word wrap only breaks at blanks. Short
// words are left as they are.
QString WithBreaksInLongRuns(const QString& text);

}  // namespace calvetor
