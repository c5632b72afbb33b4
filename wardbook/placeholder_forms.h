// Forms that their own units will fill: each is an empty named form until
// then, so that every form exists and the creation order holds.
#pragma once

#include "platform/ui/ui.h"
// Forms whose units are written, for the code that reaches every form here.
#include "wardbook/documents/dispensary_diseases_form.h"
#include "wardbook/documents/control_card_form.h"
#include "wardbook/documents/direction_form.h"
#include "wardbook/documents/dispensary_epicrisis_form.h"
#include "wardbook/documents/expert_commission_form.h"
#include "wardbook/documents/immunization_form.h"
#include "wardbook/documents/navigators.h"
#include "wardbook/documents/studies_form.h"
#include "wardbook/documents/regional_talon_form.h"
#include "wardbook/documents/talon_form.h"
#include "wardbook/documents/year_epicrisis_form.h"
#include "wardbook/editors/calendar_form.h"
#include "wardbook/editors/card_section_editors.h"
#include "wardbook/editors/card_statistics_form.h"
#include "wardbook/editors/choice_popup.h"
#include "wardbook/editors/compilation_date_popup.h"
#include "wardbook/editors/control_card_tables.h"
#include "wardbook/editors/direction_pickers.h"
#include "wardbook/editors/doctor_picker.h"
#include "wardbook/editors/grouped_item_books.h"
#include "wardbook/editors/icd_picker.h"
#include "wardbook/editors/medicines_book.h"
#include "wardbook/editors/common_templates.h"
#include "wardbook/editors/network_addresses.h"
#include "wardbook/editors/personal_templates.h"
#include "wardbook/editors/coupon_popups.h"
#include "wardbook/editors/coupon_table_editors.h"
#include "wardbook/editors/disability_table_editor.h"
#include "wardbook/editors/identity_document_popup.h"
#include "wardbook/editors/next_visit_popup.h"
#include "wardbook/editors/one_line_popup.h"
#include "wardbook/editors/prescription_picker.h"
#include "wardbook/editors/reference_trees.h"
#include "wardbook/editors/signature_date_popup.h"
#include "wardbook/editors/text_editor_form.h"
#include "wardbook/shell/address_changes_form.h"
#include "wardbook/shell/card_editor.h"
#include "wardbook/editors/visit_popups.h"
#include "wardbook/editors/visit_tables.h"
#include "wardbook/shell/workspace_form.h"

namespace wardbook {

class TForm20 : public ui::TForm { public: TForm20() : TForm("TForm20") {} };
extern TForm20* Form20;
class TForm31 : public ui::TForm { public: TForm31() : TForm("TForm31") {} };
extern TForm31* Form31;
class TForm32 : public ui::TForm { public: TForm32() : TForm("TForm32") {} };
extern TForm32* Form32;
class TForm48 : public ui::TForm { public: TForm48() : TForm("TForm48") {} };
extern TForm48* Form48;
class TForm53 : public ui::TForm { public: TForm53() : TForm("TForm53") {} };
extern TForm53* Form53;
class TForm59 : public ui::TForm { public: TForm59() : TForm("TForm59") {} };
extern TForm59* Form59;
class TForm60 : public ui::TForm { public: TForm60() : TForm("TForm60") {} };
extern TForm60* Form60;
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
