#pragma once
// Byte strings with an optional text encoding, and the text operations on them.
// Positions count from 1. Text tagged UTF-8 counts characters; other text counts bytes.

#include <cstdint>
#include <string>
#include <string_view>

enum class TextEncoding { None, ASCII, UTF8 };

struct Encodings {
  static constexpr TextEncoding ASCII = TextEncoding::ASCII;
  static constexpr TextEncoding UTF8 = TextEncoding::UTF8;
};

class String : public std::string {
 public:
  String() = default;
  String(const char* s) : std::string(s), encoding_(TextEncoding::UTF8) {}
  String(std::string s, TextEncoding e = TextEncoding::UTF8) : std::string(std::move(s)), encoding_(e) {}
  String(std::string_view s, TextEncoding e) : std::string(s), encoding_(e) {}

  TextEncoding Encoding() const { return encoding_; }
  void Encoding(TextEncoding e) { encoding_ = e; }
  const std::string& Bytes() const { return *this; }

 private:
  TextEncoding encoding_ = TextEncoding::UTF8;
};

// Received bytes and text meet as bytes: no encoding wins, so no byte is ever translated.
TextEncoding JoinedEncoding(TextEncoding a, TextEncoding b);
String operator+(const String& a, const String& b);
String operator+(const String& a, const char* b);
String operator+(const char* a, const String& b);

inline const String EndOfLine = "\n";

int64_t Len(const String& text);
int64_t InStr(int64_t start, const String& text, const String& find);
inline int64_t InStr(const String& text, const String& find) { return InStr(1, text, find); }
String Mid(const String& text, int64_t start, int64_t count);
String Mid(const String& text, int64_t start);
String Left(const String& text, int64_t count);
String Right(const String& text, int64_t count);
String ReplaceAll(const String& source, const String& find, const String& replacement);
int32_t Asc(const String& text);
String Chr(int32_t code);
String Str(int64_t value);
String ConvertEncoding(const String& text, TextEncoding to);
