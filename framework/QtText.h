#pragma once
// Conversions between the framework's strings and colours and Qt's (framework-internal).

#include <QColor>
#include <QString>

#include "framework/Color.h"
#include "framework/Text.h"

// Received bytes show each byte as one visible character; UTF-8 text is decoded.
QString ToQString(const String& text);
// Qt text becomes UTF-8; paragraph separators become line ends.
String FromQString(const QString& text);

inline QColor ToQColor(Color c) { return QColor(c.Red, c.Green, c.Blue); }
