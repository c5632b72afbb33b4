// Forms that their own units will fill.
#include "wardbook/placeholder_forms.h"

namespace wardbook {

TForm600* Form600 = nullptr;
TForm700* Form700 = nullptr;
TForm800* Form800 = nullptr;
TForm14* Form14 = nullptr;

}  // namespace wardbook
