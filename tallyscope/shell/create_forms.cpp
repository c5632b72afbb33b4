#include "tallyscope/shell/create_forms.h"

#include "common/settings.h"
#include "platform/ui/ui.h"
#include "tallyscope/forms/diary_db_window.h"
#include "tallyscope/forms/form1_db_window.h"
#include "tallyscope/forms/passport_db_window.h"
#include "tallyscope/shell/busy_window.h"
#include "tallyscope/shell/district_data_dialog.h"
#include "tallyscope/shell/immunization_settings.h"
#include "tallyscope/shell/main_window.h"
#include "tallyscope/shell/nosology_picker.h"
#include "tallyscope/shell/report_pages.h"
#include "tallyscope/shell/selection_editor.h"
#include "tallyscope/shell/study_settings.h"

namespace tallyscope {

void CreateForms() {
    // One settings file for both programs: the workstation's.
    common::SetInstallationDataRoot(DataRoot());
    ui::Application->Title = "Tallyscope";
    ui::Application->CreateForm(Form1);
    ui::Application->CreateForm(Form2);
    ui::Application->CreateForm(Form3);
    ui::Application->CreateForm(Form4);
    ui::Application->CreateForm(Form5);
    ui::Application->CreateForm(Form6);
    ui::Application->CreateForm(Form7);
    ui::Application->CreateForm(Form8);
    ui::Application->CreateForm(Form9);
    ui::Application->CreateForm(Form10);
}

}  // namespace tallyscope
