#include "app/FileTypes1.h"

namespace FileTypes1 {

void _Initialize() {
  pSpecialAny = New<FileType>();
  pSpecialAny->Name("special/any");
  pSpecialAny->Extensions("");
  pSpecialAny->MacType("");
  pSpecialAny->MacCreator("");
  // Registration last: every setter withdraws a registration made before it.
  pSpecialAny->Operator_Convert();
}

}  // namespace FileTypes1
