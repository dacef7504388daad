#pragma once
// The program's file type set: the one type "special/any", by which the telegram file
// drop area accepts files of any kind.

#include "framework/FileType.h"

namespace FileTypes1 {

inline Ref<FileType> pSpecialAny;

// Makes the type and registers it with the framework; run once at start-up.
void _Initialize();

}  // namespace FileTypes1
