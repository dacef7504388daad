#include "tests/support/MonitorLines.h"

#include <QPlainTextEdit>
#include <QTextBlock>

namespace {
QTextDocument* Document(const Ref<TextArea>& monitor) {
  return static_cast<QPlainTextEdit*>(monitor->Widget())->document();
}
}  // namespace

std::vector<MonitorLine> MonitorLines(const Ref<TextArea>& monitor, int count) {
  std::vector<MonitorLine> lines;
  for (QTextBlock block = Document(monitor)->begin(); block.isValid() && count != 0; block = block.next(), --count) {
    if (!block.next().isValid() && block.text().isEmpty()) break;
    QTextBlock::iterator part = block.begin();
    QColor color = part.atEnd() ? block.charFormat().foreground().color()
                                : part.fragment().charFormat().foreground().color();
    QByteArray bytes = block.text().toLatin1();
    lines.push_back({std::string(bytes.constData(), static_cast<size_t>(bytes.size())), color});
  }
  return lines;
}

int MonitorLineCount(const Ref<TextArea>& monitor) { return Document(monitor)->blockCount() - 1; }
