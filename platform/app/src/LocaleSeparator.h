#pragma once
#include <QLocale>

// The decimal separator a locale asks for, as the one character the number text uses: '.' when
// the locale gives none or one that does not fit in a single byte.
char DecimalSeparatorOf(const QLocale &locale);

// Reads the user's separator into DecimalSeparator now, and again whenever the system announces
// changed locale settings. Call once the Qt application object exists.
void FollowLocaleDecimalSeparator();
