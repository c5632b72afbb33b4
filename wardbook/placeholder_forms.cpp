// Forms that their own units will fill.
#include "wardbook/placeholder_forms.h"

namespace wardbook {

TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TForm5* Form5 = nullptr;
TForm6* Form6 = nullptr;
TForm7* Form7 = nullptr;
TForm20* Form20 = nullptr;
TForm16* Form16 = nullptr;
TForm72* Form72 = nullptr;
TForm73* Form73 = nullptr;
TForm19* Form19 = nullptr;
TForm61* Form61 = nullptr;
TForm54* Form54 = nullptr;
TForm55* Form55 = nullptr;
TForm56* Form56 = nullptr;
TForm600* Form600 = nullptr;
TForm57* Form57 = nullptr;
TForm58* Form58 = nullptr;
TForm62* Form62 = nullptr;
TForm35* Form35 = nullptr;
TForm71* Form71 = nullptr;
TForm700* Form700 = nullptr;
TForm800* Form800 = nullptr;
TForm12* Form12 = nullptr;
TForm200* Form200 = nullptr;
TForm10* Form10 = nullptr;
TForm13* Form13 = nullptr;
TForm14* Form14 = nullptr;
TForm15* Form15 = nullptr;
TForm18* Form18 = nullptr;
TForm22* Form22 = nullptr;
TForm23* Form23 = nullptr;
TForm27* Form27 = nullptr;
TForm30* Form30 = nullptr;
TForm31* Form31 = nullptr;
TForm32* Form32 = nullptr;
TForm48* Form48 = nullptr;
TForm49* Form49 = nullptr;
TForm50* Form50 = nullptr;
TForm52* Form52 = nullptr;
TForm53* Form53 = nullptr;
TForm59* Form59 = nullptr;
TForm60* Form60 = nullptr;
TForm63* Form63 = nullptr;
TForm64* Form64 = nullptr;
TForm65* Form65 = nullptr;
TForm67* Form67 = nullptr;
TForm68* Form68 = nullptr;
TForm69* Form69 = nullptr;
TForm70* Form70 = nullptr;
TForm74* Form74 = nullptr;
TForm75* Form75 = nullptr;
TForm76* Form76 = nullptr;
TForm77* Form77 = nullptr;
TForm78* Form78 = nullptr;

}  // namespace wardbook
