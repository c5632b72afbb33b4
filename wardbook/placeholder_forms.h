// Forms that their own units will fill: each is an empty named form until
// then, so that every form exists and the creation order holds.
#pragma once

#include "platform/ui/ui.h"
// Forms whose units are written, for the code that reaches every form here.
#include "wardbook/documents/dispensary_epicrisis_form.h"
#include "wardbook/documents/expert_commission_form.h"
#include "wardbook/documents/navigators.h"
#include "wardbook/documents/year_epicrisis_form.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/choice_popup.h"
#include "wardbook/editors/disability_table_editor.h"
#include "wardbook/editors/identity_document_popup.h"
#include "wardbook/editors/next_visit_popup.h"
#include "wardbook/editors/one_line_popup.h"
#include "wardbook/editors/signature_date_popup.h"
#include "wardbook/editors/text_editor_form.h"
#include "wardbook/shell/workspace_form.h"

namespace wardbook {

class TForm2 : public ui::TForm { public: TForm2() : TForm("TForm2") {} };
extern TForm2* Form2;
class TForm3 : public ui::TForm { public: TForm3() : TForm("TForm3") {} };
extern TForm3* Form3;
class TForm5 : public ui::TForm { public: TForm5() : TForm("TForm5") {} };
extern TForm5* Form5;
class TForm6 : public ui::TForm { public: TForm6() : TForm("TForm6") {} };
extern TForm6* Form6;
class TForm7 : public ui::TForm { public: TForm7() : TForm("TForm7") {} };
extern TForm7* Form7;
class TForm20 : public ui::TForm { public: TForm20() : TForm("TForm20") {} };
extern TForm20* Form20;
class TForm16 : public ui::TForm { public: TForm16() : TForm("TForm16") {} };
extern TForm16* Form16;
class TForm72 : public ui::TForm { public: TForm72() : TForm("TForm72") {} };
extern TForm72* Form72;
class TForm73 : public ui::TForm { public: TForm73() : TForm("TForm73") {} };
extern TForm73* Form73;
class TForm19 : public ui::TForm { public: TForm19() : TForm("TForm19") {} };
extern TForm19* Form19;
class TForm61 : public ui::TForm { public: TForm61() : TForm("TForm61") {} };
extern TForm61* Form61;
class TForm54 : public ui::TForm { public: TForm54() : TForm("TForm54") {} };
extern TForm54* Form54;
class TForm55 : public ui::TForm { public: TForm55() : TForm("TForm55") {} };
extern TForm55* Form55;
class TForm56 : public ui::TForm { public: TForm56() : TForm("TForm56") {} };
extern TForm56* Form56;
class TForm600 : public ui::TForm { public: TForm600() : TForm("TForm600") {} };
extern TForm600* Form600;
class TForm57 : public ui::TForm { public: TForm57() : TForm("TForm57") {} };
extern TForm57* Form57;
class TForm58 : public ui::TForm { public: TForm58() : TForm("TForm58") {} };
extern TForm58* Form58;
class TForm62 : public ui::TForm { public: TForm62() : TForm("TForm62") {} };
extern TForm62* Form62;
class TForm35 : public ui::TForm { public: TForm35() : TForm("TForm35") {} };
extern TForm35* Form35;
class TForm71 : public ui::TForm { public: TForm71() : TForm("TForm71") {} };
extern TForm71* Form71;
class TForm700 : public ui::TForm { public: TForm700() : TForm("TForm700") {} };
extern TForm700* Form700;
class TForm800 : public ui::TForm { public: TForm800() : TForm("TForm800") {} };
extern TForm800* Form800;
class TForm12 : public ui::TForm { public: TForm12() : TForm("TForm12") {} };
extern TForm12* Form12;
class TForm200 : public ui::TForm { public: TForm200() : TForm("TForm200") {} };
extern TForm200* Form200;
class TForm13 : public ui::TForm { public: TForm13() : TForm("TForm13") {} };
extern TForm13* Form13;
class TForm14 : public ui::TForm { public: TForm14() : TForm("TForm14") {} };
extern TForm14* Form14;
class TForm15 : public ui::TForm { public: TForm15() : TForm("TForm15") {} };
extern TForm15* Form15;
class TForm18 : public ui::TForm { public: TForm18() : TForm("TForm18") {} };
extern TForm18* Form18;
class TForm22 : public ui::TForm { public: TForm22() : TForm("TForm22") {} };
extern TForm22* Form22;
class TForm23 : public ui::TForm { public: TForm23() : TForm("TForm23") {} };
extern TForm23* Form23;
class TForm24 : public ui::TForm { public: TForm24() : TForm("TForm24") {} };
extern TForm24* Form24;
class TForm25 : public ui::TForm { public: TForm25() : TForm("TForm25") {} };
extern TForm25* Form25;
class TForm31 : public ui::TForm { public: TForm31() : TForm("TForm31") {} };
extern TForm31* Form31;
class TForm32 : public ui::TForm { public: TForm32() : TForm("TForm32") {} };
extern TForm32* Form32;
class TForm37 : public ui::TForm { public: TForm37() : TForm("TForm37") {} };
extern TForm37* Form37;
class TForm38 : public ui::TForm { public: TForm38() : TForm("TForm38") {} };
extern TForm38* Form38;
class TForm39 : public ui::TForm { public: TForm39() : TForm("TForm39") {} };
extern TForm39* Form39;
class TForm40 : public ui::TForm { public: TForm40() : TForm("TForm40") {} };
extern TForm40* Form40;
class TForm41 : public ui::TForm { public: TForm41() : TForm("TForm41") {} };
extern TForm41* Form41;
class TForm42 : public ui::TForm { public: TForm42() : TForm("TForm42") {} };
extern TForm42* Form42;
class TForm43 : public ui::TForm { public: TForm43() : TForm("TForm43") {} };
extern TForm43* Form43;
class TForm44 : public ui::TForm { public: TForm44() : TForm("TForm44") {} };
extern TForm44* Form44;
class TForm45 : public ui::TForm { public: TForm45() : TForm("TForm45") {} };
extern TForm45* Form45;
class TForm46 : public ui::TForm { public: TForm46() : TForm("TForm46") {} };
extern TForm46* Form46;
class TForm47 : public ui::TForm { public: TForm47() : TForm("TForm47") {} };
extern TForm47* Form47;
class TForm48 : public ui::TForm { public: TForm48() : TForm("TForm48") {} };
extern TForm48* Form48;
class TForm52 : public ui::TForm { public: TForm52() : TForm("TForm52") {} };
extern TForm52* Form52;
class TForm53 : public ui::TForm { public: TForm53() : TForm("TForm53") {} };
extern TForm53* Form53;
class TForm59 : public ui::TForm { public: TForm59() : TForm("TForm59") {} };
extern TForm59* Form59;
class TForm60 : public ui::TForm { public: TForm60() : TForm("TForm60") {} };
extern TForm60* Form60;
class TForm63 : public ui::TForm { public: TForm63() : TForm("TForm63") {} };
extern TForm63* Form63;
class TForm64 : public ui::TForm { public: TForm64() : TForm("TForm64") {} };
extern TForm64* Form64;
class TForm65 : public ui::TForm { public: TForm65() : TForm("TForm65") {} };
extern TForm65* Form65;
class TForm67 : public ui::TForm { public: TForm67() : TForm("TForm67") {} };
extern TForm67* Form67;
class TForm68 : public ui::TForm { public: TForm68() : TForm("TForm68") {} };
extern TForm68* Form68;
class TForm69 : public ui::TForm { public: TForm69() : TForm("TForm69") {} };
extern TForm69* Form69;
class TForm70 : public ui::TForm { public: TForm70() : TForm("TForm70") {} };
extern TForm70* Form70;
class TForm74 : public ui::TForm { public: TForm74() : TForm("TForm74") {} };
extern TForm74* Form74;
class TForm75 : public ui::TForm { public: TForm75() : TForm("TForm75") {} };
extern TForm75* Form75;
class TForm76 : public ui::TForm { public: TForm76() : TForm("TForm76") {} };
extern TForm76* Form76;
class TForm77 : public ui::TForm { public: TForm77() : TForm("TForm77") {} };
extern TForm77* Form77;
class TForm78 : public ui::TForm { public: TForm78() : TForm("TForm78") {} };
extern TForm78* Form78;

}  // namespace wardbook
