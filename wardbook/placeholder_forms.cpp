// Forms that their own units will fill.
#include "wardbook/placeholder_forms.h"

namespace wardbook {

TForm16* Form16 = nullptr;
TForm72* Form72 = nullptr;
TForm73* Form73 = nullptr;
TForm19* Form19 = nullptr;
TForm600* Form600 = nullptr;
TForm700* Form700 = nullptr;
TForm800* Form800 = nullptr;
TForm12* Form12 = nullptr;
TForm200* Form200 = nullptr;
TForm10* Form10 = nullptr;
TForm14* Form14 = nullptr;
TForm24* Form24 = nullptr;
TForm25* Form25 = nullptr;
TForm27* Form27 = nullptr;
TForm30* Form30 = nullptr;
TForm37* Form37 = nullptr;
TForm38* Form38 = nullptr;
TForm39* Form39 = nullptr;
TForm40* Form40 = nullptr;
TForm41* Form41 = nullptr;
TForm42* Form42 = nullptr;
TForm43* Form43 = nullptr;
TForm44* Form44 = nullptr;
TForm45* Form45 = nullptr;
TForm46* Form46 = nullptr;
TForm47* Form47 = nullptr;
TForm48* Form48 = nullptr;
TForm49* Form49 = nullptr;
TForm50* Form50 = nullptr;
TForm53* Form53 = nullptr;
TForm59* Form59 = nullptr;
TForm63* Form63 = nullptr;
TForm65* Form65 = nullptr;
TForm67* Form67 = nullptr;
TForm68* Form68 = nullptr;
TForm69* Form69 = nullptr;
TForm75* Form75 = nullptr;

}  // namespace wardbook
