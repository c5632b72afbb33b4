// Forms that their own units will fill.
#include "wardbook/placeholder_forms.h"

namespace wardbook {

TForm20* Form20 = nullptr;
TForm600* Form600 = nullptr;
TForm700* Form700 = nullptr;
TForm800* Form800 = nullptr;
TForm14* Form14 = nullptr;
TForm31* Form31 = nullptr;
TForm32* Form32 = nullptr;
TForm60* Form60 = nullptr;

}  // namespace wardbook
