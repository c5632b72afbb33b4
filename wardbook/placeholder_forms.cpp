// Forms that their own units will fill.
#include "wardbook/placeholder_forms.h"

namespace wardbook {


}  // namespace wardbook
