#pragma once
// Reads a monitor back for tests: its lines, top first, each with its colour.

#include <QColor>
#include <string>
#include <vector>

#include "framework/TextArea.h"

struct MonitorLine {
  std::string text;  // each character back to its byte
  QColor color;
};

// At most `count` lines from the top; all of them when count is negative.
std::vector<MonitorLine> MonitorLines(const Ref<TextArea>& monitor, int count = -1);

// Every entry ends with a line end; the empty line after the last one is not counted.
int MonitorLineCount(const Ref<TextArea>& monitor);
