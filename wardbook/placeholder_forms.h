// Forms that their own units will fill: each is an empty named form until
// then, so that every form exists and the creation order holds.
#pragma once

#include "platform/ui/ui.h"
// Forms whose units are written, for the code that reaches every form here.
#include "wardbook/documents/appointment_plan_form.h"
#include "wardbook/documents/card_analysis_form.h"
#include "wardbook/documents/card_selection_form.h"
#include "wardbook/documents/dispensary_diseases_form.h"
#include "wardbook/documents/patient_search_form.h"
#include "wardbook/documents/control_card_form.h"
#include "wardbook/documents/direction_form.h"
#include "wardbook/documents/dispensary_epicrisis_form.h"
#include "wardbook/documents/earlier_document_form.h"
#include "wardbook/documents/expert_commission_form.h"
#include "wardbook/documents/immunization_form.h"
#include "wardbook/documents/navigators.h"
#include "wardbook/documents/operation_form.h"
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
#include "wardbook/editors/delete_confirmation.h"
#include "wardbook/editors/direction_pickers.h"
#include "wardbook/editors/doctor_picker.h"
#include "wardbook/editors/icd_picker.h"
#include "wardbook/editors/common_templates.h"
#include "wardbook/editors/network_addresses.h"
#include "wardbook/editors/personal_templates.h"
#include "wardbook/editors/coupon_popups.h"
#include "wardbook/editors/coupon_table_editors.h"
#include "wardbook/editors/disability_table_editor.h"
#include "wardbook/editors/identity_document_popup.h"
#include "wardbook/editors/next_visit_popup.h"
#include "wardbook/editors/one_line_popup.h"
#include "wardbook/editors/operation_popups.h"
#include "wardbook/editors/prescription_picker.h"
#include "wardbook/editors/signature_date_popup.h"
#include "wardbook/editors/team_editor.h"
#include "wardbook/editors/text_editor_form.h"
#include "wardbook/shell/address_changes_form.h"
#include "wardbook/shell/card_editor.h"
#include "wardbook/editors/visit_popups.h"
#include "wardbook/editors/visit_tables.h"
#include "wardbook/shell/workspace_form.h"
#include "wardbook/shell/discharge_import.h"
#include "wardbook/shell/site_export.h"

namespace wardbook {

class TForm600 : public ui::TForm { public: TForm600() : TForm("TForm600") {} };
extern TForm600* Form600;
class TForm700 : public ui::TForm { public: TForm700() : TForm("TForm700") {} };
extern TForm700* Form700;
class TForm800 : public ui::TForm { public: TForm800() : TForm("TForm800") {} };
extern TForm800* Form800;
class TForm14 : public ui::TForm { public: TForm14() : TForm("TForm14") {} };
extern TForm14* Form14;

}  // namespace wardbook
