#include "framework/QtText.h"

// Text without an encoding shows each byte as one character.
QString ToQString(const String& text) {
  if (text.Encoding() == TextEncoding::UTF8)
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

String FromQString(const QString& text) {
  QString plain = text;
  plain.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  QByteArray bytes = plain.toUtf8();
  return String(std::string(bytes.constData(), static_cast<size_t>(bytes.size())), TextEncoding::UTF8);
}

