// Forms that their own units will fill.
#include "wardbook/placeholder_forms.h"

namespace wardbook {

TForm20* Form20 = nullptr;
TForm31* Form31 = nullptr;
TForm32* Form32 = nullptr;
TForm48* Form48 = nullptr;
TForm53* Form53 = nullptr;
TForm59* Form59 = nullptr;
TForm60* Form60 = nullptr;
TForm63* Form63 = nullptr;
TForm65* Form65 = nullptr;
TForm67* Form67 = nullptr;
TForm68* Form68 = nullptr;
TForm69* Form69 = nullptr;
TForm75* Form75 = nullptr;

}  // namespace wardbook
