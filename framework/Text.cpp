/*
 * Implements the text operations on byte strings that carry an encoding tag. Character positions
 * are turned into byte offsets by ByteOffset and back by CharacterCount; searching and cutting
 * then work on bytes. For text tagged UTF-8 these two count the bytes that start a character,
 * otherwise they count plain bytes. A cut keeps its source's tag, while joined texts take theirs
 * from JoinedEncoding.
 */
#include "framework/Text.h"

#include <algorithm>

namespace {

bool CountsCharacters(const String& s) { return s.Encoding() == TextEncoding::UTF8; }

// UTF-8 bytes after the first of a character have the form 10xxxxxx.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of the character with 0-based index `index`; the size when beyond the end.
size_t ByteOffset(const String& s, int64_t index) {
  if (index <= 0) return 0;
  if (!CountsCharacters(s)) return std::min<size_t>(static_cast<size_t>(index), s.size());
  int64_t seen = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (!IsContinuation(static_cast<unsigned char>(s[i]))) {
      // In "aéb", é takes bytes 1 and 2, so index 2 gives byte offset 3.
      if (seen == index) return i;
      ++seen;
    }
  }
  return s.size();
}

int64_t CharacterCount(const String& s, size_t bytes) {
  if (!CountsCharacters(s)) return static_cast<int64_t>(bytes);
  return std::count_if(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(bytes),
                       [](char c) { return !IsContinuation(static_cast<unsigned char>(c)); });
}

String Slice(const String& s, size_t from, size_t to) {
  // `from` must not exceed the size, or substr throws; ByteOffset keeps to that. An end at or
  // before the start gives an empty string.
  return String(std::string_view(s).substr(from, to > from ? to - from : 0), s.Encoding());
}

}  // namespace

TextEncoding JoinedEncoding(TextEncoding a, TextEncoding b) {
  if (a == TextEncoding::None || b == TextEncoding::None) return TextEncoding::None;
  if (a == TextEncoding::UTF8 || b == TextEncoding::UTF8) return TextEncoding::UTF8;
  return TextEncoding::ASCII;
}

String operator+(const String& a, const String& b) {
  std::string joined;
  joined.reserve(a.size() + b.size());
  joined.append(a).append(b);
  return String(std::move(joined), JoinedEncoding(a.Encoding(), b.Encoding()));
}
String operator+(const String& a, const char* b) { return a + String(b); }
String operator+(const char* a, const String& b) { return String(a) + b; }

int64_t Len(const String& text) { return CharacterCount(text, text.size()); }

int64_t InStr(int64_t start, const String& text, const String& find) {
  // An empty search text counts as not found.
  if (find.empty()) return 0;
  size_t from = ByteOffset(text, start - 1);
  size_t at = text.find(find, from);
  if (at == std::string::npos) return 0;
  // Finding "b" in "aéb" gives byte offset 3; two characters lie before it, so the result is 3.
  return CharacterCount(text, at) + 1;
}

String Mid(const String& text, int64_t start, int64_t count) {
  // A negative count means up to the end of the text.
  if (count < 0) return Mid(text, start);
  if (start < 1) start = 1;
  size_t from = ByteOffset(text, start - 1);
  // Mid("abcdef", 3, 2) cuts bytes 2 to 4 and gives "cd"; an end beyond the text is cut to its
  // size.
  return Slice(text, from, ByteOffset(text, start - 1 + count));
}

String Mid(const String& text, int64_t start) {
  if (start < 1) start = 1;
  return Slice(text, ByteOffset(text, start - 1), text.size());
}

String Left(const String& text, int64_t count) { return Slice(text, 0, ByteOffset(text, count)); }

String Right(const String& text, int64_t count) {
  if (count <= 0) return Slice(text, 0, 0);
  int64_t length = Len(text);
  // Right("abcdef", 2) starts at index 4; a count above the length starts at 0 and gives the whole
  // text.
  return Slice(text, ByteOffset(text, std::max<int64_t>(0, length - count)), text.size());
}

String ReplaceAll(const String& source, const String& find, const String& replacement) {
  // An empty `find` would match without moving on, and the loop below would not end.
  if (find.empty() || source.find(find) == std::string::npos) return source;
  std::string out;
  out.reserve(source.size());
  size_t from = 0;
  // The search goes on behind the match in the source, so inserted text is not searched again:
  // replacing "a" by "aa" ends.
  for (size_t at; (at = source.find(find, from)) != std::string::npos; from = at + find.size())
    out.append(source, from, at - from).append(replacement);
  out.append(source, from, std::string::npos);
  return String(std::move(out), JoinedEncoding(source.Encoding(), replacement.Encoding()));
}

int32_t Asc(const String& text) {
  if (text.empty()) return 0;
  auto first = static_cast<unsigned char>(text[0]);
  // Outside UTF-8 the result is the first byte, 0 to 255.
  if (!CountsCharacters(text) || first < 0x80) return first;
  int extra = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : 0;
  // The mask keeps the payload bits of the lead byte. For "€" (E2 82 AC) `extra` is 2 and the mask
  // 0x0F, leaving 2; the two following bytes add six bits each and give 0x20AC. A sequence cut
  // short ends with the text.
  int32_t code = first & (0x3F >> extra);
  for (int i = 1; i <= extra && i < static_cast<int>(text.size()); ++i)
    code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  return code;
}

String Chr(int32_t code) {
  std::string out;
  auto c = static_cast<uint32_t>(code);
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // Code 233 becomes C3 A9: the upper bits go into the lead byte, the lower six into the
    // continuation byte.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return String(std::move(out), TextEncoding::UTF8);
}

String Str(int64_t value) { return String(std::to_string(value), TextEncoding::ASCII); }

// Bytes without an encoding pass unchanged; in UTF-8 text every character above 127 becomes '?'.
String ConvertEncoding(const String& text, TextEncoding to) {
  // Bytes change only on the way from UTF-8 to ASCII; in the other cases the text just gets its
  // new tag, and untagged bytes stay untagged.
  if (to != TextEncoding::ASCII || text.Encoding() != TextEncoding::UTF8)
    return String(static_cast<const std::string&>(text), text.Encoding() == TextEncoding::None ? TextEncoding::None : to);
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    auto b = static_cast<unsigned char>(c);
    // The lead byte gives the '?' and continuation bytes are dropped, so "é" becomes one '?', not
    // two.
    if (b < 0x80) out += c;
    else if (!IsContinuation(b)) out += '?';
  }
  return String(std::move(out), TextEncoding::ASCII);
}
