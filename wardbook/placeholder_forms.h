// Forms that their own units will fill: each is an empty named form until
// then, so that every form exists and the creation order holds.
#pragma once

#include "platform/ui/ui.h"
// Forms whose units are written, for the code that reaches every form here.
#include "wardbook/documents/dispensary_diseases_form.h"
#include "wardbook/documents/control_card_form.h"
#include "wardbook/documents/direction_form.h"
#include "wardbook/documents/immunization_form.h"
#include "wardbook/documents/navigators.h"
#include "wardbook/documents/studies_form.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/card_section_editors.h"
#include "wardbook/editors/card_statistics_form.h"
#include "wardbook/editors/choice_popup.h"
#include "wardbook/editors/compilation_date_popup.h"
#include "wardbook/editors/control_card_tables.h"
#include "wardbook/editors/delete_confirmation.h"
#include "wardbook/editors/direction_pickers.h"
#include "wardbook/editors/identity_document_popup.h"
#include "wardbook/editors/next_visit_popup.h"
#include "wardbook/editors/one_line_popup.h"
#include "wardbook/editors/prescription_picker.h"
#include "wardbook/editors/text_editor_form.h"
#include "wardbook/shell/address_changes_form.h"
#include "wardbook/shell/card_editor.h"
#include "wardbook/editors/visit_popups.h"
#include "wardbook/editors/visit_tables.h"
#include "wardbook/shell/workspace_form.h"
#include "wardbook/shell/discharge_import.h"
#include "wardbook/shell/site_export.h"

namespace wardbook {

class TForm16 : public ui::TForm { public: TForm16() : TForm("TForm16") {} };
extern TForm16* Form16;
class TForm72 : public ui::TForm { public: TForm72() : TForm("TForm72") {} };
extern TForm72* Form72;
class TForm73 : public ui::TForm { public: TForm73() : TForm("TForm73") {} };
extern TForm73* Form73;
class TForm19 : public ui::TForm { public: TForm19() : TForm("TForm19") {} };
extern TForm19* Form19;
class TForm600 : public ui::TForm { public: TForm600() : TForm("TForm600") {} };
extern TForm600* Form600;
class TForm700 : public ui::TForm { public: TForm700() : TForm("TForm700") {} };
extern TForm700* Form700;
class TForm800 : public ui::TForm { public: TForm800() : TForm("TForm800") {} };
extern TForm800* Form800;
class TForm12 : public ui::TForm { public: TForm12() : TForm("TForm12") {} };
extern TForm12* Form12;
class TForm200 : public ui::TForm { public: TForm200() : TForm("TForm200") {} };
extern TForm200* Form200;
class TForm10 : public ui::TForm { public: TForm10() : TForm("TForm10") {} };
extern TForm10* Form10;
class TForm14 : public ui::TForm { public: TForm14() : TForm("TForm14") {} };
extern TForm14* Form14;
class TForm24 : public ui::TForm { public: TForm24() : TForm("TForm24") {} };
extern TForm24* Form24;
class TForm25 : public ui::TForm { public: TForm25() : TForm("TForm25") {} };
extern TForm25* Form25;
class TForm27 : public ui::TForm { public: TForm27() : TForm("TForm27") {} };
extern TForm27* Form27;
class TForm30 : public ui::TForm { public: TForm30() : TForm("TForm30") {} };
extern TForm30* Form30;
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
class TForm49 : public ui::TForm { public: TForm49() : TForm("TForm49") {} };
extern TForm49* Form49;
class TForm50 : public ui::TForm { public: TForm50() : TForm("TForm50") {} };
extern TForm50* Form50;
class TForm53 : public ui::TForm { public: TForm53() : TForm("TForm53") {} };
extern TForm53* Form53;
class TForm59 : public ui::TForm { public: TForm59() : TForm("TForm59") {} };
extern TForm59* Form59;
class TForm63 : public ui::TForm { public: TForm63() : TForm("TForm63") {} };
extern TForm63* Form63;
class TForm65 : public ui::TForm { public: TForm65() : TForm("TForm65") {} };
extern TForm65* Form65;
class TForm67 : public ui::TForm { public: TForm67() : TForm("TForm67") {} };
extern TForm67* Form67;
class TForm68 : public ui::TForm { public: TForm68() : TForm("TForm68") {} };
extern TForm68* Form68;
class TForm69 : public ui::TForm { public: TForm69() : TForm("TForm69") {} };
extern TForm69* Form69;
class TForm75 : public ui::TForm { public: TForm75() : TForm("TForm75") {} };
extern TForm75* Form75;

}  // namespace wardbook
