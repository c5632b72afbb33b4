#include "tallyscope/shell/create_forms.h"

#include "common/folders.h"
#include "common/settings.h"
#include "platform/files/folder_lock.h"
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

bool LockOwnFolder() {
    // Two copies would write one table or one period list at once.
    if (sys::LockForRun(ProgramFolder() + "\\tallyscope.lock") != sys::TFolderLock::busy) return true;
    ui::Application->Title = "Tallyscope";
    ui::MessageDlg("Программа обработки данных уже запущена на папке " + common::ShownPath(ProgramFolder()) +
                       ". Вторая копия программы на той же папке не запускается.",
                   ui::mtError, ui::mbOK);
    return false;
}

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
