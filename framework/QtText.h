#pragma once
// Conversions between the framework's strings and Qt's (framework-internal).

#include <QString>

#include "framework/Text.h"

// Text without an encoding shows each byte as one character; UTF-8 text is decoded.
QString ToQString(const String& text);
// Qt text becomes UTF-8; paragraph separators become line ends.
String FromQString(const QString& text);
