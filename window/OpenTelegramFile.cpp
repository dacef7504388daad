// The telegram text file check: a dropped file's telegram in black, or a red error text.
#include "framework/Beep.h"
#include "framework/TextInputStream.h"
#include "window/PLC_Window.h"

namespace {

// A telegram text file is smaller than this, in bytes.
constexpr int64_t kFileSizeLimit = 10000;
constexpr int64_t kMaxTelegramLength = 255;
const String kErrorText = "Error: file not recognized as a valid telegram text file";

bool HasCharacterOutOfRange(const String& text) {
  for (int64_t position = 1; position <= Len(text); ++position) {
    int32_t code = Asc(Mid(text, position, 1));
    if (code < 32 || code > 127) return true;
  }
  return false;
}

void ReplaceText(const Ref<TextArea>& area, const String& text, Color color) {
  area->Text("");
  area->SelStart(0);
  area->SelLength(0);
  area->SelTextColor(color);
  area->SelText(text);
}

void ErrorDisplay(const Ref<TextArea>& area) {
  ReplaceText(area, kErrorText, RGB(0xFF, 0x00, 0x00));
  Beep();
}

}  // namespace

void PLC_Window::OpenTelegramFile(Ref<FolderItem> f) {
  try {
    if (!f) return;
    if (f->Length() >= static_cast<uint64_t>(kFileSizeLimit)) {
      ErrorDisplay(DropFileArea());
      return;
    }
    // Never more than the limit, whatever the length said: a pipe or a device reports 0.
    auto stream = TextInputStream::Open(f);
    stream->Encoding(Encodings::ASCII);
    String content = stream->Read(kFileSizeLimit);
    String telegram = ReplaceAll(content, EndOfLine, "");
    stream->Close();
    // It grew since its length was taken.
    if (Len(content) >= kFileSizeLimit) {
      ErrorDisplay(DropFileArea());
      return;
    }
    bool bad = HasCharacterOutOfRange(telegram);
    if (!telegram.empty() && Len(telegram) <= kMaxTelegramLength && !bad)
      ReplaceText(DropFileArea(), telegram, RGB(0x00, 0x00, 0x00));
    else
      ErrorDisplay(DropFileArea());
  } catch (...) {
    ErrorDisplay(DropFileArea());
  }
}
