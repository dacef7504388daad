#include "framework/QtText.h"

namespace {

// A control byte other than the line end, shown as its picture; anything else, as itself.
QChar ShownByte(unsigned char byte) {
  if (byte < 0x20 && byte != '\n') return QChar(0x2400 + byte);
  if (byte == 0x7F) return QChar(0x2421);
  return QChar(byte);
}

}  // namespace

// Received bytes (text without an encoding) show each byte as one visible character,
// Latin-1 beyond the controls, so that a carriage return or a NUL in a telegram is seen,
// not lost. ASCII text is the program's own and stays as it is.
QString ToQString(const String& text) {
  if (text.Encoding() == TextEncoding::UTF8)
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (text.Encoding() == TextEncoding::ASCII)
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  QString shown(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
  for (size_t i = 0; i < text.size(); ++i) shown[static_cast<qsizetype>(i)] = ShownByte(static_cast<unsigned char>(text[i]));
  return shown;
}

String FromQString(const QString& text) {
  QString plain = text;
  plain.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  QByteArray bytes = plain.toUtf8();
  return String(std::string(bytes.constData(), static_cast<size_t>(bytes.size())), TextEncoding::UTF8);
}

